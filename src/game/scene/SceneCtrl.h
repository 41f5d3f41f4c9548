// Starts the asynchronous load of a stage scene or of a city building's scene. The loading
// page follows the returned load until it is done.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/SceneManager.h"
#include "foundation/Singleton.h"

#include <memory>
#include <string>

namespace Ruinfield {

class SceneCtrl : public Singleton<SceneCtrl> {
public:
    using LoadCallback = engine::Action<engine::SceneLoad&>;

    // The resource path of a scene named by the tables: below "Scenes/" unless the name
    // carries a folder of its own.
    static std::string ScenePath(const std::string& sceneName);

    // Loads the scene in place of every loaded one (objects kept across loads stay) and lets
    // it activate once loaded; `callback`, when given, hears the load's completion, at once
    // when the load has already ended (a scene that is not there).
    std::shared_ptr<engine::SceneLoad> LoadScene(const std::string& sceneName, LoadCallback callback = {});
    // The scene of the current stage; null, loading nothing, when the stage has no row.
    std::shared_ptr<engine::SceneLoad> LoadCurrentStageScene(LoadCallback callback = {});
    // The scene of the city building selected for build mode; null when it has no row.
    std::shared_ptr<engine::SceneLoad> LoadCurrentBuildingScene(LoadCallback callback = {});
};

}  // namespace Ruinfield
