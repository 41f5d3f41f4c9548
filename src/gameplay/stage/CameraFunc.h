// The stage's camera rig: carries the game camera, the gun model and its muzzle. Its timeline
// flies it in at the stage start (with the helicopter heard) and, once the stage is won, on to a
// close-up of the collapse. Signals of the timeline call OnTimelineEnd, OnCamFocusEnd,
// InitCamera and SetStartState.
#pragma once

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"

namespace Ruinfield {

class CameraFunc : public engine::Component {
    RF_COMPONENT(CameraFunc, engine::Component)
public:
    static void describe(engine::Fields<CameraFunc>& f);

    // Plays the intro flight; `callback` runs when it ends.
    void PlayMoveAnim(engine::Action<> callback);
    // The stage is won: the timeline goes on into the close-up and the building collapses.
    void PlayFocusAnim();
    // Stage teardown: silences the helicopter.
    void Dispose();

    void OnTimelineEnd();
    void OnCamFocusEnd();
    void InitCamera();
    void SetStartState();
    void InitGun();
    void SetGunDir(engine::Vec3 dir);
    void SetCameraDis();
    void SetCameraAngle();
    void OnSetCameraDis(const BaseEventArgs&) { SetCameraDis(); }
    void OnSetCameraAngle(const BaseEventArgs&) { SetCameraAngle(); }

    engine::Transform* ShootPos() const { return _shootPos.get(); }
    engine::Transform* GunTrans() const { return _gunTrans.get(); }
    engine::Transform* GameCam() const { return _gameCam.get(); }
    engine::TimelinePlayer* Director() const { return _director.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnPlayerShoot(const BaseEventArgs& e);

    engine::Ref<engine::Transform> _gameCam;
    engine::Ref<engine::Transform> _shootPos;
    engine::Ref<engine::Transform> _gunTrans;
    engine::Ref<engine::Transform> _gunDefaultPos;
    engine::Ref<engine::Transform> _gunStartPos;
    engine::Ref<engine::Transform> _gunAnimStartPos;
    engine::ObjectRef _manGo;
    engine::Ref<engine::TimelinePlayer> _director;
    engine::Action<> _moveEndCallback;
    float _baseDistance = 0;
    engine::Vec3 _startPos{0};
    engine::Vec3 _dir{0, 0, -1};
    float _startAngleX = 0;  // degrees
    bool _listening = false;
};

}  // namespace Ruinfield
