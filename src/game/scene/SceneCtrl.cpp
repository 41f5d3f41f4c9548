/*
 * Builds a scene's path from its table name and starts an asynchronous load. The two row-based
 * loads take the player's current id, fetch its row and pass the scene name on to LoadScene. A
 * missing row ends there with null, and the callback is then not called.
 */
#include "game/scene/SceneCtrl.h"

#include "engine/scene/Runtime.h"
#include "game/config/BuildingMgr.h"
#include "game/config/StageMgr.h"
#include "game/player/PlayerMgr.h"

namespace Ruinfield {

std::string SceneCtrl::ScenePath(const std::string& sceneName) {
    // A slash anywhere counts as a folder: "City01" becomes "Scenes/City01", while "Test/City01"
    // is passed on unchanged.
    return sceneName.find('/') == std::string::npos ? "Scenes/" + sceneName : sceneName;
}

std::shared_ptr<engine::SceneLoad> SceneCtrl::LoadScene(const std::string& sceneName, LoadCallback callback) {
    auto op = engine::Runtime::get().scenes().loadAsync(ScenePath(sceneName));
    op->allowSceneActivation = true;
    if (callback) {
        // On this branch the callback runs before LoadScene returns, so it must not rely on the
        // caller already holding the returned load.
        if (op->isDone()) {
            callback(*op);
        } else {
            // The load owns its event, so the listener holds it weakly.
            std::weak_ptr<engine::SceneLoad> weak = op;
            op->completed.add([weak, callback] {
                if (auto live = weak.lock()) callback(*live);
            });
        }
    }
    return op;
}

std::shared_ptr<engine::SceneLoad> SceneCtrl::LoadCurrentStageScene(LoadCallback callback) {
    const StageConfig* row = StageMgr::Instance().GetStageConfig(PlayerMgr::Instance().CurrentStageId());
    return row ? LoadScene(row->sceneName, std::move(callback)) : nullptr;
}

std::shared_ptr<engine::SceneLoad> SceneCtrl::LoadCurrentBuildingScene(LoadCallback callback) {
    const BuildingConfig* row =
        BuildingMgr::Instance().GetBuildingConfig(PlayerMgr::Instance().CurrentSelectBuildingId());
    return row ? LoadScene(row->sceneName, std::move(callback)) : nullptr;
}

}  // namespace Ruinfield
