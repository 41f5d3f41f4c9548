/*
 * Gathers the colliders in reach, sorts them by distance and gives each a direction and a falloff.
 * Fragments go to their FracturedBody through knock; other colliders pass a velocity change to
 * their Rigidbody. The connectivity check waits until the loop is over, so it runs once per
 * touched body and sees the knocks together.
 */
#include "engine/destruction/Blast.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

int blast(const BlastSpec& spec) {
    Physics* physics = Physics::instance();
    if (!physics) return 0;
    std::vector<Collider*> found(4096, nullptr);
    const int n = spec.radius > 0 ? physics->overlapSphere(spec.centre, spec.radius, Layers::kAll, found,
                                                           QueryTriggers::Ignore)
                                  : 0;
    // The query fills a buffer of fixed size, so 4096 caps how many colliders one blast can find.
    found.resize(std::size_t(n));
    if (spec.hit && std::find(found.begin(), found.end(), spec.hit) == found.end()) found.push_back(spec.hit);
    // Nearest first: where more comes loose than a step lets go, the blast spreads outward.
    std::vector<std::pair<float, Collider*>> byDistance;
    byDistance.reserve(found.size());
    for (Collider* c : found)
        byDistance.emplace_back(glm::length(c->transform().position() - spec.centre), c);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = byDistance[i].second;

    const Vec3 aim = safeNormalize(spec.direction);
    std::vector<FracturedBody*> bodies;
    std::vector<Rigidbody*> pushed;
    int reached = 0;
    for (Collider* c : found) {
        const Vec3 at = c->transform().position();
        const float dist = glm::length(at - spec.centre);
        // At half the radius this is 1 - 0.3 = 0.7, at the edge 0.4. A hit fragment beyond the
        // radius also gets 0.4.
        const float falloff =
            spec.radius > 0 ? std::clamp(1.0f - 0.6f * dist / spec.radius, 0.4f, 1.0f) : 1.0f;
        Vec3 out = safeNormalize(at - spec.centre);
        // A collider right at the centre has no way out, so it takes the aim, or up without one.
        if (out == Vec3(0)) out = aim == Vec3(0) ? kUp : aim;
        const Vec3 dir =
            aim == Vec3(0) ? safeNormalize(out + Vec3(0, 0.3f, 0)) : safeNormalize(aim * 0.7f + out * 0.5f);
        if (Fragment* f = Fragment::of(*c)) {
            FracturedBody* b = f->body();
            if (!b) continue;
            b->knock(*f, dir * spec.strength * falloff, false);
            if (std::find(bodies.begin(), bodies.end(), b) == bodies.end()) bodies.push_back(b);
            ++reached;
        } else if (Rigidbody* rb = c->attachedRigidbody()) {
            // A body with several colliders is pushed once, by way of its nearest one.
            if (std::find(pushed.begin(), pushed.end(), rb) != pushed.end()) continue;
            pushed.push_back(rb);
            rb->addForce(dir * spec.strength * falloff, ForceMode::VelocityChange);
        }
    }
    for (FracturedBody* b : bodies) b->checkConnectivity();
    return reached;
}

}  // namespace engine
