// Stage cycling: the endless stage counter plays the stage table round and round, each pass
// harder than the one before.
#include "game/config/ConstantConfig.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"

#include <algorithm>
#include <cmath>

namespace Ruinfield {

void PlayerMgr::InitCurrentStageData() {
    const int n = StageMgr::Instance().GetMaxId();
    // Without a stage table there is no current stage, rather than a division by zero.
    _currentStageId = n > 0 ? (_player->currentStageNum - 1) % n + 1 : 0;
    _currentStageConfig = StageMgr::Instance().GetStageConfig(_currentStageId);
    _currentSceneConfig = _currentStageConfig
                              ? SceneConfigMgr::Instance().GetSceneConfig(_currentStageConfig->sceneName)
                              : nullptr;
}

void PlayerMgr::OnPassStage() {
    _player->currentStageNum = CountPlus(_player->currentStageNum, 1);
    InitCurrentStageData();
    InitContinentCitys();
    CheckPassLevelAdjust();
}

float PlayerMgr::GetDifficultyRadio() const {
    const int n = StageMgr::Instance().GetMaxId();
    const int cycles = n > 0 ? (_player->currentStageNum - 1) / n : 0;
    float d = _currentStageConfig ? _currentStageConfig->difficulty : 1.f;
    const float perCycle = ConstantMgr::Current().difficultyPerStageCycle;
    // Once the factor is 0 or infinite, further cycles leave it so: a counter of millions of
    // cycles costs no millions of steps.
    for (int i = 0; i < cycles && std::isfinite(d) && d != 0; ++i) d *= perCycle;
    return std::max(d, ConstantMgr::Current().minStageDifficulty);
}

}  // namespace Ruinfield
