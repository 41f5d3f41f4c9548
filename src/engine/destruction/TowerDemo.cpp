/*
 * Each frame turns the plot, then passes the position of each touch that began to fireAt, which
 * aims the gun on this object.
 */
#include "engine/destruction/TowerDemo.h"

#include "engine/core/Time.h"
#include "engine/destruction/ImpactGun.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

bool TowerDemo::fireAt(Vec2 screenPoint) {
    Camera* cam = Camera::main();
    // A name that finds no object leaves the main camera in use; a found object without a Camera
    // makes the shot fail.
    if (!camera_.empty())
        if (GameObject* o = Runtime::get().world().find(camera_)) cam = o->getComponent<Camera>();
    ImpactGun* gun = getComponent<ImpactGun>();
    if (!cam || !gun) return false;
    const Ray ray = cam->screenPointToRay(screenPoint);
    // Misses count too.
    ++shots_;
    return gun->shoot(ray.origin, ray.direction);
}

void TowerDemo::update() {
    if (!plot_.empty())
        if (GameObject* plot = Runtime::get().world().find(plot_))
            plot->transform().rotate(kUp, rotateSpeed_ * Time::deltaTime());
    const Input& input = Runtime::get().input();
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::Began) fireAt(t.position);
}

}  // namespace engine
