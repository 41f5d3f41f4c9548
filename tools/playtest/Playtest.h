// Runs playtest scripts against a running game: one command a line, one JSON answer each.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
class Component;
class GameObject;
}  // namespace engine

namespace ruinfield::playtest {

class Playtest;

struct Hooks {
    // Starts the game; called before the first command that is not a setup command.
    std::function<bool()> start;
    // Screen size in pixels.
    std::function<engine::Vec2()> screenSize;
    // Draws one frame and writes it as PNG; an error text on failure.
    std::function<std::optional<std::string>(const std::string& file)> shot;
    // Draw calls of the last drawn frame.
    std::function<int()> drawCalls;
    // Waits until the last drawn frame is on its target, as a window's swap would.
    std::function<void()> finishDrawing;
    // Where on the screen (pixels, origin bottom left) an object shows; none when it is
    // hidden, off the screen or covered.
    std::function<std::optional<engine::Vec2>(engine::GameObject&)> locate;
    // Whether a page, window or popup of that class is open now (a parked copy is not); none
    // where no panel of that class lives, and `until` then looks for any live component of it.
    std::function<std::optional<bool>(const std::string& type)> panelOpen;
    // Whether the whole of an object's rectangle lies on the screen.
    std::function<bool(engine::GameObject&)> whole;
    // True while nothing holds the screen: an until waits for it as well as for its class.
    std::function<bool()> settled;
    // True once the process was asked to end (SIGINT, SIGTERM): the game quits in the ordinary
    // way and the run stops.
    std::function<bool()> interrupted;
    // The text an object shows, if it shows one and is visible.
    std::function<std::optional<std::string>(engine::GameObject&)> textOf;
    // The roots of the panels closed and parked off the screen until their destroy: nothing
    // below them is shown, listed or reached by a target.
    std::function<std::vector<const engine::GameObject*>()> parked;
    // Commands of the layers above the engine, by name. Setup commands may come before the
    // game starts; the others start it. A command may run others through the playtest.
    struct Command {
        bool setup = false;
        std::function<nlohmann::json(Playtest& playtest, const std::vector<std::string>& args)> run;
    };
    std::map<std::string, Command> commands;
    // Named states that `until NAME` waits for, such as "playing".
    std::map<std::string, std::function<bool()>> conditions;
    // Named points of the scene that `@NAME` targets (pixels, origin bottom left), such as
    // "flyer"; none while there is nothing to point at.
    std::map<std::string, std::function<std::optional<engine::Vec2>()>> points;
    // The simple player of `play`: where to hold (pixels), the ready skill buttons to tap,
    // and why play is over (empty while it goes on).
    struct Player {
        std::function<std::optional<engine::Vec2>()> aim;
        std::function<std::vector<engine::Vec2>()> readySkills;
        std::function<std::string()> over;
    } player;
    // Adds the game's own parts of the state.
    std::vector<std::function<void(nlohmann::json&)>> state;
    // Counts of what the game holds alive, by state key: they show in the state, and `stages`
    // watches them for growth.
    std::vector<std::pair<std::string, std::function<double()>>> gauges;
    // For the random player of `soak`: the centres (pixels) of the controls that take a press
    // now, and what is wrong with the game's state (empty while all is well).
    struct Soak {
        std::function<std::vector<engine::Vec2>()> controls;
        std::function<std::string()> trouble;
        // True where the back key would quit the game, given the seconds since it was last
        // pressed: the random player keeps the game alive.
        std::function<bool(double sinceLastBack)> backQuits;
    } soak;
    // For `stages`: the target that begins the next stage from the lobby, whether a window or
    // popup is open (the back key closes it), the stage the lobby offers, whose scene it shows
    // (so what is alive there depends on it), and how many objects the game's pools hold idle for
    // reuse (they grow, once, to the most that one stage ever asked for).
    struct Stages {
        std::string start;
        std::function<bool()> windowOpen;
        std::function<int()> next;
        std::function<std::size_t()> held;
    } stages;
};

class Playtest {
public:
    Playtest(engine::Runtime& runtime, Hooks hooks);
    ~Playtest();

    // Runs every line; with `stopOnFailure` the first failure ends the run. Returns false
    // when a command failed.
    bool run(std::istream& in, std::ostream& out, bool stopOnFailure);
    nlohmann::json execute(const std::string& line);
    // With `drain` the lists of what is new (errors, sdk calls, sounds) start afresh after this
    // answer; `expect` looks without draining, so they still hold it all at the next `state`.
    nlohmann::json state(bool drain = true);

    static constexpr double kFrameSeconds = 1.0 / 30.0;

private:
    void frame();
    void frames(int n);
    nlohmann::json texts();
    // The active and enabled components in hierarchy order, of one class or of all (empty
    // name), less those of parked panels.
    std::vector<engine::Component*> liveComponents(std::string_view cls = {});
    nlohmann::json play(double seconds);
    nlohmann::json drawReport() const;
    nlohmann::json soak(double seconds, std::uint64_t seed);
    nlohmann::json stages(int count, double seconds, int warmup);
    void pressBack();
    void setPaused(bool paused);
    // Moves the error lines logged since, on whatever thread, into `errors_`.
    void collectErrors();
    // Where a target is on the screen; none with the reason in `error`, and `unseen` set when
    // the reason is only that it does not show. With `whole` a widget must show whole, not only
    // its centre.
    std::optional<engine::Vec2> target(const std::vector<std::string>& args, std::size_t from,
                                       std::string& error, bool whole = false, bool* unseen = nullptr);

    engine::Runtime& runtime_;
    Hooks hooks_;
    double clock_ = 0;
    std::vector<std::string> errors_;  // main thread only
    // Error lines not yet collected, from any thread; shared with the log's listener, which a
    // worker may still be running when this playtest is gone.
    struct Logged {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Logged> logged_ = std::make_shared<Logged>();
    nlohmann::json undrained_ = nlohmann::json::object();
    nlohmann::json lastState_;  // the last `state` answered, which `same` compares with
    bool held_ = false;
    bool started_ = false;
    // While `draw on` holds, every frame is drawn: wall milliseconds and draw calls of each.
    bool drawing_ = false;
    std::vector<double> frameMs_;
    int drawCallsMax_ = 0;
};

}  // namespace ruinfield::playtest
