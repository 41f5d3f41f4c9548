#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

namespace {
std::shared_ptr<const nlohmann::json> parseFile(std::filesystem::path file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
    } catch (const nlohmann::json::parse_error& e) {
        Log::error("{}: {}", file.string(), e.what());
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& path) {
    auto op = std::make_shared<SceneLoad>();
    op->path_ = path;
    auto file = Runtime::get().assets().resolve(path, {".json"});
    if (!file) {
        Log::error("scene not found: {}", path);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->parse_ = std::async(std::launch::async, parseFile, *file);
    op->progress_ = 0.1f;
    current_ = op;
    return op;
}

bool SceneManager::load(const std::string& path) {
    auto file = Runtime::get().assets().resolve(path, {".json"});
    if (!file) {
        Log::error("scene not found: {}", path);
        return false;
    }
    auto json = parseFile(*file);
    return json && activate(path, *json);
}

void SceneManager::update() {
    if (!current_) return;
    auto op = current_;
    if (op->parse_.valid()) {
        if (op->parse_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            op->progress_ = std::min(0.8f, op->progress_ + 0.1f);
            return;
        }
        op->json_ = op->parse_.get();
        op->progress_ = 0.9f;
        if (!op->json_) {
            op->failed_ = true;
            op->done_ = true;
            current_.reset();
            op->completed();
            return;
        }
        return;  // activation from the next frame on, as allowed
    }
    if (!op->allowSceneActivation) return;
    current_.reset();
    op->failed_ = !activate(op->path_, *op->json_);
    op->json_.reset();
    op->progress_ = 1;
    op->done_ = true;
    op->completed();
}

bool SceneManager::activate(const std::string& path, const nlohmann::json& scene) {
    Runtime& rt = Runtime::get();
    World& world = rt.world();
    const int old = world.activeScene();
    const int next = world.createScene();
    world.setActiveScene(next);
    if (!TemplateBuilder(rt.assets(), rt.registry()).instantiateScene(scene, path + ".json")) {
        world.setActiveScene(old);
        return false;
    }
    world.unloadScene(old);
    active_ = path;
    sceneLoaded(path);
    return true;
}

}  // namespace engine
