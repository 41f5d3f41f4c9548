/*
 * Each hit looks up its clip by the current scene's type at the moment of the call and hands it to
 * AudioCtrl; no scene is remembered here, so a stage change takes effect with the next sound.
 */
#include "gameplay/stage/StageSounds.h"

#include "foundation/AudioCtrl.h"

using TarnFramework::AudioCtrl;
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"

namespace Ruinfield {

int StageSounds::SceneType() {
    const SceneConfig* row = PlayerMgr::Instance().CurrentSceneConfig();
    return row ? row->sceneType : 0;
}

void StageSounds::Play(const char* audio) {
    AudioCtrl::Instance().PlayMultipleSound(audio, false, 1);
}

void StageSounds::PlayNormalBulletHit() {
    Play(SceneConfigMgr::GetNormalBulletHitAudio(SceneType()));
}
void StageSounds::PlayMeteoriteHit() {
    Play(SceneConfigMgr::GetMeteoriteHitAudio(SceneType()));
}
void StageSounds::PlayPendulumBobHit() {
    Play(SceneConfigMgr::GetPendulumBobHitAudio(SceneType()));
}

}  // namespace Ruinfield
