/*
 * Asks the navigation mesh for a path once per destination, then spends each update's travel along
 * its corners and turns towards the last direction walked. The corner list is the whole walking
 * state: SetDestination fills it, update consumes it from the front, and an empty list means the
 * agent stands still.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavMeshAgent::describe(Fields<NavMeshAgent>& f) {
    f("speed", &NavMeshAgent::speed)("angularSpeed", &NavMeshAgent::angularSpeed)(
        "stoppingDistance", &NavMeshAgent::stoppingDistance)("updateRotation", &NavMeshAgent::updateRotation);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    destination_ = target;
    corners_ = NavMesh::FindPath(gameObject().transform().position(), target);
    if (!corners_.empty()) corners_.erase(corners_.begin());  // where it stands
    // The length test accepts a target at the agent's own position, which counts as reached even
    // when no corner is left to walk.
    return NavMesh::Active() &&
           (hasPath() || glm::length(target - gameObject().transform().position()) < 1e-3f);
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    float d = glm::length(corners_.front() - gameObject().transform().position());
    for (std::size_t i = 1; i < corners_.size(); ++i) d += glm::length(corners_[i] - corners_[i - 1]);
    return d;
}

void NavMeshAgent::update() {
    if (corners_.empty()) return;
    Transform& t = gameObject().transform();
    if (remainingDistance() <= stoppingDistance) {
        corners_.clear();
        return;
    }
    float step = speed * Time::deltaTime();
    Vec3 pos = t.position();
    Vec3 heading(0);
    // One step may pass several corners: with step 1 and corners 0.3 and then 2 units on, the
    // first is reached and the remaining 0.7 goes towards the second.
    while (step > 0 && !corners_.empty()) {
        const Vec3 to = corners_.front() - pos;
        const float d = glm::length(to);
        // A corner at the current position has no direction, so the heading of the stretch before
        // it is kept.
        if (d > 1e-6f) heading = to / d;
        if (d <= step) {
            pos = corners_.front();
            step -= d;
            corners_.erase(corners_.begin());
        } else {
            pos += to / d * step;
            step = 0;
        }
    }
    t.setPosition(pos);
    const Vec3 flat(heading.x, 0, heading.z);
    if (updateRotation && angularSpeed > 0 && glm::length(flat) > 1e-4f) {
        const Quat want = lookRotation(glm::normalize(flat));
        const float angle = glm::degrees(glm::angle(t.rotation() * glm::inverse(want)));
        const float turn = angularSpeed * Time::deltaTime();
        // At 120 degrees a second a 0.02 s frame may turn 2.4 degrees; with 90 to go, slerp covers
        // 2.4 / 90 of the way.
        t.setRotation(angle <= turn ? want : glm::slerp(t.rotation(), want, turn / angle));
    }
}

}  // namespace engine
