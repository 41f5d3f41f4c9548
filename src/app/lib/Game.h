// The game as one object: the engine runtime with its systems, every component type the
// content may name, and the first scene. The executable and the playtest both start it so.
#pragma once

#include "app/lib/Options.h"
#include "engine/scene/Runtime.h"

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Host;
class Renderer;
}  // namespace engine

namespace ruinfield {

class Game {
public:
    // Needs the host's GL context to be current already.
    explicit Game(const Options& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    // Draws through the host: the renderer, with the canvas drawn over it.
    engine::Renderer& attach(engine::Host& host);
    // Loads the settings, runs the configuration step and loads the first scene; false when
    // the content cannot be used (a table that stops the start is named on stderr).
    bool start();

private:
    // A window wider than a phone shows the game's frame between bars, as the settings say.
    void frameWindow(const nlohmann::json& settings);

    Options options_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// Every component type that content may name.
void registerComponents(engine::ComponentRegistry& registry);
// Adds the engine's systems to the runtime, in the order they run each frame.
void installSystems(engine::Runtime& runtime);
// Wires the calls that lower floors make upward through hooks.
void wireUpwardCalls();

}  // namespace ruinfield
