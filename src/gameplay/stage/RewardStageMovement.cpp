/*
 * Moves a rig along a straight line by means of an updater that the game start event sets going.
 * OnGameStart() fixes the end, length and velocity; from then on PassedEnd() is the updater's
 * break condition, Move() its step and OnEnd() its finish. awake() subscribes to the event, and
 * onDestroy() unsubscribes and stops the updater.
 */
#include "gameplay/stage/RewardStageMovement.h"

#include "engine/core/Time.h"
#include "foundation/EventDispatcher.h"
#include "game/config/RewardStageMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/StageLinks.h"

namespace Ruinfield {

using ViredoVodededod::Extension;

void RewardStageMovement::awake() {
    EventDispatcher::Instance().AddListener(EnumEventType::Event_Game_Start,
                                            EventHandler(this, &RewardStageMovement::OnGameStart));
    _listening = true;
    if (_startPosTrans) transform().setPosition(_startPosTrans->position());
}

void RewardStageMovement::onDestroy() {
    // An object that never woke has added no listener, so there is none to remove.
    if (_listening)
        EventDispatcher::Instance().RemoveListener(EnumEventType::Event_Game_Start,
                                                   EventHandler(this, &RewardStageMovement::OnGameStart));
    _moveUpdater.Destroy();
    _moveUpdater = {};
}

void RewardStageMovement::OnGameStart(const BaseEventArgs&) {
    const StageConfig* stage = PlayerMgr::Instance().CurrentStageConfig();
    if (!stage || stage->stageType == StageType::Normal || !_startPosTrans || !_endPosTrans) return;
    // Without a row the speed keeps its last value, which is 3 before the first start.
    if (const RewardStageData* data =
            RewardStageMgr::Instance().GetRewardStageData(PlayerMgr::Instance().CurrentStageId()))
        _moveSpeed = data->camMoveSpeed;
    _endPos = _endPosTrans->position();
    const engine::Vec3 d = _endPos - _startPosTrans->position();
    _maxLenth = glm::length(d);
    // Dividing by the length leaves a pure direction, and a zero length must not reach that
    // division. A track from z 0 to z 30 at speed 3 gives (0, 0, 3).
    _velocity = _maxLenth > 0 ? d / _maxLenth * _moveSpeed : engine::Vec3(0);
    // A repeated start event replaces the running updater, so the rig is not moved twice a frame.
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &RewardStageMovement::PassedEnd),
        engine::Action<>(this, &RewardStageMovement::Move),
        engine::Action<>(this, &RewardStageMovement::OnEnd));
}

float RewardStageMovement::TrackLength() const {
    if (!_startPosTrans || !_endPosTrans) return 0;
    return glm::length(_endPosTrans->position() - _startPosTrans->position());
}

// A track without length or speed is never passed: the rig stands and the stage goes on (the
// content check refuses such a row).
bool RewardStageMovement::PassedEnd() const {
    // The product turns negative once the end lies behind the motion. With the end at z 30 and a
    // speed of 3, z 29 gives 3, z 30 gives 0 and z 30.5 gives -1.5, so standing exactly on the end
    // does not count as passed.
    return glm::dot(_endPos - transform().position(), _velocity) < 0;
}

void RewardStageMovement::Move() {
    if (!StagePlay().InGaming()) return;
    transform().setPosition(transform().position() + _velocity * engine::Time::deltaTime());
    if (_maxLenth > 0 && _startPosTrans)
        StagePlay().SetRewardProcess(glm::length(transform().position() - _startPosTrans->position()) /
                                     _maxLenth);
}

void RewardStageMovement::OnEnd() {
    // Cleared before the win is reported, so Moving() is already false for whatever the controller
    // does next.
    _moveUpdater = {};
    StagePlay().SuccessEndGame();
}

}  // namespace Ruinfield
