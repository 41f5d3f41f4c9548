// Resource paths of the game's sounds; the audio manager plays them by path.
#pragma once

namespace Ruinfield {

// Paths have no file extension and are used without an object, as in GameAudio::win. They are
// plain character pointers, so == compares addresses; compare the text when two paths must be
// matched.
struct GameAudio {
    // The folder alone, with its closing slash. The entries below spell out their full path
    // instead of building on it, so a change here moves none of them.
    static constexpr const char* audioPath = "Audio/";
    static constexpr const char* mainBgm = "Audio/mainBgm";
    static constexpr const char* gameBgm = "Audio/gameBgm";
    static constexpr const char* gatherCoin = "Audio/gatherCoin";
    static constexpr const char* normalBulletShoot = "Audio/normalBulletShoot";
    static constexpr const char* win = "Audio/win";
    static constexpr const char* lose = "Audio/lose";
    // Bullet, meteorite and pendulumBob hits each have a plain, a Glass and a Metal variant, while
    // nuclearHit and densityBombingHit have a single sound.
    static constexpr const char* normalBulletHit = "Audio/normalBulletHit";
    static constexpr const char* normalBulletGlassHit = "Audio/normalBulletGlassHit";
    static constexpr const char* normalBulletMetalHit = "Audio/normalBulletMetalHit";
    static constexpr const char* meteoriteHit = "Audio/meteoriteHit";
    static constexpr const char* meteoriteGlassHit = "Audio/meteoriteGlassHit";
    static constexpr const char* meteoriteMetalHit = "Audio/meteoriteMetalHit";
    static constexpr const char* meteoriteFly = "Audio/meteoriteFly";
    static constexpr const char* pendulumBobShoot = "Audio/pendulumBobShoot";
    static constexpr const char* pendulumBobHit = "Audio/pendulumBobHit";
    static constexpr const char* pendulumBobGlassHit = "Audio/pendulumBobGlassHit";
    static constexpr const char* pendulumBobMetalHit = "Audio/pendulumBobMetalHit";
    static constexpr const char* helicopter = "Audio/helicopter";  // the intro flight of the camera rig
    static constexpr const char* warning = "Audio/warning";        // low-fuel loop
    static constexpr const char* nuclearFly = "Audio/nuclearFly";
    static constexpr const char* nuclearHit = "Audio/nuclearHit";
    static constexpr const char* tornadoLoop = "Audio/tornadoLoop";
    static constexpr const char* lightningRelease = "Audio/lightningRelease";
    // The path is written with capitals, unlike the member name. The string is what finds the
    // resource, so its spelling has to change together with the resource's name, while the member
    // can be renamed freely.
    static constexpr const char* ufoFlying = "Audio/UFOFlying";
    static constexpr const char* build = "Audio/build";
    static constexpr const char* randomWeaponLoop = "Audio/randomWeaponLoop";
    static constexpr const char* randomWeponEnd = "Audio/randomWeponEnd";
    static constexpr const char* densityBombingShoot = "Audio/densityBombingShoot";
    static constexpr const char* densityBombingHit = "Audio/densityBombingHit";
};

}  // namespace Ruinfield
