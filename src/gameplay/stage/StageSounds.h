// The hit sounds of the current stage's building material, played once each.
#pragma once

namespace Ruinfield {

struct StageSounds {
    // The material (a SceneType value) of the current stage's scene; 0 without one.
    static int SceneType();
    static void Play(const char* audio);
    static void PlayNormalBulletHit();
    static void PlayMeteoriteHit();
    static void PlayPendulumBobHit();
};

}  // namespace Ruinfield
