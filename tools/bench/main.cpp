// ruinfield-bench: prints one JSON object of how fast the game is, each comparison made in this run.
//
//   collapse_ratio_2000, collapse_ratio_4000  p99 physics step of stock Bullet over ours, for the same
//                                             tower let go at once for five seconds
//   collapse_growth                           our p99 at 8,000 fragments over that at 2,000
//   standing_ratio                            a step of the standing, turning tower of 4,000 over our
//                                             median collapse step
//   collapse_spike_2000                       our p99 step over our median step while the tower of
//                                             2,000 is let go (the let-go step included)
//   frame_ms_p99, draw_calls                  the heaviest stage played with every skill, drawn at
//                                             540 x 960 (draw calls: the most of any frame)
//   frame_ms_p99_1080x2340                    the same at 1080 x 2340, of the three heaviest
//   start_ms                                  process start to the lobby's first playable frame
//   stage_load_ms                             the slowest stage, from the tap on play to its first
//                                             playable frame
//   peak_mb                                   the largest resident size of any game run
//   save_ms                                   p99 of 50 saves of a veteran's record on the main
//                                             thread (also with --skip-game)
//
//   ruinfield-bench [--steps N] [--skip-game] [--playtest PATH]
// The game figures come from runs of ruinfield-playtest (beside this program by default).
#include "CollapseBench.h"
#include "SaveBench.h"

#include "engine/core/Log.h"
#include "engine/destruction/BuildingPlan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace ruinfield::bench;
using Clock = std::chrono::steady_clock;

namespace {

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double round2(double v) {
    return std::round(v * 100) / 100;
}

// One run of the playtest: each answer with the wall time it arrived, from the process's start.
struct Answer {
    nlohmann::json json;
    double atMs = 0;
};

std::vector<Answer> runScript(const std::string& playtest, const std::string& script,
                              const std::string& size = "540x960") {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("ruinfield-bench-{}.play", ::getpid());
    std::ofstream(file) << script;
    const std::string cmd = fmt::format("'{}' --size {} '{}' 2>/dev/null", playtest, size, file.string());
    std::vector<Answer> out;
    const auto t0 = Clock::now();
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return out;
    std::string line;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (line.empty() || line.back() != '\n') continue;
        const double at = msBetween(t0, Clock::now());
        auto j = nlohmann::json::parse(line, nullptr, false);
        line.clear();
        if (!j.is_discarded()) out.push_back({std::move(j), at});
    }
    ::pclose(pipe);
    std::filesystem::remove(file);
    return out;
}

bool allOk(const std::vector<Answer>& answers, std::size_t expected) {
    if (answers.size() != expected) return false;
    for (const Answer& a : answers)
        if (!a.json.value("ok", false)) return false;
    return true;
}

struct GameFigures {
    double startMs = 0, stageLoadMs = 0, frameMsP99 = 0, frameMsP99Tall = 0, peakMb = 0;
    int drawCalls = 0;
    std::string heaviest, slowest;
    bool ok = true;
};

// Every stage whose scene is in the content, entered from the lobby and played with every skill.
GameFigures measureGame(const std::string& playtest, const std::string& content) {
    GameFigures g;
    std::ifstream in(std::filesystem::path(content) / "JsonData/StageConfig.json");
    const auto stages = nlohmann::json::parse(in, nullptr, false);
    if (!stages.is_array()) {
        g.ok = false;
        return g;
    }
    std::vector<std::string> seen;
    struct Played {
        double p99;
        std::string scene, script;
    };
    std::vector<Played> played;
    bool first = true;
    for (const auto& row : stages) {
        const std::string scene = row.value("sceneName", "");
        const int id = row.value("id", 0);
        if (scene.empty() || std::find(seen.begin(), seen.end(), scene) != seen.end()) continue;
        if (!std::filesystem::exists(std::filesystem::path(content) / "Scenes" / (scene + ".json"))) continue;
        seen.push_back(scene);
        // Past the tutorial, with every skill ready and fuel for the whole run.
        const std::string script = fmt::format(
            "player {{\"currentStageNum\": {}, \"oilLv\": 40, \"hadGuideIds\": [{{\"guideType\": 101, "
            "\"isComplete\": true}}, {{\"guideType\": 102, \"isComplete\": true}}, {{\"guideType\": 103, "
            "\"isComplete\": true}}], \"skills\": [{{\"typeId\": 1, \"state\": 1}}, {{\"typeId\": 2, "
            "\"state\": 1}}, {{\"typeId\": 3, \"state\": 1}}, {{\"typeId\": 4, \"state\": 1}}, {{\"typeId\": "
            "5, "
            "\"state\": 1}}, {{\"typeId\": 6, \"state\": 1}}, {{\"typeId\": 7, \"state\": 1}}]}}\n"
            "until UIMainPage 60\n"
            "wait 2\n"
            "tap UIMainPage._playBtn\n"
            "until playing 60\n"
            "draw on\n"
            "play 20\n"
            "draw off\n",
            id);
        const auto answers = runScript(playtest, script);
        rusage children{};
        ::getrusage(RUSAGE_CHILDREN, &children);
        g.peakMb = double(children.ru_maxrss) / 1024.0;
        if (!allOk(answers, 8)) {
            fmt::print(stderr, "ruinfield-bench: the run of {} failed\n", scene);
            g.ok = false;
            continue;
        }
        if (first) g.startMs = answers[1].atMs;
        first = false;
        const double load = answers[4].atMs - answers[3].atMs;
        if (load > g.stageLoadMs) {
            g.stageLoadMs = load;
            g.slowest = scene;
        }
        const auto& draw = answers[7].json;
        const double p99 = draw.value("frameMsP99", 0.0);
        played.push_back({p99, scene, script});
        if (p99 > g.frameMsP99) {
            g.frameMsP99 = p99;
            g.heaviest = scene;
        }
        g.drawCalls = std::max(g.drawCalls, draw.value("drawCallsMax", 0));
        fmt::print(stderr, "{}: load {:.0f} ms, frame p99 {:.1f} ms, median {:.1f} ms, draw calls {}\n",
                   scene, load, p99, draw.value("frameMsMedian", 0.0), draw.value("drawCallsMax", 0));
    }
    // A phone's full size costs five times the pixels: the three heaviest stages only.
    std::sort(played.begin(), played.end(), [](const Played& a, const Played& b) { return a.p99 > b.p99; });
    played.resize(std::min<std::size_t>(played.size(), 3));
    for (const auto& [small, scene, script] : played) {
        const auto answers = runScript(playtest, script, "1080x2340");
        if (!allOk(answers, 8)) {
            fmt::print(stderr, "ruinfield-bench: the run of {} at 1080x2340 failed\n", scene);
            g.ok = false;
            continue;
        }
        const auto& draw = answers[7].json;
        g.frameMsP99Tall = std::max(g.frameMsP99Tall, draw.value("frameMsP99", 0.0));
        fmt::print(stderr, "{} at 1080x2340: frame p99 {:.1f} ms, median {:.1f} ms (p99 {:.1f} at 540x960)\n",
                   scene, draw.value("frameMsP99", 0.0), draw.value("frameMsMedian", 0.0), small);
    }
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    int steps = 300;  // five seconds at 60 Hz
    bool game = true;
    std::string playtest = (std::filesystem::path(argv[0]).parent_path() / "ruinfield-playtest").string();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--steps") && i + 1 < argc)
            steps = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--skip-game"))
            game = false;
        else if (!std::strcmp(argv[i], "--playtest") && i + 1 < argc)
            playtest = argv[++i];
        else {
            fmt::print(stderr, "usage: ruinfield-bench [--steps N] [--skip-game] [--playtest PATH]\n");
            return 2;
        }
    }
    engine::Log::setListener([](engine::LogLevel, std::string_view) {});

    nlohmann::ordered_json out;
    double ours2000 = 0, ours8000 = 0;
    for (const int n : {2000, 4000}) {
        auto plan = towerOf(n);
        const StepTimes stock = stockCollapse(*plan, steps);
        const OurCollapse ours = ourCollapse(plan, steps, RUINFIELD_CONTENT);
        const double p99 = ours.collapse.percentile(0.99);
        fmt::print(stderr,
                   "{} fragments: stock p99 {:.2f} ms, ours p99 {:.2f} ms (median {:.2f}), piled {}\n",
                   plan->fragments().size(), stock.percentile(0.99), p99, ours.collapse.median(), ours.piled);
        out[fmt::format("collapse_ratio_{}", n)] = round2(stock.percentile(0.99) / p99);
        if (n == 2000) {
            ours2000 = p99;
            out["collapse_spike_2000"] = round2(p99 / ours.collapse.median());
        }
        if (n == 4000)
            out["standing_ratio"] = std::round(ours.standingMs / ours.collapse.median() * 10000) / 10000;
    }
    {
        const OurCollapse ours = ourCollapse(towerOf(8000), steps, RUINFIELD_CONTENT);
        ours8000 = ours.collapse.percentile(0.99);
        fmt::print(stderr, "8000 fragments: ours p99 {:.2f} ms\n", ours8000);
    }
    out["collapse_growth"] = round2(ours8000 / ours2000);
    // Keys in the order they are listed above.
    nlohmann::ordered_json ordered;
    for (const char* k : {"collapse_ratio_2000", "collapse_ratio_4000", "collapse_growth", "standing_ratio",
                          "collapse_spike_2000"})
        ordered[k] = out[k];
    if (game) {
        const GameFigures g = measureGame(playtest, RUINFIELD_CONTENT);
        ordered["frame_ms_p99"] = round2(g.frameMsP99);
        ordered["frame_ms_p99_1080x2340"] = round2(g.frameMsP99Tall);
        ordered["draw_calls"] = g.drawCalls;
        ordered["start_ms"] = std::round(g.startMs);
        ordered["stage_load_ms"] = std::round(g.stageLoadMs);
        ordered["peak_mb"] = std::round(g.peakMb);
        fmt::print(stderr, "heaviest stage {}, slowest to load {}\n", g.heaviest, g.slowest);
        if (!g.ok) {
            ordered["save_ms"] = round2(saveP99Ms(50));
            fmt::print("{}\n", ordered.dump());
            return 1;
        }
    }
    const double save = saveP99Ms(50);
    ordered["save_ms"] = round2(save);
    fmt::print("{}\n", ordered.dump());
    return save < 0 ? 1 : 0;
}
