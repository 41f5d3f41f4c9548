// A touch-steered character mover, held and configured by an owning component: a touch begin
// starts it, a drag sets its heading (screen right is world +x, screen up world +z), and a touch
// end stops it unless it need not stop. The owner calls Move each frame or each physics step.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"
#include "foundation/CharacterController.h"

namespace ViredoVodededod {

class PlayerMove : public engine::Trackable {
public:
    // The owner's configuration.
    void SetCharacterController(CharacterController* controller) { _characterController = controller; }
    void SetNeedStop(bool needStop) { _needStop = needStop; }
    void SetRotateSpeed(float rotateSpeed) { _rotateSpeed = rotateSpeed; }
    void SetSpeed(float speed) { _moveSpeed = speed; }

    void Init(engine::Action<> startMoveCallback, engine::Action<> endMoveCallback);
    void Dispose();
    void Move(bool fixUpdate);

    void OnTouchBegin(engine::Vec2 pos);
    void OnTouchMove(engine::Vec2 dir);
    void OnTouchEnd(engine::Vec2 pos);

    bool IsMove() const { return _isMove; }
    float MoveSpeed() const { return _moveSpeed; }
    engine::Vec3 MoveDir() const { return _moveDir; }

private:
    bool _needStop = true;
    float _moveSpeed = 10;
    float _rotateSpeed = 8;
    engine::Ref<CharacterController> _characterController;
    engine::Ref<engine::Transform> _characterTrans;
    bool _isMove = false;
    engine::Vec3 _moveDir{0, 0, 1};
    engine::Action<> _startMoveCallback;
    engine::Action<> _endMoveCallback;
};

}  // namespace ViredoVodededod
