/*
 * Input flows one way through each update: the axes are read, the animation is chosen, and
 * non-zero input is turned by the camera's yaw, scaled to this frame and applied as motion and
 * facing. The camera transform and the character controller are looked up once in start, while
 * Init supplies the animation controller. That one is held weakly, so its owner must keep it
 * alive; once it is gone, movement goes on without animation.
 */
#include "framework/kit/character/SimpleMoveController.h"

#include "engine/core/Time.h"
#include "engine/extra/InputAxes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/CharacterController.h"
#include "framework/ui/GUIHelper.h"

#include <algorithm>

namespace TarnFramework {

void SimpleMoveController::Init(std::shared_ptr<IAnimCtrl> ctrl) {
    animCtrl = ctrl;
}

void SimpleMoveController::start() {
    if (engine::Camera* camera = GUIHelper::GetMainCamera()) mainCamTransform = &camera->transform();
    charCtrl = gameObject().getComponent<CharacterController>();
}

void SimpleMoveController::update() {
    const engine::Input& input = engine::Runtime::get().input();
    h = engine::inputAxis(input, "Horizontal");
    v = engine::inputAxis(input, "Vertical");
    moveVec = engine::Vec3(h, 0, v);
    auto anim = animCtrl.lock();
    // Leaving here keeps the last facing and also keeps a zero vector, which has no direction,
    // away from lookRotation below.
    if (h == 0 && v == 0) {
        if (anim) anim->PlayAnimation(AnimCurveEnum::Idle);
        return;
    }
    if (anim) anim->PlayAnimation(AnimCurveEnum::Run);
    const float yaw = mainCamTransform ? mainCamTransform->eulerAngles().y : 0;
    // Only yaw is used, so a camera looking down does not tilt the motion into the ground. Without
    // a camera the input runs along the world axes.
    moveVec = engine::quatFromEuler(engine::Vec3(0, yaw, 0)) * moveVec;
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 motion = moveVec * speed * dt;
    // Without a character controller the character walks through what is in its way.
    if (CharacterController* c = charCtrl.get()) {
        c->move(motion);
    } else {
        transform().translate(motion);
    }
    const engine::Quat facing = engine::lookRotation(moveVec);
    // The blend factor reaches 1 at a step of 0.01 s, so the turn is complete within one frame at
    // 100 frames a second or fewer; a step of 0.005 s turns half the way.
    transform().setRotation(glm::slerp(transform().rotation(), facing, std::clamp(dt * 100, 0.0f, 1.0f)));
}

}  // namespace TarnFramework
