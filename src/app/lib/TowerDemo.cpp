/*
 * Turns the plot by elapsed time each frame and sends each newly begun touch through fireAt to the
 * impact gun on the same object.
 */
#include "app/lib/TowerDemo.h"

#include "engine/core/Time.h"
#include "engine/destruction/ImpactGun.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace ruinfield {

bool TowerDemo::fireAt(engine::Vec2 screenPoint) {
    engine::Camera* cam = camera_ ? camera_.get() : engine::Camera::main();
    auto* gun = getComponent<engine::ImpactGun>();
    if (!cam || !gun) return false;
    const engine::Ray ray = cam->screenPointToRay(screenPoint);
    // Counted only once a camera and a gun are found, and before the result is known, so misses
    // count too.
    ++shots_;
    return gun->shoot(ray.origin, ray.direction);
}

void TowerDemo::update() {
    if (engine::Transform* plot = plot_.get())
        plot->rotate(engine::kUp, rotateSpeed_ * engine::Time::deltaTime());
    for (const engine::Touch& t : engine::Runtime::get().input().touches())
        if (t.phase == engine::TouchPhase::Began) fireAt(t.position);
}

}  // namespace ruinfield
