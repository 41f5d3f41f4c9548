/*
 * Steers a character from touch events: the three handlers only change the moving flag and the
 * heading, and Move acts on both whenever the owner calls it. The controller and the need-stop
 * setting must be in place before Init, which reads them and subscribes the handlers. Dispose
 * unsubscribes them and stops the movement.
 */
#include "foundation/PlayerMove.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/InputManager.h"

#include <algorithm>

namespace ViredoVodededod {

void PlayerMove::Init(engine::Action<> startMoveCallback, engine::Action<> endMoveCallback) {
    if (CharacterController* c = _characterController.get()) {
        _characterTrans = &c->transform();
        _moveDir = c->transform().forward();
    }
    _startMoveCallback = std::move(startMoveCallback);
    _endMoveCallback = std::move(endMoveCallback);
    // A mover that need not stop is under way from here on, so OnTouchBegin returns early and the
    // start callback is not called.
    _isMove = !_needStop;
    if (InputManager* input = InputManager::Instance()) {
        input->OnPlayerTouchBegin().AddListener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchBegin));
        input->OnPlayerTouchMove().AddListener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchMove));
        input->OnPlayerTouchEnd().AddListener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchEnd));
    }
}

void PlayerMove::Dispose() {
    if (InputManager* input = InputManager::Instance()) {
        // Removal works by equality, so a handle built anew from the same object and method finds
        // the one Init added.
        input->OnPlayerTouchBegin().RemoveLisener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchBegin));
        input->OnPlayerTouchMove().RemoveLisener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchMove));
        input->OnPlayerTouchEnd().RemoveLisener(OnPlayerInputEventHandle(this, &PlayerMove::OnTouchEnd));
    }
    _isMove = false;
}

void PlayerMove::OnTouchBegin(engine::Vec2) {
    if (_isMove) return;
    _isMove = true;
    if (_startMoveCallback) _startMoveCallback();
}

void PlayerMove::OnTouchMove(engine::Vec2 dir) {
    // The drag's length does not matter, as Move takes only a direction from it; y keeps its value
    // from Init.
    _moveDir.x = dir.x;
    _moveDir.z = dir.y;
}

void PlayerMove::OnTouchEnd(engine::Vec2) {
    if (!_needStop) return;
    _isMove = false;
    if (_endMoveCallback) _endMoveCallback();
}

void PlayerMove::Move(bool fixUpdate) {
    if (!_isMove) return;
    engine::Transform* t = _characterTrans.get();
    CharacterController* c = _characterController.get();
    if (!t || !c) return;
    const float dt = fixUpdate ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
    // A heading without length (straight up or down) gives no direction to turn to.
    if (glm::length(engine::Vec3(_moveDir.x, 0, _moveDir.z)) > 1e-6f) {
        const engine::Quat target = engine::lookRotation(_moveDir, engine::kUp);
        // At the default speed of 8, a step of 0.02 s turns 0.16 of the remaining angle; from
        // 0.125 s up the cap makes it the full turn, never past it.
        t->setRotation(glm::slerp(t->rotation(), target, std::min(1.0f, dt * _rotateSpeed)));
    }
    c->move(t->forward() * _moveSpeed * dt);
}

}  // namespace ViredoVodededod
