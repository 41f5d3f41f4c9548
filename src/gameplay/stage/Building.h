// The stage's pre-fractured building: counts its fragments when the stage starts, reports the
// share that has been knocked loose to the stage controller at each check, turns the plot while
// the stage runs, and brings everything down when the success flight begins.
#pragma once

#include "engine/destruction/FracturedBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "foundation/UpdateManager.h"

#include <vector>

namespace Ruinfield {

class Building : public engine::Component {
    RF_COMPONENT(Building, engine::Component)
public:
    static void describe(engine::Fields<Building>& f) {
        f("rotate", &Building::_rotate)("envTrans", &Building::_envTrans);
        f("fracturedBodyList", &Building::_fracturedBodyList)("checkCD", &Building::_checkCD);
        f("rotateSpeed", &Building::_rotateSpeed);
    }

    void InitFragment();
    void StartRotate();
    void StopRotate();

    void OnGameStart(const BaseEventArgs&);
    void OnGameEnd(const BaseEventArgs&);
    void OnSuccess(const BaseEventArgs&);

    int TotalFragment() const { return _totalFragment; }
    int CurrentBrokenFragment() const { return _currentBrokenFragment; }
    bool Checking() const { return _checkTimer.Enable(); }
    bool Rotating() const { return static_cast<bool>(_rotateUpdater); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Check();
    void Turn();
    bool StageOver() const;

    bool _rotate = true;
    engine::Ref<engine::Transform> _envTrans;
    std::vector<engine::Ref<engine::FracturedBody>> _fracturedBodyList;
    bool _bodiesHeld = true;  // the list is dropped when the stage ends
    float _checkCD = 0.5f;    // seconds
    float _rotateSpeed = 5;   // degrees per second
    ViredoVodededod::TimerEvent _checkTimer;
    int _totalFragment = 0;
    int _currentBrokenFragment = 0;
    ViredoVodededod::UpdateEvent _rotateUpdater;
    bool _listening = false;
};

}  // namespace Ruinfield
