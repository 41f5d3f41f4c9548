// Stage cycling: the endless stage counter plays the stage table round and round, each pass
// harder than the one before.
#include "game/config/ConstantConfig.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"

#include <algorithm>
#include <limits>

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
    // A counter at the top (a damaged save) stays there rather than wrap to a negative stage.
    if (_player->currentStageNum < std::numeric_limits<std::int32_t>::max()) _player->currentStageNum += 1;
    InitCurrentStageData();
    InitContinentCitys();
    CheckPassLevelAdjust();
}

float PlayerMgr::GetDifficultyRadio() const {
    const int n = StageMgr::Instance().GetMaxId();
    const int cycles = n > 0 ? (_player->currentStageNum - 1) / n : 0;
    float d = _currentStageConfig ? _currentStageConfig->difficulty : 1.f;
    for (int i = 0; i < cycles; ++i) d *= ConstantMgr::Current().difficultyPerStageCycle;
    return std::max(d, ConstantMgr::Current().minStageDifficulty);
}

}  // namespace Ruinfield
