#include "game/scene/SceneCtrl.h"

#include "engine/scene/Runtime.h"

namespace Ruinfield {

std::string SceneCtrl::ScenePath(const std::string& sceneName) {
    return sceneName.find('/') == std::string::npos ? "Scenes/" + sceneName : sceneName;
}

std::shared_ptr<engine::SceneLoad> SceneCtrl::LoadScene(const std::string& sceneName, LoadCallback callback) {
    auto op = engine::Runtime::get().scenes().loadAsync(ScenePath(sceneName));
    op->allowSceneActivation = true;
    if (callback) {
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

}  // namespace Ruinfield
