// What the stage's scene pieces ask of the stage controller: whether a stage is in play, the
// broken share it is told, and where the rig's muzzle and gun stand; a reward stage's rig also
// tells its progress and ends the stage as won. The controller sets these
// when it starts; until then a stage reads as not in play and reports go nowhere.
#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace Ruinfield {

struct GameCtrlSeam {
    static inline std::function<bool()> InGaming;
    static inline std::function<void(float)> SetCurrentPercent;
    static inline std::function<engine::Vec3()> ShootPos;
    static inline std::function<engine::Vec3()> GunPos;
    static inline std::function<void(float)> SetRewardProcess;
    static inline std::function<void()> SuccessEndGame;

    static bool inGaming() { return InGaming && InGaming(); }
    static void setCurrentPercent(float v) {
        if (SetCurrentPercent) SetCurrentPercent(v);
    }
    static engine::Vec3 shootPos() { return ShootPos ? ShootPos() : engine::Vec3(0); }
    static engine::Vec3 gunPos() { return GunPos ? GunPos() : engine::Vec3(0); }
    static void setRewardProcess(float v) {
        if (SetRewardProcess) SetRewardProcess(v);
    }
    static void successEndGame() {
        if (SuccessEndGame) SuccessEndGame();
    }
};

}  // namespace Ruinfield
