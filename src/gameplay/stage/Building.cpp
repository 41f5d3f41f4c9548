/*
 * Measures how much of the building is broken and turns its surroundings during play. The game
 * start event counts the fragments and starts the timer that runs Check, which passes the broken
 * share to StagePlay. The success event activates the bodies still held, and the game end event
 * stops the timer and the rotation and lets go of the bodies.
 */
#include "gameplay/stage/Building.h"

#include "engine/core/Time.h"
#include "foundation/EventDispatcher.h"
#include "gameplay/stage/StageLinks.h"

#include <algorithm>

namespace Ruinfield {

using ViredoVodededod::Extension;

void Building::awake() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_Game_Start, EventHandler(this, &Building::OnGameStart));
    bus.AddListener(EnumEventType::Event_Game_End, EventHandler(this, &Building::OnGameEnd));
    bus.AddListener(EnumEventType::Event_Camera_SuccessAnim, EventHandler(this, &Building::OnSuccess));
    // Lets onDestroy skip the removal when awake never registered anything.
    _listening = true;
}

void Building::onDestroy() {
    if (!_listening) return;
    EventDispatcher& bus = EventDispatcher::Instance();
    // The handlers are built again from the same object and methods as in awake, so a listener
    // changed there has to change here too.
    bus.RemoveListener(EnumEventType::Event_Game_Start, EventHandler(this, &Building::OnGameStart));
    bus.RemoveListener(EnumEventType::Event_Game_End, EventHandler(this, &Building::OnGameEnd));
    bus.RemoveListener(EnumEventType::Event_Camera_SuccessAnim, EventHandler(this, &Building::OnSuccess));
    _checkTimer.ForceEnd();
    _rotateUpdater.Destroy();
}

void Building::InitFragment() {
    // Starts from zero, so a repeated game start does not add to the old total.
    _totalFragment = 0;
    for (auto& ref : _fracturedBodyList)
        if (engine::FracturedBody* body = ref.get())
            _totalFragment += static_cast<int>(body->fragments().size());
}

void Building::OnGameStart(const BaseEventArgs&) {
    InitFragment();
    if (_rotate) StartRotate();
    // Ends a timer left from an earlier start, so two do not run Check side by side.
    _checkTimer.ForceEnd();
    _checkTimer = Extension::StartTimer(this, _checkCD, -1, engine::Action<>(this, &Building::Check));
}

void Building::Check() {
    int count = 0;
    for (auto& ref : _fracturedBodyList)
        if (engine::FracturedBody* body = ref.get())
            count += body->countInState(engine::FragmentState::Dynamic);
    // An unchanged count is not sent on again.
    if (count == _currentBrokenFragment) return;
    _currentBrokenFragment = count;
    const float share =
        _totalFragment > 0 ? static_cast<float>(count) / static_cast<float>(_totalFragment) : 0.0f;
    // The total dates from the game start while the count is current, so the clamp keeps the share
    // within 0 to 1.
    StagePlay().SetCurrentPercent(std::clamp(share, 0.0f, 1.0f));
}

bool Building::StageOver() const {
    return !StagePlay().InGaming();
}

void Building::Turn() {
    // Scaling by the frame time keeps the turning rate independent of the frame rate.
    if (engine::Transform* env = _envTrans.get())
        env->rotate(engine::kUp, _rotateSpeed * engine::Time::deltaTime());
}

void Building::StartRotate() {
    _rotateUpdater.Destroy();
    _rotateUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &Building::StageOver),
        engine::Action<>(this, &Building::Turn), engine::Action<>(this, &Building::StopRotate));
}

void Building::StopRotate() {
    _rotateUpdater.Destroy();
    _rotateUpdater = {};
}

void Building::OnSuccess(const BaseEventArgs&) {
    // After OnGameEnd the list is empty, so a success event has an effect only if it comes before
    // that.
    if (!_bodiesHeld) return;
    for (auto& ref : _fracturedBodyList)
        if (engine::FracturedBody* body = ref.get()) body->activate(true);
}

void Building::OnGameEnd(const BaseEventArgs&) {
    _checkTimer.ForceEnd();
    _checkTimer = {};
    _fracturedBodyList.clear();
    _bodiesHeld = false;
    StopRotate();
}

}  // namespace Ruinfield
