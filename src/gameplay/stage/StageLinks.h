// What the stage controller reaches beyond its own rules: the screens it switches and where it
// finds the pieces of the stage scene. The game's own are wired once in app/; tests give fakes,
// so the controller's paths run with no window. And what the stage scene's pieces ask of the
// controller in turn.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Ruinfield {

class IStageScreens {
public:
    virtual ~IStageScreens() = default;
    // Closes the lobby page and opens the in-game page.
    virtual void OpenGamePage() = 0;
    // Closes the in-game page and opens the in-game loading page, which reloads the stage
    // scene and then opens the lobby.
    virtual void OpenLoadingPage() = 0;
    // The end windows, opened over the in-game page, hiding the window shown before.
    virtual void OpenResultWindow() = 0;
    virtual void OpenUseBoomWindow() = 0;
};

class CameraFunc;
class RewardFlyer;

// Where the stage controller finds the pieces of the loaded stage scene that it drives.
class IStageScene {
public:
    virtual ~IStageScene() = default;
    // The loaded scene's camera rig; none when the scene has none.
    virtual CameraFunc* FindCameraRig() = 0;
    // A bonus flyer from its pool, started; none when no flyer comes.
    virtual RewardFlyer* SpawnFlyer() = 0;
    // Ends whatever the cached skills still have running.
    virtual void DisposeSkills() = 0;
};

// What the stage scene's pieces (the building, the gun, the skills, a reward stage's rig) ask of
// the stage controller. They reach it through `StagePlay()`.
class IStagePlay {
public:
    virtual ~IStagePlay() = default;
    virtual bool InGaming() const = 0;
    // The landmark's broken share, 0..1.
    virtual void SetCurrentPercent(float share) = 0;
    // Where the rig's muzzle and gun stand, in world space.
    virtual engine::Vec3 ShootPos() const = 0;
    virtual engine::Vec3 GunPos() const = 0;
    // A reward stage's rig: its progress along the track, 0..1, and the win at its end.
    virtual void SetRewardProcess(float process) = 0;
    virtual void SuccessEndGame() = 0;
};

// The stage controller, or the stand-in that a test has put in its place.
IStagePlay& StagePlay();
// Puts `play` in the controller's place until it is called again; nullptr restores the controller.
void SetStagePlay(IStagePlay* play);

}  // namespace Ruinfield
