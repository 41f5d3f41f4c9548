/*
 * Loads and unloads scenes through the engine's scene manager and records which scene is active.
 * The public methods start coroutines that poll an operation once a frame, then wait one more
 * frame before calling back. A failed operation ends its coroutine early, so neither the record
 * nor the completion callback is touched. Build indices are turned into names first, because the
 * scene manager is asked by name.
 */
#include "framework/core/SceneMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

namespace TarnFramework {

namespace {
engine::SceneManager& scenes() {
    return engine::Runtime::get().scenes();
}
}  // namespace

// Reads the list anew on each call. Entries that are not strings are skipped and do not take up an
// index: ["A", 3, "B"] gives A index 0 and B index 1. A missing resource gives an empty list.
std::vector<std::string> SceneMgr::BuildScenes() {
    std::vector<std::string> out;
    auto json = engine::Runtime::get().assets().loadJson("Framework/BuildScenes");
    if (!json) return out;
    for (const auto& s : json->value("scenes", nlohmann::json::array()))
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

void SceneMgr::LoadScene(const std::string& sceneName) {
    // This only warns; the scene is still loaded again.
    if (scenes().activeSceneName() == sceneName)
        engine::Log::warning("名为{}的场景已经加载过了！", sceneName);
    scenes().load(sceneName);
    // Read back from the manager instead of copying sceneName, so the record shows what is really
    // active.
    currentScene = scenes().activeSceneName();
}

void SceneMgr::LoadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged) {
    if (scenes().activeSceneName() == sceneName)
        engine::Log::warning("名为{}的场景已经加载过了！", sceneName);
    startRoutine(LoadRoutine(sceneName, false, std::move(onSceneChanged)));
}

void SceneMgr::LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneNameChanged onsceneChanged) {
    startRoutine(LoadRoutine(sceneName, true, std::move(onsceneChanged)));
}

void SceneMgr::LoadSceneAsync(int sceneIndex, OnSceneIndexChanged onSceneChanged) {
    const std::vector<std::string> build = BuildScenes();
    // With three scenes, 0 to 2 pass. When the list is empty, every index is rejected here and the
    // callback is not called.
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(build.size())) {
        engine::Log::error("no scene at build index {}", sceneIndex);
        return;
    }
    // The reference points into a local vector that is gone after return; the routine takes the
    // name by value and so keeps its own copy.
    const std::string& name = build[static_cast<std::size_t>(sceneIndex)];
    if (scenes().activeSceneName() == name) engine::Log::warning("索引为{}的场景已经加载过了！", sceneIndex);
    startRoutine(LoadIndexRoutine(sceneIndex, name, std::move(onSceneChanged)));
}

void SceneMgr::LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneProgress onSceneProgress,
                                      OnSceneNameChanged onsceneChanged) {
    startRoutine(ProgressRoutine(sceneName, std::move(onSceneProgress), std::move(onsceneChanged)));
}

void SceneMgr::UnloadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged) {
    startRoutine(UnloadRoutine(sceneName, std::move(onSceneChanged)));
}

// The parameters are values, not references, because the coroutine is still running after its
// caller has returned.
engine::Routine SceneMgr::LoadRoutine(std::string sceneName, bool additive, OnSceneNameChanged done) {
    auto op = scenes().loadAsync(sceneName,
                                 additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    while (!op->isDone()) co_await engine::NextFrame{};
    if (op->failed()) co_return;  // reported by the scene manager; nothing changed
    // Done for both modes, so a scene loaded beside others also becomes the active one.
    scenes().setActiveScene(sceneName);
    co_await engine::NextFrame{};
    currentScene = scenes().activeSceneName();
    if (done) done(sceneName);
}

engine::Routine SceneMgr::LoadIndexRoutine(int sceneIndex, std::string sceneName, OnSceneIndexChanged done) {
    auto op = scenes().loadAsync(sceneName);
    while (!op->isDone()) co_await engine::NextFrame{};
    if (op->failed()) co_return;  // reported by the scene manager; nothing changed
    scenes().setActiveScene(sceneName);
    co_await engine::NextFrame{};
    currentScene = scenes().activeSceneName();
    // Hands back the index that was asked for, not the name it was resolved to.
    if (done) done(sceneIndex);
}

// Asset bundles are off, so the packaged scene is read in the background as a single load.
engine::Routine SceneMgr::ProgressRoutine(std::string sceneName, OnSceneProgress progress,
                                          OnSceneNameChanged done) {
    auto op = scenes().loadAsync(sceneName);
    while (!op->isDone()) {
        engine::Log::info("progress==={}", op->progress());
        // Called once per frame while the load is unfinished and not again afterwards. A load that
        // is done at the first check reports no progress, so completion must be taken from done
        // and not from a value of 1.
        if (progress) progress(op->progress());
        co_await engine::NextFrame{};
    }
    if (op->failed()) co_return;
    co_await engine::NextFrame{};
    if (done) done(sceneName);
}

engine::Routine SceneMgr::UnloadRoutine(std::string sceneName, OnSceneNameChanged done) {
    auto op = scenes().unloadAsync(sceneName);
    while (!op->isDone()) co_await engine::NextFrame{};
    if (op->failed()) co_return;
    // Recorded before the extra frame, so CurrentScene is already up to date when the callback
    // runs.
    currentScene = scenes().activeSceneName();
    co_await engine::NextFrame{};
    if (done) done(sceneName);
}

}  // namespace TarnFramework
