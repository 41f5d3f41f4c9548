/*
 * Runs scene changes through a queue whose front entry advances by one stage per update: wait for
 * the parse on a worker thread, take its result, then activate once allowed. Only the parsing
 * happens on the worker; objects are made and destroyed inside update or a direct load. Activation
 * builds the new scene beside the old one and unloads afterwards, so a file that cannot be used
 * leaves the old scene in place.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

namespace {
// Runs on a worker for loadAsync, so it touches no scene state and owns its path. Null stands for
// both a file that cannot be opened and one that is not valid JSON; only the second is logged
// here.
std::shared_ptr<const nlohmann::json> parseFile(std::filesystem::path file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
        Log::error("{}: {}", file.string(), e.what());
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& path, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoad>();
    op->path_ = path;
    op->mode_ = mode;
    auto file = Runtime::get().assets().resolve(path, {".json"});
    if (!file) {
        Log::error("scene not found: {}", path);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->parse_ = std::async(std::launch::async, parseFile, *file);
    op->progress_ = 0.1f;
    queue_.push_back(op);
    return op;
}

bool SceneManager::load(const std::string& path) {
    auto file = Runtime::get().assets().resolve(path, {".json"});
    if (!file) {
        Log::error("scene not found: {}", path);
        return false;
    }
    auto json = parseFile(*file);
    return json && activate(path, *json, LoadSceneMode::Single);
}

std::shared_ptr<SceneLoad> SceneManager::unloadAsync(const std::string& path) {
    auto op = std::make_shared<SceneLoad>();
    op->path_ = path;
    op->unload_ = true;
    if (!isLoaded(path)) {
        Log::error("scene not loaded: {}", path);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    queue_.push_back(op);
    return op;
}

bool SceneManager::isLoaded(const std::string& path) const {
    for (const auto& [p, id] : loaded_)
        if (p == path) return true;
    return false;
}

std::vector<std::string> SceneManager::loadedScenes() const {
    std::vector<std::string> out;
    for (const auto& [p, id] : loaded_) out.push_back(p);
    return out;
}

bool SceneManager::setActiveScene(const std::string& path) {
    for (const auto& [p, id] : loaded_) {
        if (p != path) continue;
        Runtime::get().world().setActiveScene(id);
        active_ = path;
        return true;
    }
    return false;
}

void SceneManager::finish(SceneLoad& op) {
    op.progress_ = 1;
    op.done_ = true;
    op.completed();
}

void SceneManager::update() {
    if (queue_.empty()) return;
    auto op = queue_.front();
    if (op->unload_) {
        // Leaves the queue before completed is raised, so a handler that checks loading() or asks
        // for another load no longer finds this entry.
        queue_.erase(queue_.begin());
        World& world = Runtime::get().world();
        auto it =
            std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& e) { return e.first == op->path_; });
        if (it == loaded_.end()) {
            op->failed_ = true;
        } else {
            world.unloadScene(it->second);
            loaded_.erase(it);
            // The active scene goes to the oldest one left.
            if (active_ == op->path_) {
                if (loaded_.empty()) {
                    active_.clear();
                    // With no scene left a fresh one takes over: active_ is empty, yet new objects
                    // still have a scene to go to.
                    world.setActiveScene(world.createScene());
                } else {
                    setActiveScene(loaded_.front().first);
                }
            }
        }
        finish(*op);
        return;
    }
    // The get() below leaves the future invalid, so this test sends a later update past the
    // reading stage to activation.
    if (op->parse_.valid()) {
        if (waitForReads_) op->parse_.wait();
        if (op->parse_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // The worker reports no progress, so the value climbs a step per frame, from 0.1 to
            // 0.8 at most.
            op->progress_ = std::min(0.8f, op->progress_ + 0.1f);
            return;
        }
        op->json_ = op->parse_.get();
        op->progress_ = 0.9f;
        if (!op->json_) {
            op->failed_ = true;
            queue_.erase(queue_.begin());
            finish(*op);
            return;
        }
        return;  // activation from the next frame on, as allowed
    }
    // A load held back here keeps the front place, so everything queued behind it waits too.
    if (!op->allowSceneActivation) return;
    queue_.erase(queue_.begin());
    op->failed_ = !activate(op->path_, *op->json_, op->mode_);
    op->json_.reset();
    finish(*op);
}

bool SceneManager::activate(const std::string& path, const nlohmann::json& scene, LoadSceneMode mode) {
    Runtime& rt = Runtime::get();
    World& world = rt.world();
    const int old = world.activeScene();
    const int next = world.createScene();
    world.setActiveScene(next);
    // New objects go to the active scene, so the new one is made active before building. False
    // means the document had no list of objects and nothing was built.
    if (!TemplateBuilder(rt.assets(), rt.registry()).instantiateScene(scene, path + ".json")) {
        world.setActiveScene(old);
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // Every loaded scene goes, and objects made before any load (in the first scene) too.
        world.unloadScene(old);
        // The old active scene was unloaded just above and may be in this list too; the test keeps
        // it from being unloaded twice.
        for (const auto& [p, id] : loaded_)
            if (id != old) world.unloadScene(id);
        loaded_.clear();
        loaded_.emplace_back(path, next);
        active_ = path;
    } else {
        loaded_.emplace_back(path, next);
        world.setActiveScene(old);
    }
    sceneLoaded(path);
    return true;
}

}  // namespace engine
