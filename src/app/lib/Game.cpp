#include "app/lib/Game.h"

#include "app/lib/GameLauncher.h"

#include "engine/audio/SoundBank.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/FontLibrary.h"
#include "engine/core/ColorText.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace ruinfield {

Game::Game(const Options& options) : options_(options) {
    // Start-up quiets the engine's log; --verbose keeps it.
    engine::Log::setEnabled(false);
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{options.contentDir, options.dataDir});
    if (options.language) runtime_->app().systemLanguage = *options.language;
    registerComponents(runtime_->registry());
    installSystems(*runtime_);
    wireUpwardCalls();
}

Game::~Game() {
    if (runtime_) runtime_->prefs().save();
}

engine::Renderer& Game::attach(engine::Host& host) {
    engine::Renderer& renderer = host.attach(*runtime_);
    auto& canvas = runtime_->addSystem<engine::ui::CanvasRenderer>();
    renderer.addPass(&canvas);
    engine::ui::FontLibrary::get().setLanguage(runtime_->app().systemLanguage);
    return renderer;
}

void Game::frameWindow(const nlohmann::json& settings) {
    engine::Renderer* renderer = runtime_->system<engine::Renderer>();
    const auto screen = settings.find("screen");
    if (!renderer || screen == settings.end() || !screen->is_object()) return;
    if (const auto a = screen->find("widestAspect"); a != screen->end() && a->is_number())
        renderer->setWidestAspect(a->get<float>());
    if (const auto c = screen->find("barColor"); c != screen->end() && c->is_string()) {
        if (const auto color = engine::colorFromText(c->get<std::string>())) {
            renderer->setBarColor(*color);
        } else {
            engine::Log::error("ProjectSettings.json: screen.barColor is not a colour \"#rrggbb\"");
        }
    }
}

bool Game::start() {
    auto& assets = runtime_->assets();
    // The sounds are made while the lobby opens, so that no first shot or blast waits for one.
    engine::prerenderSounds(assets, "Audio");
    auto settings = assets.loadJson("ProjectSettings");
    if (!settings || !engine::Layers::load(*settings, "ProjectSettings.json")) {
        engine::Log::error("the content folder {} has no usable ProjectSettings.json",
                           assets.root().string());
        return false;
    }
    frameWindow(*settings);
    if (!runtime_->scenes().load(options_.firstScene)) {
        engine::Log::error("the first scene {} cannot be loaded", options_.firstScene);
        return false;
    }
    // The launcher's configuration step ran as the scene woke. The engine's log is quiet by
    // now, so a table or a screen that stops the start is told on stderr.
    if (const auto& error = GameLauncher::LaunchError()) {
        std::fprintf(stderr, "ruinfield: the %s %s cannot be read: %s\n", error->kind.c_str(),
                     error->table.c_str(), error->why.c_str());
        return false;
    }
    return true;
}

}  // namespace ruinfield
