// Moves its character by the "Horizontal" and "Vertical" input axes relative to the framework
// main camera's yaw, through the character controller on its object, and turns it to face its
// movement; it plays the run state while moving and the idle state while not.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "framework/kit/character/CharAnimCtrl.h"

#include <memory>

class CharacterController;

namespace TarnFramework {

class SimpleMoveController : public engine::Component {
    RF_COMPONENT(SimpleMoveController, Component)
public:
    static void describe(engine::Fields<SimpleMoveController>& f) {
        f("speed", &SimpleMoveController::speed);
    }

    void Init(std::shared_ptr<IAnimCtrl> animCtrl);

    float speed = 5;  // units per second

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Transform> mainCamTransform;
    float h = 0, v = 0;
    engine::Vec3 moveVec{0};
    engine::Ref<CharacterController> charCtrl;
    std::weak_ptr<IAnimCtrl> animCtrl;
};

}  // namespace TarnFramework
