/*
 * Reads commands line by line, carries each out by feeding input to the game and stepping its
 * frames, and answers with one JSON object a line. `run` hands lines to `execute`, which starts
 * the game at the first command that is not setup. Game time passes in `frame` alone, where the
 * virtual clock advances by a fixed step and logged errors are collected. `play`, `soak` and
 * `stages` are loops over the same input and frames. Between commands, `held_` tells whether touch
 * 0 is down, `lastState_` keeps the last answer of `state`, and `undrained_` keeps what checks
 * have read but `state` has not yet given.
 */
#include "Playtest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <unistd.h>

namespace ruinfield::playtest {

using nlohmann::json;

namespace {

json fail(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

// Any run of white space separates, so no argument can hold a space. A command that takes JSON
// must join the words again or go back to the line.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// Finds the object a reference field names, whatever the field's type, by letting the
// field write itself.
class RefCatcher final : public engine::SceneContext {
public:
    // Fields are only written through this context, so there is nothing to resolve later.
    void defer(std::string, std::function<bool(engine::GameObject&, std::string&)>) override {}
    // The name returned does not matter, as the JSON is thrown away; the object passed in is the
    // result. A field that refers to several objects leaves the last one here.
    std::string nameOf(const engine::GameObject& o) override {
        found = const_cast<engine::GameObject*>(&o);
        return "@";
    }
    engine::GameObject* found = nullptr;
};

// Resident memory of this process in kilobytes, 0 where the system does not tell.
double residentKb() {
    std::ifstream statm("/proc/self/statm");
    // The first two numbers are the total and the resident size in pages: 25600 resident pages of
    // 4096 bytes make 102400 kilobytes.
    double pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

bool parseNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        // The whole word must be used, so "1.5x" is refused, and so are "inf" and "nan", which
        // stod accepts. `out` may have changed even when the answer is false.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The value at a JSON pointer, or nothing where the pointer is malformed or leads nowhere.
std::optional<json> valueAt(const json& doc, const std::string& pointer) {
    try {
        // A malformed pointer throws while it is built and a path that leads nowhere throws in
        // `at`; both end as nothing.
        return doc.at(json::json_pointer(pointer));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Playtest::Playtest(engine::Runtime& runtime, Hooks hooks) : runtime_(runtime), hooks_(std::move(hooks)) {
    // From here on the engine's real time comes from `clock_`, so it moves with the frames run and
    // not with how fast the machine runs them.
    engine::Time::setRealClock([this] { return clock_; });
    runtime_.scenes().setWaitForReads(true);
    // Worker threads log too: their lines wait under a lock until the main thread collects them.
    engine::Log::setListener([logged = logged_](engine::LogLevel level, std::string_view line) {
        // Other levels are dropped here. The listener holds the shared list and not this object,
        // as it may be called from another thread.
        if (level != engine::LogLevel::Error) return;
        std::lock_guard lock(logged->mutex);
        logged->lines.emplace_back(line);
    });
}

// Called on the main thread, so `errors_` itself needs no lock.
void Playtest::collectErrors() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(logged_->mutex);
        // Swapping keeps the lock for a moment only; the lines are moved over after it is
        // released, in the order in which they were logged.
        lines.swap(logged_->lines);
    }
    for (std::string& line : lines) errors_.push_back(std::move(line));
}

Playtest::~Playtest() {
    // Takes the listener out, so that later log lines are not gathered for a playtest that is
    // gone.
    engine::Log::setListener({});
}

// The virtual clock is the real one: it runs on in the background, where the runtime runs no
// frame and the game's own clocks stand still, and the wall clock follows it.
void Playtest::frame() {
    // An ending asked for from outside quits the game, which ends every command that waits.
    if (hooks_.interrupted && hooks_.interrupted()) runtime_.app().quit();
    // Advanced before the runtime's frame, so the frame already sees the new time.
    clock_ += kFrameSeconds;
    if (!drawing_) {
        runtime_.frame(false);
        collectErrors();
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    // A frame for which the runtime answers false is left out of the times. Lines logged in it
    // wait in the shared list for the next collection.
    if (!runtime_.frame(true)) return;
    // A frame's time is that of its drawing as well, not only of asking for it.
    if (hooks_.finishDrawing) hooks_.finishDrawing();
    frameMs_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (hooks_.drawCalls) drawCallsMax_ = std::max(drawCallsMax_, hooks_.drawCalls());
    collectErrors();
}

// What the frames drawn since `draw on` took.
json Playtest::drawReport() const {
    // Sorts a copy, as the method is const and `frameMs_` goes on being filled in the order of the
    // frames.
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double p) {
        if (sorted.empty()) return 0.0;
        // Takes the nearest rank, without interpolation. Of 5 frames, 0.5 gives ceil(2.5) = 3, the
        // third fastest, and 0.99 gives ceil(4.95) = 5, the slowest.
        const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::min(sorted.size() - 1, i > 0 ? i - 1 : 0)];
    };
    return {{"ok", true},
            {"frames", sorted.size()},
            {"frameMsMedian", at(0.5)},
            {"frameMsP99", at(0.99)},
            {"drawCallsMax", drawCallsMax_}};
}

// The key is down for one frame and up in the next, so the game gets a frame to see each change.
void Playtest::pressBack() {
    runtime_.input().keyDown("Escape");
    frame();
    runtime_.input().keyUp("Escape");
    frame();
}

void Playtest::setPaused(bool paused) {
    // Going to the background lifts every finger, as the window host does on a focus loss.
    if (paused) runtime_.input().cancelPointers();
    runtime_.app().setPaused(paused);
}

void Playtest::frames(int n) {
    // Stops early once the game asks to quit, so a long wait does not run on after the end.
    for (int i = 0; i < n && !runtime_.app().quitRequested(); ++i) frame();
}

// On failure `error` says why. `unseen` is set only when the field and its object exist but cannot
// be seen, which lets `seen` tell a hidden object from a wrong name.
std::optional<engine::Vec2> Playtest::target(const std::vector<std::string>& args, std::size_t from,
                                             std::string& error, bool whole, bool* unseen) {
    if (unseen) *unseen = false;
    const engine::Vec2 size = hooks_.screenSize();
    double x = 0, y = 0;
    // Two numbers are tried first; anything else falls through to the named forms.
    if (args.size() >= from + 2 && parseNumber(args[from], x) && parseNumber(args[from + 1], y)) {
        if (x < 0 || x > 1 || y < 0 || y > 1) {
            error = "a point is two fractions of the screen from 0 to 1";
            return std::nullopt;
        }
        // The second fraction is turned round, as 0 stands for the greatest screen y. On a screen
        // of 540 by 960, 0.25 0.75 gives (135, 240).
        return engine::Vec2(static_cast<float>(x) * size.x, static_cast<float>(1 - y) * size.y);
    }
    if (args.size() < from + 1) {
        error = "expected a target: X Y or Class.field";
        return std::nullopt;
    }
    const std::string& t = args[from];
    // @name: a named point of the scene
    if (t.size() > 1 && t[0] == '@') {
        const auto point = hooks_.points.find(t.substr(1));
        if (point == hooks_.points.end()) {
            error = "no point named " + t.substr(1);
            return std::nullopt;
        }
        // Worked out anew at each use, since such a point may move from frame to frame.
        auto at = point->second();
        if (!at) error = t.substr(1) + " is not on the screen";
        return at;
    }
    // Class.field or Class[2].field
    const auto dot = t.rfind('.');
    if (dot == std::string::npos) {
        error = "expected a target: X Y or Class.field";
        return std::nullopt;
    }
    // Split at the last dot, so dots before it stay with the class name.
    std::string cls = t.substr(0, dot);
    const std::string field = t.substr(dot + 1);
    std::size_t index = 0;
    // Without brackets the index stays 0, the first live component. For "Foo[2].bar" the number is
    // "2" and the class is cut back to "Foo".
    if (auto br = cls.find('['); br != std::string::npos && cls.back() == ']') {
        double d;
        if (!parseNumber(cls.substr(br + 1, cls.size() - br - 2), d) || d < 0) {
            error = "bad index in " + t;
            return std::nullopt;
        }
        index = static_cast<std::size_t>(d);
        cls.resize(br);
    }
    // The numbering follows the order of liveComponents, as the keys of `texts` do, so a key from
    // the state can be used as a target while the same components are live.
    const std::vector<engine::Component*> live = liveComponents(cls);
    if (index >= live.size()) {
        error = fmt::format("no active {} number {}", cls, index);
        return std::nullopt;
    }
    engine::Component* c = live[index];
    const auto* info = c->componentType().fields.find(field);
    if (!info) {
        error = fmt::format("{} has no field {}", cls, field);
        return std::nullopt;
    }
    RefCatcher catcher;
    json j;
    // The field writes itself into JSON that is not used; if it holds a reference, the catcher has
    // seen the object by then. A plain value such as a number leaves `found` null.
    info->codec->write(j, info->address(c->componentType().self(c)), catcher);
    if (!catcher.found) {
        error = fmt::format("{}.{} refers to nothing", cls, field);
        return std::nullopt;
    }
    auto at = hooks_.locate ? hooks_.locate(*catcher.found) : std::nullopt;
    if (!at) {
        error = fmt::format("{}.{} is hidden, off the screen or covered", cls, field);
        if (unseen) *unseen = true;
    } else if (whole && !(hooks_.whole && hooks_.whole(*catcher.found))) {
        // Where the game has no `whole` hook, a request for a whole object fails, as nothing can
        // vouch for it.
        error = fmt::format("{}.{} is cut off at the edge of the screen", cls, field);
        at.reset();
    }
    return at;
}

// Holds on what the aim gives, moving with it, and every few seconds lets go to tap the ready
// skills, until the game says play is over or the time is up.
json Playtest::play(double seconds) {
    const auto& p = hooks_.player;
    if (!p.aim || !p.over) return fail("this game has no simple player");
    auto& input = runtime_.input();
    // Lifts the touch where it last was and runs a frame so that the game sees it. With nothing
    // held it does nothing, so it can be called on each way out.
    auto release = [&] {
        if (!held_) return;
        input.pointerUp(0, input.pointerPosition());
        held_ = false;
        frame();
    };
    // Counts rounds of the loop. A round that taps skills runs several frames, so play may last
    // somewhat longer than `seconds`.
    const int maxFrames = static_cast<int>(std::ceil(seconds / kFrameSeconds));
    for (int i = 0; i < maxFrames; ++i) {
        // Asked before each round, so a stage that is over already gets no press.
        if (const std::string why = p.over(); !why.empty()) {
            release();
            return {{"ok", true}, {"result", why}};
        }
        if (runtime_.app().quitRequested()) return fail("the game quit while playing");
        // Asked every 90th round, first in round 89, as the search goes through the live world.
        const auto ready = i % 90 == 89 && p.readySkills ? p.readySkills() : std::vector<engine::Vec2>{};
        if (!ready.empty()) {
            // The skills are tapped with the same touch 0, so the aiming hold must end first.
            release();
            for (const engine::Vec2 at : ready) {
                input.pointerDown(0, at);
                frames(2);
                input.pointerUp(0, at);
                frame();
            }
            // The next round has a number divisible by 10, so it aims and presses again at once.
            continue;
        }
        // Aims anew every tenth round. A held touch is moved and not lifted, so the game sees one
        // long drag.
        if (i % 10 == 0) {
            if (const auto at = p.aim()) {
                if (held_)
                    input.pointerMove(0, *at);
                else
                    input.pointerDown(0, *at);
                held_ = true;
            } else {
                release();
            }
        }
        frame();
    }
    release();
    // Running out of time is still a good answer; the caller reads the result to tell it from a
    // win.
    return {{"ok", true}, {"result", "time"}};
}

// A seeded random player: it taps anywhere or on a control, holds and drags, waits, presses
// the back key, sends the game to the background and back, and changes how advertisements
// answer. After every move the run fails on a logged error, on the game's own trouble, on an
// input blocker that stays up, and on time that stands still.
json Playtest::soak(double seconds, std::uint64_t seed) {
    constexpr double kBlockerLimit = 20;  // seconds a blocker may hold the screen
    constexpr double kStillLimit = 120;   // seconds the time scale may stay at 0
    // The same seed gives the same draws with the same standard library; the run repeats as far as
    // the game responds alike.
    std::mt19937_64 rng(seed);
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };
    auto& input = runtime_.input();
    const engine::Vec2 size = hooks_.screenSize ? hooks_.screenSize() : engine::Vec2(540, 960);
    const auto anywhere = [&] {
        return engine::Vec2(static_cast<float>(uniform(0, size.x)), static_cast<float>(uniform(0, size.y)));
    };
    const auto pick = [&]() -> engine::Vec2 {
        // Six picks in ten go to a control that shows now; with none on show, the touch lands
        // anywhere.
        if (hooks_.soak.controls && chance(0.6)) {
            const auto controls = hooks_.soak.controls();
            if (!controls.empty())
                return controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(rng)];
        }
        return anywhere();
    };
    const auto runFor = [&](double s) {
        // At least one frame, so a very short span still moves the game on.
        frames(std::max(1, static_cast<int>(std::lround(s / kFrameSeconds))));
    };
    static const std::vector<std::string> kAdModes = {"succeed", "fail", "none"};
    const double start = clock_;
    // The value -1 marks a watch that is not running, as times within the run start at 0. The last
    // back press is set far in the past, so the first one counts as long after it.
    double blockedSince = -1, stillSince = -1, lastBack = -1e9;
    int moves = 0, stagesStarted = 0;
    const auto playing = hooks_.conditions.find("playing");
    const auto inPlay = [&] { return playing != hooks_.conditions.end() && playing->second(); };
    bool wasPlaying = inPlay();
    // Errors already noted do not fail this run; the first new one sits at this index.
    const std::size_t errorsBefore = errors_.size();
    while (clock_ - start < seconds) {
        if (runtime_.app().quitRequested()) return fail("the game quit during the soak");
        // The draw from 0 to 100 sets the weights: 45 for a tap, 20 for a hold, 15 for a wait, 8
        // for back, 4 for the background and 8 for the advertisement answer.
        const double move = uniform(0, 100);
        if (move < 45) {
            const engine::Vec2 at = pick();
            input.pointerDown(0, at);
            frames(2);
            input.pointerUp(0, at);
            frame();
        } else if (move < 65) {
            engine::Vec2 at = pick();
            input.pointerDown(0, at);
            // From 1 to 8 steps of at most 0.6 seconds, so a hold lasts no longer than about 4.8
            // seconds.
            const int steps = 1 + static_cast<int>(uniform(0, 8));
            for (int i = 0; i < steps; ++i) {
                runFor(uniform(0.1, 0.6));
                // `at` follows the drag, so the touch is lifted where it ended.
                if (chance(0.3)) input.pointerMove(0, at = anywhere());
            }
            input.pointerUp(0, at);
            frame();
        } else if (move < 80) {
            runFor(uniform(0.2, 3));
        } else if (move < 88) {
            // A press that would quit is left out. No time passes and no move is counted; the loop
            // just draws again.
            if (hooks_.soak.backQuits && hooks_.soak.backQuits(clock_ - lastBack)) continue;
            lastBack = clock_;
            pressBack();
        } else if (move < 92) {
            setPaused(true);
            // Frames run on while paused, so the clock passes time in the background.
            runFor(uniform(0.1, 2));
            setPaused(false);
            frame();
        } else if (const auto ads = hooks_.commands.find("ads"); ads != hooks_.commands.end()) {
            // Calls the command straight, without going through `execute`. In a game without it,
            // this draw does nothing but still counts as a move.
            ads->second.run(*this, {"ads", kAdModes[std::uniform_int_distribution<std::size_t>(0, 2)(rng)]});
            frame();
        }
        ++moves;
        // Looks once a move for a change, so a stage counts when play is seen to begin, and one
        // already running at the start does not.
        if (const bool playingNow = inPlay(); playingNow != wasPlaying) {
            stagesStarted += playingNow ? 1 : 0;
            wasPlaying = playingNow;
        }
        const double now = clock_ - start;
        const auto where = [&] { return fmt::format(" ({:.1f} s in, move {})", now, moves); };
        if (errors_.size() > errorsBefore)
            return fail("an error was logged: " + errors_[errorsBefore] + where());
        if (hooks_.soak.trouble)
            if (const std::string t = hooks_.soak.trouble(); !t.empty()) return fail(t + where());
        const bool blocked = hooks_.settled && !hooks_.settled();
        // Starts the watch at the first blocked move, keeps that time while it lasts and clears it
        // otherwise. A blocker first seen at 31 seconds and still up at 51.5 has stood for 20.5
        // and fails the run.
        blockedSince = blocked ? (blockedSince < 0 ? now : blockedSince) : -1;
        if (blocked && now - blockedSince > kBlockerLimit)
            return fail("an input blocker stayed up" + where());
        // A paused game may stand still for a while, so this limit is longer than the one for
        // blockers.
        const bool still = engine::Time::timeScale() == 0;
        stillSince = still ? (stillSince < 0 ? now : stillSince) : -1;
        if (still && now - stillSince > kStillLimit) return fail("time stood still" + where());
    }
    return {{"ok", true}, {"moves", moves}, {"stages", stagesStarted}};
}

// Plays `warmup` stages and then `count` more in a row, each for at most `seconds`, closing with
// the back key whatever opens between them. Back in the lobby after each counted stage, once what
// the stage left has had time to go, it notes what is alive: scene objects (less the copies the
// pools hold idle, noted apart: a pool grows once to the most that one stage asked for, which a
// late stage may ask first), routines, the game's gauges and resident memory. It fails when the
// peak of any of them over the second half of the counted stages is above the peak over the first
// half by more than a margin: 2% and 2 for counts, 5% for memory, which allocators keep in
// reserve. The lobby shows the stage it offers, so the peaks are taken over the stages that both
// halves offered: a lost stage, played again, shifts the order, and a half may miss one. The
// warm-up lets the pools grow to what the stages ask of them before anything is counted.
json Playtest::stages(int count, double seconds, int warmup) {
    constexpr double kLobbyLimit = 180;  // seconds to get from the end of a stage to the lobby
    constexpr double kSettle = 8;        // seconds in the lobby before counting
    constexpr double kBackGap = 1.5;     // seconds between presses: two close ones quit
    const auto& st = hooks_.stages;
    const auto playing = hooks_.conditions.find("playing");
    if (st.start.empty() || !st.windowOpen || playing == hooks_.conditions.end())
        return fail("this game has no stages to play in a row");
    const auto settled = [&] { return !hooks_.settled || hooks_.settled(); };
    // Finds the start button only when it shows uncovered; the error text is of no use here, as
    // absence is the answer.
    const auto startPoint = [&] {
        std::string unused;
        return target({st.start}, 0, unused);
    };
    // Three things make the lobby: no input blocker, no open window, and a start button that can
    // be tapped.
    const auto inLobby = [&] { return settled() && !st.windowOpen() && startPoint(); };
    double lastBack = -1e9;
    // Back closes the window on top; with none open it leaves a stage still in play. In the gap
    // between a stage's end and its result nothing is pressed.
    const auto toLobby = [&]() -> bool {
        const double since = clock_;
        for (;;) {
            while (!inLobby()) {
                // The limit covers the whole way, with the settling time and any popup that sends
                // the loop round again.
                if (clock_ - since > kLobbyLimit || runtime_.app().quitRequested()) return false;
                if (settled() && clock_ - lastBack > kBackGap && (st.windowOpen() || playing->second())) {
                    lastBack = clock_;
                    pressBack();
                }
                // Looks again only every ten frames, as each look searches the scene.
                frames(10);
            }
            // A popup may open a little after the lobby does.
            frames(static_cast<int>(kSettle / kFrameSeconds));
            // If something opened while the lobby settled, the loop goes back to closing it and
            // settles once more.
            if (inLobby()) return true;
        }
    };
    std::vector<std::string> names = {"objects", "routines"};
    for (const auto& gauge : hooks_.gauges) names.push_back(gauge.first);
    names.emplace_back("memoryKb");
    json samples = json::array();
    const std::size_t errorsBefore = errors_.size();
    const int total = warmup + count;
    // Each pass first reaches the lobby, notes what the stage before it left, and then plays the
    // next, so there is one pass more than stages. With 2 to warm up and 4 counted, passes 0 to 5
    // play and passes 3 to 6 take the samples.
    for (int i = 0; i <= total; ++i) {
        if (!toLobby()) return fail(fmt::format("the lobby was not reached after stage {}", i));
        if (errors_.size() > errorsBefore)
            return fail(fmt::format("an error was logged by stage {}: {}", i, errors_[errorsBefore]));
        // The pass before this one has pushed the stage's result, so `samples.back()` exists and
        // the counts join the same entry.
        if (i > warmup) {
            const std::size_t held = st.held ? st.held() : 0;
            // Idle pool copies are live scene objects too; taking them off leaves what a stage
            // itself left behind.
            json sample = {{"objects", runtime_.world().objectCount() - held},
                           {"held", held},
                           {"routines", runtime_.routines().size()},
                           {"memoryKb", std::round(residentKb())}};
            for (const auto& [key, gauge] : hooks_.gauges) sample[key] = gauge();
            if (st.next) sample["next"] = st.next();
            samples.back().update(sample);
        }
        if (i == total) break;
        const auto at = startPoint();
        if (!at) return fail(st.start + " does not show in the lobby");
        runtime_.input().pointerDown(0, *at);
        frames(2);
        runtime_.input().pointerUp(0, *at);
        frame();
        // Pressing start only asks for the stage, so frames run until the game says it is playing.
        for (int f = 0; !playing->second(); ++f) {
            if (f > static_cast<int>(60 / kFrameSeconds))
                return fail(fmt::format("stage {} did not start within 60 seconds", i + 1));
            frame();
        }
        // A stage that ran out of time is not a failure; the next pass leaves it with the back
        // key.
        const json result = play(seconds);
        if (!result.value("ok", false)) return result;
        if (i >= warmup) samples.push_back({{"result", result["result"]}});
    }
    json out = {{"ok", true}, {"stages", samples}};
    // Rounds down, so of 5 samples 2 are early and 3 are late.
    const std::ptrdiff_t half = std::ssize(samples) / 2;
    const auto offered = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        std::set<int> seen;
        // Without a `next` hook each sample counts as offer 0, and then all of them are compared.
        for (std::ptrdiff_t j = from; j < to; ++j) seen.insert(samples[j].value("next", 0));
        return seen;
    };
    const std::set<int> early = offered(0, half), late = offered(half, std::ssize(samples));
    const auto inBoth = [&](const json& sample) {
        const int next = sample.value("next", 0);
        return early.contains(next) && late.contains(next);
    };
    for (const std::string& name : names) {
        double first = 0, second = 0;
        for (std::ptrdiff_t j = 0; j < std::ssize(samples); ++j) {
            // If the first half offered 7, 8 and 9 and the second 8, 9 and 10, the peaks come from
            // the samples that offered 8 or 9.
            if (!inBoth(samples[j])) continue;
            double& peak = j < half ? first : second;
            peak = std::max(peak, samples[j][name].get<double>());
        }
        // A first peak of 500 objects allows 512, and one of 200000 kilobytes allows 210000. The
        // fixed 2 gives small counts some room, where 2% is less than one.
        const double allowed = name == "memoryKb" ? first * 1.05 : first * 1.02 + 2;
        out["peaks"][name] = {first, second};
        // With a single counted stage there is no first half, so the peaks are given but nothing
        // is judged. When several values grew, the error names the last, and `peaks` shows them
        // all.
        if (half > 0 && second > allowed) {
            out["ok"] = false;
            out["error"] = fmt::format("{} grew: peak {} over the first {} stages, {} over the rest", name,
                                       first, half, second);
        }
    }
    return out;
}

// Builds the state from the engine's values, the gauges, the texts and the game's own writers.
// Checks pass `drain` as false, so reading a value does not use up the lists that the next `state`
// is to show.
json Playtest::state(bool drain) {
    json s;
    s["ok"] = true;
    s["running"] = !runtime_.app().quitRequested();
    s["time"] = std::round(static_cast<double>(engine::Time::unscaledTime()) * 100) / 100;
    s["timeScale"] = engine::Time::timeScale();
    s["objects"] = runtime_.world().objectCount();
    s["routines"] = runtime_.routines().size();
    for (const auto& [key, count] : hooks_.gauges) s[key] = count();
    // Brings in lines logged since the last frame, or before any frame ran.
    collectErrors();
    s["errors"] = std::exchange(errors_, {});
    s["texts"] = texts();
    // Runs after the driver's own keys are set, so a writer can add to them or replace them.
    for (const auto& add : hooks_.state) add(s);
    // The sources give each item out once, so the items are added to a kept list that is shown
    // whole. After two `expect` commands, a `state` still lists the errors from before the first.
    for (const char* key : {"errors", "sdk", "sounds"}) {
        if (!s.contains(key) || !s[key].is_array()) continue;
        json& kept = undrained_[key];
        if (!kept.is_array()) kept = json::array();
        for (auto& item : s[key]) kept.push_back(std::move(item));
        s[key] = kept;
    }
    if (drain) undrained_ = json::object();
    return s;
}

std::vector<engine::Component*> Playtest::liveComponents(std::string_view cls) {
    const std::vector<const engine::GameObject*> parked =
        hooks_.parked ? hooks_.parked() : std::vector<const engine::GameObject*>{};
    auto isParked = [&parked](const engine::GameObject& o) {
        // Walks up through the parents, as an object is also hidden from the search when any
        // object above it is parked.
        for (const engine::Transform* t = &o.transform(); t; t = t->parent())
            if (std::find(parked.begin(), parked.end(), &t->gameObject()) != parked.end()) return true;
        return false;
    };
    std::vector<engine::Component*> live;
    for (engine::GameObject* root : runtime_.world().roots()) {
        root->visit(false, [&](const engine::GameObject& o) {
            if (!parked.empty() && isParked(o)) return true;
            // An empty class name matches each active component, which is how `texts` asks for
            // them all.
            for (const auto& c : o.components())
                if (c->isActiveAndEnabled() && (cls.empty() || c->typeName() == cls)) live.push_back(c.get());
            return true;
        });
    }
    return live;
}

// Every visible text that a field of a live component refers to, as "Class.field", or
// "Class[i].field" where more than one component of the class is active.
json Playtest::texts() {
    json out = json::object();
    if (!hooks_.textOf) return out;
    const std::vector<engine::Component*> live = liveComponents();
    std::map<std::string_view, int> count, seen;
    // The classes are counted first, as the form of the very first key depends on whether a second
    // component follows.
    for (auto* c : live) ++count[c->typeName()];
    for (auto* c : live) {
        const auto type = c->typeName();
        // Counts each component of the class, even one without a text, so that the index agrees
        // with the one `target` uses.
        const int index = seen[type]++;
        for (const auto& f : c->componentType().fields.all()) {
            RefCatcher catcher;
            json j;
            f.codec->write(j, f.address(c->componentType().self(c)), catcher);
            if (!catcher.found) continue;
            const auto text = hooks_.textOf(*catcher.found);
            // Nothing here means that the object shows no text to report, and the field gets no
            // key.
            if (!text) continue;
            const std::string key = count[type] > 1 ? fmt::format("{}[{}].{}", type, index, f.name)
                                                    : fmt::format("{}.{}", type, f.name);
            out[key] = *text;
        }
    }
    return out;
}

// The order of the checks matters: setup commands pass before the start, then come the refusals
// after a quit and in the background, then the driver's own commands, and last those from the
// hooks.
json Playtest::execute(const std::string& line) {
    const auto args = split(line);
    if (args.empty()) return {{"ok", true}};
    const std::string& cmd = args[0];
    const auto extra = hooks_.commands.find(cmd);
    // An unknown command is not setup, so it starts the game before it is refused at the end.
    const bool setup = cmd == "network" || (extra != hooks_.commands.end() && extra->second.setup);
    if (!setup && !started_) {
        // Set before the call, so the start is tried once and not again at each command.
        started_ = true;
        if (hooks_.start && !hooks_.start()) return fail("the game could not start");
    }
    // These two still answer after a quit, as they read the state without running a frame.
    if (runtime_.app().quitRequested() && cmd != "state" && cmd != "expect") return fail("the game has quit");
    // In the background nothing reaches the game, as the window host passes no press on then.
    static const std::set<std::string> kPresses = {"tap", "down", "pinch", "back", "play", "soak", "stages"};
    if (runtime_.app().paused() && kPresses.count(cmd))
        return fail(cmd + " reaches nothing while the game is in the background (resume first)");
    std::string error;
    // Gives -1 for a word that is not a number or is negative. A fallback of -1 thus makes the
    // argument required.
    auto seconds = [&](std::size_t i, double fallback) {
        double d = fallback;
        if (args.size() > i && (!parseNumber(args[i], d) || d < 0)) d = -1;
        return d;
    };
    auto& input = runtime_.input();
    if (cmd == "wait") {
        const double s = seconds(1, -1);
        if (s < 0) return fail("wait takes seconds");
        // The small subtraction absorbs rounding: a quotient of 6.0000000001 that should be 6
        // would otherwise run a seventh frame.
        frames(static_cast<int>(std::ceil(s / kFrameSeconds - 1e-9)));
        return {{"ok", true}};
    }
    if (cmd == "until") {
        if (args.size() < 2) return fail("until takes a class name");
        const double limit = seconds(2, 60);
        if (limit < 0) return fail("until takes seconds");
        const int maxFrames = static_cast<int>(std::ceil(limit / kFrameSeconds));
        const auto condition = hooks_.conditions.find(args[1]);
        // Looks once more than it runs frames, so 0 seconds asks about this very moment and the
        // last frame's outcome still counts.
        for (int i = 0; i <= maxFrames; ++i) {
            bool found = false;
            // A name is tried as a condition first, then as a panel, and last as the class of any
            // live component.
            if (condition != hooks_.conditions.end()) {
                found = condition->second();
            } else if (const auto open = hooks_.panelOpen ? hooks_.panelOpen(args[1]) : std::nullopt) {
                found = *open;
            } else {
                runtime_.world().forEachLive(
                    [&](engine::Component& c) { found = found || c.typeName() == args[1]; });
            }
            // Being found is not enough while an input blocker is up, since a tap that follows
            // would not get through.
            if (found && (!hooks_.settled || hooks_.settled())) return {{"ok", true}};
            if (runtime_.app().quitRequested()) return fail("the game quit while waiting");
            frame();
        }
        return fail(fmt::format("no {} within {} seconds", args[1], limit));
    }
    if (cmd == "whole") {
        if (!target(args, 1, error, true)) return fail(error);
        return {{"ok", true}};
    }
    if (cmd == "tap" || cmd == "down" || cmd == "move") {
        auto at = target(args, 1, error);
        if (!at) return fail(error);
        if (cmd == "tap") {
            input.pointerDown(0, *at);
            // The touch stays down for two frames before it is lifted, and one more lets the game
            // handle the release.
            frames(2);
            input.pointerUp(0, *at);
            frame();
        } else if (cmd == "down") {
            input.pointerDown(0, *at);
            // Remembered across commands: `move` and `up` need it, `play` takes the held touch
            // over, and `soak` and `stages` refuse to begin with it.
            held_ = true;
            frame();
        } else {
            if (!held_) return fail("move needs a held touch (down first)");
            input.pointerMove(0, *at);
            frame();
        }
        return {{"ok", true}};
    }
    if (cmd == "up") {
        if (!held_) return fail("up needs a held touch (down first)");
        input.pointerUp(0, input.pointerPosition());
        held_ = false;
        frame();
        return {{"ok", true}};
    }
    if (cmd == "play") {
        const double limit = seconds(1, 120);
        if (limit < 0) return fail("play takes seconds");
        return play(limit);
    }
    if (cmd == "soak") {
        const double limit = seconds(1, -1);
        double seed = 1;
        // The seed is read as a double and cut to a whole number, so 2.7 runs as 2.
        if (limit < 0 || (args.size() > 2 && (!parseNumber(args[2], seed) || seed < 0)))
            return fail("soak takes seconds and an optional seed");
        if (held_) return fail("soak needs the touch released (up first)");
        return soak(limit, static_cast<std::uint64_t>(seed));
    }
    if (cmd == "stages") {
        double n = 0, warmup = 0;
        const double limit = seconds(2, 180);
        const auto whole = [](double v) { return v >= 0 && v == std::floor(v); };
        // The warm-up may be left out and is then 0; the seconds are a limit for each stage.
        if (args.size() < 2 || args.size() > 4 || !parseNumber(args[1], n) || n < 1 || !whole(n) ||
            limit < 0 || (args.size() == 4 && (!parseNumber(args[3], warmup) || !whole(warmup))))
            return fail("stages takes a count, optional seconds a stage and optional stages to warm up");
        if (held_) return fail("stages needs the touch released (up first)");
        return stages(static_cast<int>(n), limit, static_cast<int>(warmup));
    }
    if (cmd == "pinch") {
        double f = 0;
        if (args.size() < 2 || !parseNumber(args[1], f) || f <= 0)
            return fail("pinch takes a factor above 0 and an optional target");
        // The wheel turns where the pointer is: at the target, as a mouse hovering there.
        if (args.size() > 2) {
            if (held_) return fail("pinch at a target needs the touch released (up first)");
            auto at = target(args, 2, error);
            if (!at) return fail(error);
            input.pointerMove(0, *at);
            frame();
        }
        // The logarithm makes factors add up: 2 gives about 0.693 and 0.5 gives the same below
        // zero, so one undoes the other, and 1 changes nothing.
        input.pinch(static_cast<float>(std::log(f)));
        frame();
        return {{"ok", true}};
    }
    if (cmd == "back") {
        pressBack();
        return {{"ok", true}};
    }
    if (cmd == "pause" || cmd == "resume") {
        setPaused(cmd == "pause");
        frame();
        return {{"ok", true}};
    }
    if (cmd == "network") {
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return fail("network takes on or off");
        // `network` counts as setup, so it can be given before the start and the game then begins
        // with this reachability.
        runtime_.app().reachability =
            args[1] == "on" ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable;
        return {{"ok", true}};
    }
    if (cmd == "draw") {
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return fail("draw takes on or off");
        if (!hooks_.shot) return fail("this run cannot draw");
        if (args[1] == "on") {
            drawing_ = true;
            // Each `draw on` begins a new measurement, so a second one without an `off` between
            // them drops the times so far.
            frameMs_.clear();
            drawCallsMax_ = 0;
            return {{"ok", true}};
        }
        drawing_ = false;
        return drawReport();
    }
    if (cmd == "shot") {
        if (args.size() != 2) return fail("shot takes a file name");
        if (!hooks_.shot) return fail("this run cannot draw");
        // The hook answers with an error text, or with nothing when the picture was taken.
        if (auto err = hooks_.shot(args[1])) return fail(*err);
        return {{"ok", true}, {"file", args[1]}};
    }
    // Only this command sets the state that `same` compares with, and only here are the kept lists
    // emptied.
    if (cmd == "state") return lastState_ = state();
    if (cmd == "same") {
        if (args.size() != 2) return fail("same takes a JSON pointer");
        const std::optional<json> was = valueAt(lastState_, args[1]);
        const std::optional<json> now = valueAt(state(false), args[1]);
        // A value missing on either side fails, so two absent values do not pass as the same.
        if (!was || !now) return fail("same: the state had or has nothing at " + args[1]);
        if (*was != *now) return fail(fmt::format("{} was {}, is {}", args[1], was->dump(), now->dump()));
        return {{"ok", true}};
    }
    if (cmd == "seen") {
        // The last word is the expected answer and the rest is the target, so a point of two
        // numbers works here too.
        const std::string want = args.empty() ? std::string() : args.back();
        if (args.size() < 3 || (want != "true" && want != "false"))
            return fail("seen takes a target and true or false");
        bool unseen = false;
        const auto at =
            target(std::vector<std::string>(args.begin(), args.end() - 1), 1, error, false, &unseen);
        // A wrong class or field ends here as an error, so a misspelt name does not pass as "not
        // seen".
        if (!at && !unseen) return fail(error);
        if (at.has_value() != (want == "true"))
            return fail(fmt::format("{} is {}", args[1], at ? "shown" : "not shown"));
        return {{"ok", true}};
    }
    if (cmd == "expect") {
        if (args.size() < 3) return fail("expect takes a JSON pointer and a value");
        // Taken from the line itself and not from the split words, so spaces within a string value
        // stay as written.
        const auto rest = line.substr(line.find(args[1]) + args[1].size());
        json want;
        try {
            want = json::parse(rest);
        } catch (const std::exception&) {
            return fail("expect: the value is not JSON");
        }
        const std::optional<json> found = valueAt(state(false), args[1]);
        if (!found) return fail("expect: the state has nothing at " + args[1]);
        const json& got = *found;
        // Compares as JSON values: the order of an object's keys does not matter, and 1 equals
        // 1.0.
        if (got != want)
            return fail(fmt::format("expected {} at {}, got {}", want.dump(), args[1], got.dump()));
        return {{"ok", true}};
    }
    if (cmd == "above") {
        double floor = 0;
        if (args.size() < 3 || !parseNumber(args[2], floor))
            return fail("above takes a JSON pointer and a number");
        const std::optional<json> found = valueAt(state(false), args[1]);
        if (!found) return fail("above: the state has nothing at " + args[1]);
        const json& got = *found;
        // The value must be strictly greater, so 5 is not above 5, and a value that is not a
        // number fails.
        if (!got.is_number() || got.get<double>() <= floor)
            return fail(fmt::format("expected more than {} at {}, got {}", args[2], args[1], got.dump()));
        return {{"ok", true}};
    }
    // Comes last, so a hook command named like one of those above would not be reached for its own
    // work.
    if (extra != hooks_.commands.end()) return extra->second.run(*this, args);
    return fail("unknown command '" + cmd + "'");
}

bool Playtest::run(std::istream& in, std::ostream& out, bool stopOnFailure) {
    auto interrupted = [this] { return hooks_.interrupted && hooks_.interrupted(); };
    bool allOk = true;
    std::string line;
    // Asked before each read, so after an interruption no further line is taken.
    while (!interrupted() && std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and comments get no answer, so a reader should pair answers with commands
        // and not with lines.
        if (first == std::string::npos || line[first] == '#') continue;
        json answer = execute(line.substr(first));
        // endl flushes, so a program at the other end of a pipe gets each answer before it sends
        // the next command.
        out << answer.dump() << std::endl;
        // An answer without "ok" counts as a failure.
        if (!answer.value("ok", false)) {
            allOk = false;
            if (stopOnFailure) break;
        }
    }
    // An interrupted run fails even when each command went well, and one more line tells the
    // reader why the answers end.
    if (!interrupted()) return allOk;
    out << fail("the run was ended by a signal").dump() << std::endl;
    return false;
}

}  // namespace ruinfield::playtest
