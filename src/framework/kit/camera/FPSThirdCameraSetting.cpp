/*
 * Derives the camera's position and view from the target's current pose, so it must be called
 * again after the target moves.
 */
#include "framework/kit/camera/FPSThirdCameraSetting.h"

#include "engine/scene/GameObject.h"

namespace ViredoVodededod {

void FPSThirdCameraSetting::SetCamera(engine::Camera* camera, engine::Transform* target) const {
    if (!camera || !target) return;
    engine::Transform& t = camera->gameObject().transform();
    // With offsets Y 1 and Z 5, a target at the origin facing (0, 0, 1) puts the camera at (0, 1,
    // -5). It looks at (0, 1, 0), so the view is level.
    t.setPosition(target->position() + engine::kUp * _offsetY - target->forward() * _offsetZ);
    t.lookAt(target->position() + engine::Vec3(0, _offsetY, 0));
}

}  // namespace ViredoVodededod
