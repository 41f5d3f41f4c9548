// The coin burst of a broken crate: the coins jump out of the crate, fall back to the height
// they started from, spin, and after a pause fly to the scene point under the money counter.
// When the last coin has arrived the node calls its callback and goes back to its pool. Each
// coin is an FxAnimMoney child of the node.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"

#include <vector>

namespace Ruinfield {

class FxAnimMoney : public engine::Component {
    RF_COMPONENT(FxAnimMoney, engine::Component)
public:
    static void describe(engine::Fields<FxAnimMoney>& f) {
        f("upGravity", &FxAnimMoney::_upGravity)("downGravity", &FxAnimMoney::_downGravity)(
            "speedRange_V", &FxAnimMoney::_speedRange_V)("speedRange_H", &FxAnimMoney::_speedRange_H)(
            "startMoveDelay", &FxAnimMoney::_startMoveDelay);
    }

    // The jump; then the spin and the flight to `targetPos`, after which `callback` runs.
    void StartMove(engine::Vec3 targetPos, engine::Action<> callback);
    void StartRotate();
    void StartMoveToTargetAnim(engine::Vec3 endPos, engine::Action<> callback);
    // Stops whatever runs and puts the coin back at the node's origin.
    void DestroyModel();

protected:
    void onDestroy() override { DestroyModel(); }

private:
    bool Landed() const;
    void Jump();
    void OnLanded();

    float _upGravity = -10;
    float _downGravity = -15;
    engine::Vec2 _speedRange_V{10, 15};
    engine::Vec2 _speedRange_H{3, 5};
    float _startMoveDelay = 1;  // seconds of spinning before the flight
    engine::Vec3 _velocity_V{0, 1, 0};
    engine::Vec3 _velocity_H{0};
    float _speed_V = 0, _speed_H = 0;
    ViredoVodededod::UpdateEvent _startAnimUpdate;
    engine::Tween _rotateTweener;
    engine::Sequence _moveSeq;
    engine::Vec3 _targetPos{0};
    engine::Action<> _callback;
    float _targetY = 0;
    bool _falling = false;
};

class FxAnimMoneyNode : public engine::Component {
    RF_COMPONENT(FxAnimMoneyNode, engine::Component)
public:
    static void describe(engine::Fields<FxAnimMoneyNode>&) {}

    // Starts the burst toward a UI element's world position.
    void Init(engine::Vec3 uiWorldPos, engine::Action<> callback);
    // Ends the burst at once, without the callback, and goes back to the pool.
    void DestroyModel();
    // The scene point, at the node's depth, under a UI element's world position.
    engine::Vec3 GetTargetPos(engine::Vec3 uiWorldPos) const;
    void OnSingleAnimEnd();

    bool Alive() const { return _alive; }
    int ActiveCount() const { return _activeCount; }

protected:
    void onDestroy() override;

private:
    void Stop();

    std::vector<engine::Ref<FxAnimMoney>> _coinList;
    int _activeCount = 0;
    bool _alive = false;
    engine::Action<> _callback;
};

}  // namespace Ruinfield
