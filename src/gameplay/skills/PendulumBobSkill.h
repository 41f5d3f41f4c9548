// The pendulum ball: a wrecking ball on a line from above that swings once through the
// building at a random height; what it knocks loose is the physics of the ball.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "gameplay/skills/SkillBase.h"

namespace Ruinfield {

// On the ball: hands every collider that enters its trigger to the pendulum.
class PendulumBobBall : public engine::Component {
    RF_COMPONENT(PendulumBobBall, engine::Component)
public:
    static void describe(engine::Fields<PendulumBobBall>&) {}
    void Init(engine::Action<engine::Collider*> callback) { _triggerEnterCallback = std::move(callback); }

    engine::Action<engine::Collider*> _triggerEnterCallback;

protected:
    void onTriggerEnter(engine::Collider& other) override {
        if (_triggerEnterCallback) _triggerEnterCallback(&other);
    }
};

class PendulumBob : public engine::Component {
    RF_COMPONENT(PendulumBob, engine::Component)
public:
    static void describe(engine::Fields<PendulumBob>& f) {
        f("childTrans", &PendulumBob::_childTrans)("ball", &PendulumBob::_ball)("lineTrans",
                                                                                &PendulumBob::_lineTrans);
        f("maxAngle", &PendulumBob::_maxAngle);
    }

    // Starts one swing at `speed` degrees a second.
    void Init(float speed, engine::Action<> callback);
    // Ends the swing with the callback.
    void DestroyModel();
    // Ends it without.
    void ForceDestroyModel();
    void TriggerEnter(engine::Collider* other);

    bool Alive() const { return _alive; }
    bool HasHit() const { return _hasHit; }
    float Speed() const { return _speed; }
    engine::Transform* ChildTrans() const { return _childTrans.get(); }

private:
    void Swing();
    bool Ended() const { return !_alive; }
    void ClearUpdater() { _moveUpdater = {}; }

    engine::Ref<engine::Transform> _childTrans;
    engine::Ref<PendulumBobBall> _ball;
    engine::Ref<engine::Transform> _lineTrans;
    engine::Ref<engine::Transform> _ballTrans;
    bool _hasHit = false;
    bool _alive = false;
    engine::Action<> _callback;
    ViredoVodededod::UpdateEvent _moveUpdater;
    float _speed = 90;     // degrees per second
    float _maxAngle = 60;  // degrees
};

class PendulumBobSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::PendulumBob; }
    void InitData() override { ReadConfig(true); }
    bool Enable() override;
    void ReleaseSkill() override;
    void Dispose() override;
    void OnPendulumBobDestroy();

    PendulumBob* Current() const { return _pendulumBob.get(); }

private:
    engine::Ref<PendulumBob> _pendulumBob;
};

}  // namespace Ruinfield
