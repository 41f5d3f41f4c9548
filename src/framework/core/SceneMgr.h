// The framework's scene loading: by name or build index, replacing the loaded scenes or
// beside them, and unloading; each background operation reports its end through a callback
// one frame after it completed. One that fails is logged by the scene manager and calls nothing.
#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/ComponentType.h"

#include <functional>
#include <string>
#include <vector>

namespace TarnFramework {

using OnSceneNameChanged = std::function<void(const std::string& sceneName)>;
using OnSceneIndexChanged = std::function<void(int sceneIndex)>;
using OnSceneProgress = std::function<void(float progress)>;

class SceneMgr : public engine::Component {
    RF_COMPONENT(SceneMgr, Component)
public:
    // Scenes by build index: the list in the resource "Framework/BuildScenes" ({"scenes": [...]}).
    static std::vector<std::string> BuildScenes();

    void LoadScene(const std::string& sceneName);
    void LoadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged);
    void LoadSceneAsync(int sceneIndex, OnSceneIndexChanged onSceneChanged);
    void LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneNameChanged onsceneChanged);
    void LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneProgress onSceneProgress,
                                OnSceneNameChanged onsceneChanged);
    void UnloadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged);

    // The active scene recorded after the last completed load or unload.
    const std::string& CurrentScene() const { return currentScene; }

private:
    engine::Routine LoadRoutine(std::string sceneName, bool additive, OnSceneNameChanged done);
    engine::Routine LoadIndexRoutine(int sceneIndex, std::string sceneName, OnSceneIndexChanged done);
    engine::Routine ProgressRoutine(std::string sceneName, OnSceneProgress progress, OnSceneNameChanged done);
    engine::Routine UnloadRoutine(std::string sceneName, OnSceneNameChanged done);

    std::string currentScene;
};

}  // namespace TarnFramework
