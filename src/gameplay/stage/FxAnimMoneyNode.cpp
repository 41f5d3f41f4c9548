/*
 * Animates a burst of coins that jump, spin and fly to a target, and reports once when the last
 * has arrived. The node turns a UI position into a scene point and starts each coin with it. A
 * coin runs in three stages, each started by the end of the one before: a per-frame jump, an
 * endless spin, and a timed sequence that ends in the flight. Each arrival lowers the node's
 * count, and the last one calls the node's callback and returns the node to the pool.
 */
#include "gameplay/stage/FxAnimMoneyNode.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/CustomMathfTool.h"
#include "gameplay/stage/ModelCreater.h"
#include "ui/UIController.h"

namespace Ruinfield {

using ViredoVodededod::Extension;

// ---- One coin ----

void FxAnimMoney::StartMove(engine::Vec3 targetPos, engine::Action<> callback) {
    _targetPos = targetPos;
    _callback = std::move(callback);
    // The height at the start is also the landing height, so the coin must be in place before this
    // call.
    _targetY = transform().position().y;
    engine::Vec3 angles = transform().localEulerAngles();
    angles.y = engine::Random::range(0.0f, 360.0f);
    transform().setLocalEulerAngles(angles);
    _speed_V = engine::Random::range(_speedRange_V.x, _speedRange_V.y);
    _speed_H = engine::Random::range(_speedRange_H.x, _speedRange_H.y);
    _velocity_V = engine::kUp * _speed_V;
    // Read after the random yaw is set: a coin that lies tilted has its up axis swung round with
    // the yaw, which spreads the coins in different directions.
    _velocity_H = transform().up() * _speed_H;
    _falling = false;
    _startAnimUpdate.Destroy();
    _startAnimUpdate = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &FxAnimMoney::Landed),
        engine::Action<>(this, &FxAnimMoney::Jump), engine::Action<>(this, &FxAnimMoney::OnLanded));
}

bool FxAnimMoney::Landed() const {
    // The coin starts at its landing height, so without _falling it would count as landed at once.
    // Starting from y = 2, it lands on the way down when y is 2.01 or less.
    return _falling && transform().position().y - _targetY <= 0.01f;
}

void FxAnimMoney::Jump() {
    const float dt = engine::Time::deltaTime();
    // Rise and fall have their own gravity. With the defaults, a launch speed of 10 rises for
    // about 1 s to about 5 units, and the stronger pull of -15 brings the coin down in about 0.8
    // s.
    _velocity_V += engine::kUp * dt * (_falling ? _downGravity : _upGravity);
    if (_velocity_V.y <= 0) _falling = true;
    transform().setPosition(transform().position() + dt * (_velocity_V + _velocity_H));
}

void FxAnimMoney::OnLanded() {
    _startAnimUpdate = {};
    StartRotate();
}

void FxAnimMoney::StartRotate() {
    engine::Vec3 end = transform().localEulerAngles();
    end.y -= 360;
    // Full mode makes the whole 360 degrees count; the shortest way to the same heading would be
    // no turn at all. The loop has no end of its own, so it runs until it is killed.
    _rotateTweener = engine::Tweens::localRotate(transform(), end, 3, engine::RotateMode::Full)
                         .setLoops(-1, engine::LoopType::Restart)
                         .setEase(engine::Ease::Linear);
    StartMoveToTargetAnim(_targetPos, _callback);
}

void FxAnimMoney::StartMoveToTargetAnim(engine::Vec3 endPos, engine::Action<> callback) {
    engine::Sequence seq = engine::Tweens::sequence();
    seq.setTarget(*this);
    seq.appendInterval(_startMoveDelay);
    seq.appendCallback(engine::Action<>(*this, [this] {
        // The spin ends when the pause is over, just before the flight begins.
        _rotateTweener.kill();
        _rotateTweener = {};
    }));
    seq.append(engine::Tweens::move(transform(), endPos, 0.5f));
    seq.appendCallback(engine::Action<>(*this, [callback = std::move(callback)] {
        if (callback) callback();
    }));
    // Kept so that DestroyModel can cut the pause or the flight short, in which case the callback
    // does not run.
    _moveSeq = seq;
}

void FxAnimMoney::DestroyModel() {
    _startAnimUpdate.Destroy();
    _startAnimUpdate = {};
    _rotateTweener.kill();
    _rotateTweener = {};
    _moveSeq.kill();
    _moveSeq = {};
    // Reset after everything that moves the coin has ended. The node's origin is where the next
    // jump starts and lands.
    transform().setLocalPosition(engine::Vec3(0));
}

// ---- The burst ----

void FxAnimMoneyNode::Init(engine::Vec3 uiWorldPos, engine::Action<> callback) {
    _callback = std::move(callback);
    // Gathered at the first burst and reused when the node comes back from the pool.
    if (_coinList.empty())
        for (engine::Transform* child : transform().children())
            if (child->gameObject().activeSelf())
                if (auto* coin = child->gameObject().getComponent<FxAnimMoney>())
                    _coinList.emplace_back(coin);
    _alive = true;
    // Set before any coin starts, because each arrival counts it down.
    _activeCount = static_cast<int>(_coinList.size());
    const engine::Vec3 target = GetTargetPos(uiWorldPos);
    for (auto& ref : _coinList)
        if (FxAnimMoney* coin = ref.get())
            coin->StartMove(target, engine::Action<>(this, &FxAnimMoneyNode::OnSingleAnimEnd));
}

engine::Vec3 FxAnimMoneyNode::GetTargetPos(engine::Vec3 uiWorldPos) const {
    engine::Camera* main = engine::Camera::main();
    // With no main camera the target is the node's own position, so the coins fly back to where
    // they came from and the burst still ends.
    if (!main) return transform().position();
    UIFramework::UIController* ui = UIFramework::UIController::getInstance();
    engine::GameObject* uiCamGo = ui ? ui->UICamera() : nullptr;
    const engine::Camera* uiCam = uiCamGo ? uiCamGo->getComponent<engine::Camera>() : nullptr;
    return ViredoVodededod::CustomMathfTool::UIToWorldPoint(uiCam, *main, uiWorldPos,
                                                            transform().position().z);
}

void FxAnimMoneyNode::OnSingleAnimEnd() {
    // With three coins the count goes 2, 1, 0, and only the third arrival passes this line.
    if (--_activeCount > 0) return;
    // Taken out first, since DestroyModel below clears the member through Stop.
    engine::Action<> callback = std::move(_callback);
    _callback = {};
    if (callback) callback();
    DestroyModel();
}

void FxAnimMoneyNode::Stop() {
    _alive = false;
    for (auto& ref : _coinList)
        if (FxAnimMoney* coin = ref.get()) coin->DestroyModel();
    _callback = {};
}

void FxAnimMoneyNode::DestroyModel() {
    Stop();
    ModelCreater::DestroyModel(&gameObject());
}

void FxAnimMoneyNode::onDestroy() {
    // A node already stopped has nothing running and skips this.
    if (_alive) Stop();
}

}  // namespace Ruinfield
