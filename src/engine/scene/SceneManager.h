// Scenes by resource path. A single load replaces every loaded scene; an additive load puts
// the new scene beside them, and an unload takes one scene's objects away. Loads run one at a
// time, in the order asked; unloads finish in the frame after they were asked.
//
// "Scenes/TowerTest" names content/Scenes/TowerTest.json: {"objects": [node, ...]}.
// Objects kept with World::dontDestroyOnLoad survive every load.
#pragma once

#include "engine/core/Delegate.h"

#include <nlohmann/json_fwd.hpp>

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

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
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::future<std::shared_ptr<const nlohmann::json>> parse_;
    std::shared_ptr<const nlohmann::json> json_;
};

class SceneManager {
public:
    // Starts reading the scene on a worker thread; the switch happens in a later frame.
    std::shared_ptr<SceneLoad> loadAsync(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    // Reads and switches at once; false when the scene cannot be read (the old one stays).
    bool load(const std::string& path);
    // Destroys the objects of a loaded scene in the next frame; a scene not loaded fails.
    std::shared_ptr<SceneLoad> unloadAsync(const std::string& path);
    // The scene new objects go to. An additive load leaves it as it was.
    const std::string& activeSceneName() const { return active_; }
    // False for a scene that is not loaded.
    bool setActiveScene(const std::string& path);
    bool isLoaded(const std::string& path) const;
    // Loaded scenes, oldest first.
    std::vector<std::string> loadedScenes() const;
    bool loading() const { return !queue_.empty(); }
    // With a virtual clock the frame in which a read finishes must not depend on the
    // machine's load: each update then waits for the read in progress.
    void setWaitForReads(bool wait) { waitForReads_ = wait; }
    // Raised after a scene has become active, with its path.
    Event<const std::string&> sceneLoaded;

    // Advances the load in progress; the runtime calls it once a frame.
    void update();

private:
    bool activate(const std::string& path, const nlohmann::json& scene, LoadSceneMode mode);
    void finish(SceneLoad& op);
    std::vector<std::shared_ptr<SceneLoad>> queue_;    // the front one runs
    std::vector<std::pair<std::string, int>> loaded_;  // path and world scene, oldest first
    std::string active_;
    bool waitForReads_ = false;
};

}  // namespace engine
