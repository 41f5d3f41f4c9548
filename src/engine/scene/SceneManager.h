// Scenes: loaded one at a time by resource path, replacing the objects of the scene before.
//
// "Scenes/TowerTest" names content/Scenes/TowerTest.json: {"objects": [node, ...]}.
// Objects kept with World::dontDestroyOnLoad survive every load.
#pragma once

#include "engine/core/Delegate.h"

#include <nlohmann/json_fwd.hpp>

#include <future>
#include <memory>
#include <string>

namespace engine {

class SceneLoad {
public:
    // 0 to 0.9 while the file is read; 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& path() const { return path_; }
    // While false the load stops at 0.9 and the old scene stays.
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    std::string path_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::future<std::shared_ptr<const nlohmann::json>> parse_;
    std::shared_ptr<const nlohmann::json> json_;
};

class SceneManager {
public:
    // Starts reading the scene on a worker thread; the switch happens in a later frame.
    std::shared_ptr<SceneLoad> loadAsync(const std::string& path);
    // Reads and switches at once; false when the scene cannot be read (the old one stays).
    bool load(const std::string& path);
    const std::string& activeSceneName() const { return active_; }
    bool loading() const { return current_ != nullptr; }
    // Raised after a scene has become active, with its path.
    Event<const std::string&> sceneLoaded;

    // Advances the load in progress; the runtime calls it once a frame.
    void update();

private:
    bool activate(const std::string& path, const nlohmann::json& scene);
    std::shared_ptr<SceneLoad> current_;
    std::string active_;
};

}  // namespace engine
