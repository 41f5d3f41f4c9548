/*
 * Runs the camera rig on one timeline that is played, paused and resumed. PlayMoveAnim starts the
 * intro and keeps a callback, OnTimelineEnd runs it and pauses, and PlayFocusAnim resumes from
 * that point for the close-up. In between, shoot events turn the gun toward the aim. InitCamera
 * records the rig's base position, direction and tilt; SetCameraDis and SetCameraAngle compute
 * from these, so it has to run before them.
 */
#include "gameplay/stage/CameraFunc.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"

namespace Ruinfield {

using TarnFramework::AudioCtrl;

void CameraFunc::describe(engine::Fields<CameraFunc>& f) {
    f("gameCam", &CameraFunc::_gameCam)("shootPos", &CameraFunc::_shootPos)("gunTrans",
                                                                            &CameraFunc::_gunTrans);
    f("gunDefaultPos", &CameraFunc::_gunDefaultPos)("gunStartPos", &CameraFunc::_gunStartPos);
    f("gunAnimStartPos", &CameraFunc::_gunAnimStartPos)("manGo", &CameraFunc::_manGo);
    // The quoted names are what the timeline's signals refer to, so renaming one here breaks the
    // link unless the timeline is changed as well.
    f.message("OnTimelineEnd", &CameraFunc::OnTimelineEnd);
    f.message("OnCamFocusEnd", &CameraFunc::OnCamFocusEnd);
    f.message("InitCamera", &CameraFunc::InitCamera);
    f.message("SetStartState", &CameraFunc::SetStartState);
}

void CameraFunc::awake() {
    _director = getComponent<engine::TimelinePlayer>();
    EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_Shoot,
                                            EventHandler(this, &CameraFunc::OnPlayerShoot));
    _listening = true;
}

void CameraFunc::onDestroy() {
    if (_listening)
        EventDispatcher::Instance().RemoveListener(EnumEventType::Event_Player_Shoot,
                                                   EventHandler(this, &CameraFunc::OnPlayerShoot));
}

void CameraFunc::PlayMoveAnim(engine::Action<> callback) {
    // Stored before the timeline plays, so the end signal finds the callback of this flight.
    _moveEndCallback = std::move(callback);
    if (engine::TimelinePlayer* director = _director.get()) {
        // From the second stage on the first two seconds of the flight are skipped.
        director->setInitialTime(PlayerMgr::Instance().CurrentStageNum() > 1 ? 2.0f : 0.0f);
        director->play();
    }
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::helicopter, true, 1);
    InitGun();
}

void CameraFunc::OnTimelineEnd() {
    if (_moveEndCallback) _moveEndCallback();
    // Paused rather than stopped: the position is kept, and PlayFocusAnim continues from it.
    if (engine::TimelinePlayer* director = _director.get()) director->pause();
    AudioCtrl::Instance().StopMultipleSound(GameAudio::helicopter);
}

void CameraFunc::PlayFocusAnim() {
    if (engine::TimelinePlayer* director = _director.get()) director->resume();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_SuccessAnim));
}

void CameraFunc::OnCamFocusEnd() {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_GamePage_PlayEffect));
}

void CameraFunc::Dispose() {
    AudioCtrl::Instance().StopMultipleSound(GameAudio::helicopter);
}

void CameraFunc::OnPlayerShoot(const BaseEventArgs& e) {
    // An event without a vector payload fails the cast and leaves the gun as it is.
    if (const auto* args = dynamic_cast<const EventArgsOne<engine::Vec3>*>(&e)) SetGunDir(args->param1);
}

void CameraFunc::SetGunDir(engine::Vec3 dir) {
    // A direction of almost no length has no heading to turn to, so the gun keeps its last one.
    if (engine::Transform* gun = _gunTrans.get(); gun && glm::length(dir) > 1e-6f) gun->setForward(dir);
}

void CameraFunc::InitGun() {
    engine::Transform* gun = _gunTrans.get();
    engine::Transform* pose = _gunDefaultPos.get();
    if (!gun || !pose) return;
    gun->setPosition(pose->position());
    gun->setEulerAngles(pose->eulerAngles());
    gun->setLocalScale(pose->localScale());
}

void CameraFunc::SetStartState() {
    engine::Transform* gun = _gunTrans.get();
    engine::Transform* from = _gunAnimStartPos.get();
    engine::Transform* to = _gunStartPos.get();
    if (gun && from && to) {
        // Only the position comes from the animation's start point. Angles and scale are already
        // those of the end pose, so the tween below has nothing but the position to change.
        gun->setPosition(from->position());
        gun->setEulerAngles(to->eulerAngles());
        gun->setLocalScale(to->localScale());
        // Takes half a second of real time, so the gun arrives even while the game's time scale is
        // 0.
        engine::Tweens::move(*gun, to->position(), 0.5f).setEase(engine::Ease::Linear).setIgnoreTimeScale();
    }
    if (engine::GameObject* man = _manGo.get()) man->setActive(false);
}

void CameraFunc::InitCamera() {
    engine::Transform* cam = _gameCam.get();
    if (!cam) return;
    _startPos = transform().position();
    const engine::Vec3 p = cam->position();
    // The distance is measured from the world origin, and _dir points from there to the camera. A
    // camera at the origin itself has no direction and gets the default of backward along z.
    _baseDistance = glm::length(p);
    _dir = _baseDistance > 1e-6f ? p / _baseDistance : engine::Vec3(0, 0, -1);
    _startAngleX = cam->localEulerAngles().x;
    SetCameraDis();
    SetCameraAngle();
}

void CameraFunc::SetCameraDis() {
    // Computed from the saved start position, so repeated calls do not add up. With a base
    // distance of 20 and a setting of 1.1, the rig stands 22 units along _dir from its start.
    transform().setPosition(_startPos + _dir * (_baseDistance * PlayerMgr::Instance().PM_CamDistance()));
}

void CameraFunc::SetCameraAngle() {
    // The setting is added to the recorded tilt, not to the present one: 30 degrees at the start
    // and a setting of 5 give 35 at each call. Local yaw and roll are set to 0.
    if (engine::Transform* cam = _gameCam.get())
        cam->setLocalEulerAngles({_startAngleX + PlayerMgr::Instance().PM_CamAngleX(), 0, 0});
}

}  // namespace Ruinfield
