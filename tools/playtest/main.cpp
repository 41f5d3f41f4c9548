// ruinfield-playtest: the whole game, headless on a virtual clock, driven by a script.
#include "GameHooks.h"
#include "Playtest.h"
#include "app/lib/Game.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/NTPDate.h"
#include "platform/DesktopSdk.h"
#include "ui/UIController.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>

#include <unistd.h>
#include <ext/stdio_filebuf.h>

namespace {

// "2027-01-15T12:00:00Z"
bool parseIsoTime(const std::string& text, std::chrono::system_clock::time_point& out) {
    // Zeroed first, since the scan fills only six of its fields and timegm reads others too.
    std::tm tm{};
    char zulu = 0;
    // The seven conversions must all succeed, so a date alone is refused. The last one takes the
    // character right after the seconds: "12:00:00+02:00" gives '+' there and is refused, as the
    // time has to be in UTC. On a refusal the caller's time stays as it was.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &zulu) != 7 ||
        zulu != 'Z')
        return false;
    // A tm counts years from 1900 and months from 0: 2027-01 becomes 127 and 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // Reads the fields as UTC, where mktime would shift them by the time zone of the machine.
    const std::time_t t = timegm(&tm);
    if (t == -1) return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

}  // namespace

// Exits with 0 when the script succeeds, 1 when it fails or the host does not open, and 2 for a
// bad size, start time or script path; the argument parser returns codes of its own. The order of
// the locals matters: they go in reverse, so the playtest ends before the game, the game before
// the host, and the made folder after all three.
int main(int argc, char** argv) {
    ruinfield::Options options;
    // Set ahead of the option's declaration, so that the help shows it as the default.
    options.contentDir = ruinfield::defaultContentDir();
    std::string dataDir, size = "540x960", now, lang = "en", script;
    // A fixed default, so that runs without --seed begin from the same random sequence.
    std::uint64_t seed = 1;

    CLI::App cli{"Plays Ruinfield headless from a script; one JSON answer per command.",
                 "ruinfield-playtest"};
    cli.add_option("--data-dir", dataDir, "Folder of the save (default: a new temporary folder)");
    cli.add_option("--content", options.contentDir, "Content folder to load")->capture_default_str();
    cli.add_option("--seed", seed, "Seed of the game's randomness")->capture_default_str();
    cli.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--now", now, "The wall clock at the start, e.g. 2027-01-15T12:00:00Z");
    cli.add_option("--lang", lang, "Device language: en, zh, zh-Hans, zh-Hant, ja, ko, de, fr, ...")
        ->capture_default_str();
    cli.add_option("--scene", options.firstScene, "First scene, for fixtures (default: the game's start)")
        ->capture_default_str();
    cli.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    // Returns from main on a parse error, and also after --help.
    CLI11_PARSE(cli, argc, argv);

    int width = 0, height = 0;
    // Both numbers are needed, each from 16 to 8192: "540x960" passes, "540" alone yields one
    // conversion and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16 ||
        width > 8192 || height > 8192) {
        std::fprintf(stderr, "ruinfield-playtest: --size must be WIDTHxHEIGHT, e.g. 540x960\n");
        return 2;
    }
    // Stands when --now is not given; the real clock is read this once and the run's clock then
    // counts on from it.
    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    if (!now.empty() && !parseIsoTime(now, start)) {
        std::fprintf(stderr, "ruinfield-playtest: --now must look like 2027-01-15T12:00:00Z\n");
        return 2;
    }
    // A folder made here goes again at the end, after the game has saved into it.
    struct MadeFolder {
        std::filesystem::path path;
        ~MadeFolder() {
            // The overload with an error code does not throw on a file it cannot remove; an
            // exception leaving a destructor would end the process.
            std::error_code ec;
            // The path stays empty when --data-dir names a folder, so a caller's own folder is
            // kept.
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } made;
    if (dataDir.empty()) {
        std::mt19937_64 r(std::random_device{}());
        // The number comes from the system's random source and not from --seed, so that runs with
        // equal seeds side by side get folders of their own.
        made.path = std::filesystem::temp_directory_path() / ("ruinfield-playtest-" + std::to_string(r()));
        std::filesystem::create_directories(made.path);
        dataDir = made.path.string();
    }
    options.dataDir = dataDir;
    options.language = lang;

    // Declared outside the branch, because the pointer below may refer to it until the script has
    // been run.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "ruinfield-playtest: cannot read %s\n", script.c_str());
            return 2;
        }
        in = &file;
    }

    // Standard output carries the answers alone: whatever else writes to it goes to the error
    // stream from here on.
    std::cout.flush();
    // The copy of standard output has to be taken before the descriptor is pointed at the error
    // stream, or the answers would go there too. The buffer owns the copy and closes it at the
    // end.
    __gnu_cxx::stdio_filebuf<char> answerBuffer(::dup(STDOUT_FILENO), std::ios::out);
    std::ostream answers(&answerBuffer);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    // The run's clock is --now alone: no time server is asked.
    Foundation::NTPDate::SetServer("");
    // Comes before the host and the game are built, so that what they draw is seeded as well. The
    // `release` command takes its base seed from this sequence on first use.
    engine::Random::seed(seed);
    // The wall clock follows the virtual one from the given start.
    engine::Time::setWallClock([start] {
        // Virtual time comes as seconds in a double, hence the cast to the clock's own ticks: 1.5
        // seconds into a run started at 12:00:00 the clock stands at 12:00:01.5.
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(engine::Time::realtimeSinceStartup()));
    });

    engine::Host host;
    engine::HostOptions hostOptions;
    hostOptions.headless = true;
    hostOptions.width = width;
    hostOptions.height = height;
    // An empty text means that the host opened.
    if (const std::string error = host.open(hostOptions); !error.empty()) {
        std::fprintf(stderr, "ruinfield-playtest: %s\n", error.c_str());
        return 1;
    }
    // The host's handlers only note SIGINT and SIGTERM; taken without a restart of the call
    // they interrupt, they also end a wait for the next line on standard input.
    for (int signal : {SIGINT, SIGTERM}) {
        // The action in place is read, loses one flag and is written back, so the handler itself
        // stays.
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        action.sa_flags &= ~SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
    ruinfield::Game game(options);
    engine::Renderer& renderer = game.attach(host);

    ruinfield::playtest::Hooks hooks;
    // This hook and others below hold the game or its renderer by reference; both are declared
    // earlier and so outlive the playtest that gets the hooks.
    hooks.start = [&game] { return game.start(); };
    hooks.screenSize = [&renderer] {
        return engine::Vec2(static_cast<float>(renderer.screenWidth()),
                            static_cast<float>(renderer.screenHeight()));
    };
    // A widget shows where its rectangle's centre is, unless something else is on top there.
    hooks.locate = [](engine::GameObject& o) -> std::optional<engine::Vec2> {
        if (!o.activeInHierarchy()) return std::nullopt;
        engine::Vec2 pixel;
        // Interface objects go through their rectangle, others through the main camera.
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&o.transform())) {
            engine::Vec3 centre(0);
            // A quarter of each corner adds up to the centre, for a turned rectangle too: corners
            // (0,0), (100,0), (100,40) and (0,40) give (50,20).
            for (const auto& c : rect->worldCorners()) centre += c * 0.25f;
            pixel = engine::ui::uiWorldToScreen(centre) * engine::ui::Screen::pixelScale();
        } else if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vec3 p = camera->worldToScreenPoint(o.transform().position());
            // A point behind the camera still projects to some x and y, so depth has to rule it
            // out.
            if (p.z <= 0) return std::nullopt;
            pixel = {p.x, p.y};
        } else {
            return std::nullopt;
        }
        const float w = static_cast<float>(engine::ui::Screen::pixelWidth());
        const float h = static_cast<float>(engine::ui::Screen::pixelHeight());
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > w || pixel.y > h) return std::nullopt;
        const auto hits = engine::ui::EventSystem::raycastAll(pixel);
        // With no hit at all nothing covers the point, and it counts as visible.
        if (!hits.empty()) {
            engine::GameObject* top = hits.front().object.get();
            // What it holds or what holds it (a badge on its button) does not cover it.
            if (top && top != &o && !top->transform().isChildOf(&o.transform()) &&
                !o.transform().isChildOf(&top->transform()))
                return std::nullopt;
        }
        return pixel;
    };
    // Stricter than `locate`, which looks at the centre alone: here each corner must lie on the
    // screen. An object without a rectangle is never whole.
    hooks.whole = [](engine::GameObject& o) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&o.transform());
        if (!rect) return false;
        const float w = static_cast<float>(engine::ui::Screen::pixelWidth());
        const float h = static_cast<float>(engine::ui::Screen::pixelHeight());
        constexpr float kEdge = 0.5f;  // pixels of rounding
        for (const auto& c : rect->worldCorners()) {
            const engine::Vec2 p = engine::ui::uiWorldToScreen(c) * engine::ui::Screen::pixelScale();
            // On a screen 540 wide a corner at 540.4 passes and one at 541 does not.
            if (p.x < -kEdge || p.y < -kEdge || p.x > w + kEdge || p.y > h + kEdge) return false;
        }
        return true;
    };
    hooks.interrupted = [] { return engine::Host::signalled(); };
    hooks.settled = [] {
        UIFramework::UIController* ui = UIFramework::UIController::getInstance();
        engine::GameObject* blocker = ui ? ui->Blocker() : nullptr;
        // No controller or no blocker counts as settled, so a wait does not hang before the
        // interface exists.
        return !blocker || !blocker->activeInHierarchy();
    };
    hooks.textOf = [](engine::GameObject& o) -> std::optional<std::string> {
        auto* text = o.getComponent<engine::ui::Text>();
        // No value means no text is showing; an active text without characters gives an empty
        // string instead.
        if (!text || !text->isActiveAndEnabled()) return std::nullopt;
        return text->text();
    };
    hooks.shot = [&game, &renderer](const std::string& path) -> std::optional<std::string> {
        // A frame is drawn first, so the pixels read back are current. No value returned means
        // success, a string is the error.
        if (!game.runtime().frame(true)) return "the game is in the background: no frame is drawn";
        if (!engine::Renderer::savePng(renderer.readPixels(), path)) return "cannot write " + path;
        return std::nullopt;
    };
    hooks.drawCalls = [&renderer] { return renderer.drawCalls(); };
    hooks.finishDrawing = [&renderer] { renderer.finish(); };
    // The visible texts that do not fit their rectangles as last drawn (after a `shot`); a
    // window parked off the screen shows none. With `none` the command fails unless all fit.
    hooks.commands["overflows"] = {
        false, [](ruinfield::playtest::Playtest&, const std::vector<std::string>& args) -> nlohmann::json {
            // The first argument is the command's own name, so one argument is the plain form and
            // two carry `none`.
            if (args.size() > 2 || (args.size() == 2 && args[1] != "none"))
                return {{"ok", false}, {"error", "overflows takes nothing or none"}};
            const float w = static_cast<float>(engine::ui::Screen::pixelWidth());
            const float h = static_cast<float>(engine::ui::Screen::pixelHeight());
            auto onScreen = [w, h](const engine::ui::RectTransform& rect) {
                // The box starts inside out, so that the first corner sets both ends.
                engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
                for (const auto& c : rect.worldCorners()) {
                    const engine::Vec2 p = engine::ui::uiWorldToScreen(c) * engine::ui::Screen::pixelScale();
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
                // Any overlap will do: 500 to 600 on a screen 540 wide is on it, 540 to 640 is
                // not.
                return hi.x > 0 && hi.y > 0 && lo.x < w && lo.y < h;
            };
            nlohmann::json out = nlohmann::json::array();
            engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
                auto* text = dynamic_cast<engine::ui::Text*>(&c);
                if (!text || !text->isActiveAndEnabled() || text->text().empty() || text->layout().fits)
                    return;
                if (const auto* rect = text->rectTransform(); rect && !onScreen(*rect)) return;
                std::string path = text->gameObject().name();
                // Walks up to the root and puts each name in front, giving a path such as
                // "Window/Button/Label".
                for (const engine::Transform* t = text->transform().parent(); t; t = t->parent())
                    path = t->gameObject().name() + "/" + path;
                out.push_back({{"path", path}, {"text", text->text()}});
            });
            // The failure still carries the list, so the answer shows which texts overflow.
            if (args.size() == 2 && !out.empty())
                return {{"ok", false}, {"error", "texts do not fit their rectangles"}, {"texts", out}};
            return {{"ok", true}, {"texts", out}};
        }};
    hooks.commands["ads"] = {
        true, [](ruinfield::playtest::Playtest&, const std::vector<std::string>& args) -> nlohmann::json {
            static const std::map<std::string, DesktopSdk::Ads> modes = {
                {"succeed", DesktopSdk::Ads::Succeed},
                {"fail", DesktopSdk::Ads::Fail},
                {"none", DesktopSdk::Ads::None}};
            // hold keeps every answer back, past its half second, until release; answer sends
            // the oldest held one and holds the rest.
            if (args.size() == 2 && (args[1] == "hold" || args[1] == "release")) {
                DesktopSdk::holdAnswers(args[1] == "hold");
                return {{"ok", true}};
            }
            if (args.size() == 2 && args[1] == "answer") {
                DesktopSdk::releaseOne();
                return {{"ok", true}};
            }
            // With a wrong number of arguments the lookup is skipped, so args[1] is not read when
            // absent.
            const auto it = args.size() == 2 ? modes.find(args[1]) : modes.end();
            if (it == modes.end())
                return {{"ok", false}, {"error", "ads takes succeed, fail, none, hold, answer or release"}};
            DesktopSdk::setAds(it->second);
            return {{"ok", true}};
        }};
    hooks.state.push_back([](nlohmann::json& s) {
        nlohmann::json calls = nlohmann::json::array();
        for (const auto& c : DesktopSdk::takeCalls()) {
            // Each call becomes one flat array, the method first and its arguments after it.
            nlohmann::json call = nlohmann::json::array({c.method});
            for (const auto& a : c.args) call.push_back(a);
            calls.push_back(std::move(call));
        }
        s["sdk"] = std::move(calls);
    });
    // Has to come before the hooks are moved into the playtest on the next line.
    ruinfield::playtest::addGameHooks(hooks);
    ruinfield::playtest::Playtest playtest(game.runtime(), std::move(hooks));
    const bool ok = playtest.run(*in, answers, script != "-");
    // The end of the script quits the game in the ordinary way.
    game.runtime().app().notifyQuit();
    // The quit above runs for a failed script as well; only the exit status differs.
    return ok ? 0 : 1;
}
