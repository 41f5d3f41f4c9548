#include "SkillShare.h"

#include "GameHooks.h"

#include "engine/core/Random.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/scene/Runtime.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/SkillMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/GameCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ruinfield::playtest {

namespace {

using nlohmann::json;

// Fragments of the landmark, and those of them that report moving, as the stage building counts.
struct Count {
    int total = 0;
    int dynamic = 0;
    float top = 0;  // height of the highest fragment's centre
};

Count countFragments() {
    Count c;
    engine::Runtime::get().world().forEachLive([&](engine::Component& comp) {
        auto* body = dynamic_cast<engine::FracturedBody*>(&comp);
        if (!body || !body->isActiveAndEnabled()) return;
        for (const engine::Fragment* f : body->fragments()) {
            ++c.total;
            if (!f) continue;
            if (f->state() == engine::FragmentState::Dynamic) ++c.dynamic;
            c.top = std::max(c.top, f->position().y);
        }
    });
    return c;
}

json fail(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

// Runs a command; the error text on failure, empty on success.
std::string run(Playtest& playtest, const std::string& line) {
    json a = playtest.execute(line);
    if (a.value("ok", false)) return {};
    return line + ": " + a.value("error", std::string("failed"));
}

// Each release draws from a seed of its own, made from the run's seed and the skill, so that the
// random draws of one skill do not hang on which skills the script released before it. The rest
// of the game carries over (the pooled objects, the order of the bodies in the physics world), so
// a skill released alone can bring down a little more or less than after the others.
std::uint64_t releaseSeed() {
    static const auto first = static_cast<std::uint64_t>(engine::Random::range(0, 1 << 30));
    return first;
}

}  // namespace

json release(Playtest& playtest, const std::vector<std::string>& args) {
    int type = 0;
    double low = 0, high = 0;
    int mostAllowed = 0;
    const bool bounded = args.size() == 4 || args.size() == 5;
    try {
        if (args.size() != 2 && !bounded) throw std::invalid_argument("arguments");
        type = std::stoi(args[1]);
        if (bounded) {
            low = std::stod(args[2]);
            high = std::stod(args[3]);
        }
        if (args.size() == 5) mostAllowed = std::stoi(args[4]);
    } catch (const std::exception&) {
        return fail(
            "release takes a skill type, and optionally the lowest and highest share and the most loose in a "
            "frame");
    }
    const auto skill = static_cast<Ruinfield::SkillType>(type);
    const Ruinfield::SkillConfig* row = Ruinfield::SkillMgr::Instance().GetSkillConfig(skill);
    if (!row) return fail(fmt::format("no skill row of type {}", type));
    // Its button would not fire it either.
    if (row->needUnlock && !Ruinfield::PlayerMgr::Instance().IsSkillUnlock(skill))
        return fail(fmt::format("skill {} is locked", type));

    releaseSeed();  // taken before the first stage is played
    auto& stage = Ruinfield::GameCtrl::Instance();
    if (!stage.InGaming()) {
        // What greets the player opens a moment after the lobby; the back key declines it.
        for (const char* line : {"until UIMainPage 60", "wait 2"})
            if (std::string e = run(playtest, line); !e.empty()) return fail(e);
        for (int i = 0; i < 10 && !openWindows().empty(); ++i)
            if (std::string e = run(playtest, "back"); !e.empty()) return fail(e);
        for (const char* line : {"until UIMainPage 10", "tap UIMainPage._playBtn", "until playing 60"})
            if (std::string e = run(playtest, line); !e.empty()) return fail(e);
    }
    const Count before = countFragments();
    if (before.total == 0) return fail("the stage has no landmark");
    if (before.dynamic > 0) return fail(fmt::format("{} fragments are loose already", before.dynamic));
    const Ruinfield::SceneConfig* scene = Ruinfield::PlayerMgr::Instance().CurrentSceneConfig();
    const double target = scene && scene->targetPercent > 0 ? scene->targetPercent : 1.0;

    engine::Random::seed(releaseSeed() * 31 + static_cast<std::uint64_t>(type));
    Ruinfield::SkillTrigger::Instance().TriggerSkill(skill);
    // The skill's stay, and two seconds for what it set moving to come apart.
    const double seconds = std::max(row->stayTime, 1) + 2.0;
    const int frames = static_cast<int>(std::ceil(seconds / Playtest::kFrameSeconds));
    int last = 0, mostInFrame = 0;
    bool won = false;
    for (int i = 0; i < frames; ++i) {
        if (std::string e = run(playtest, fmt::format("wait {}", Playtest::kFrameSeconds)); !e.empty())
            return fail(e);
        // A win collapses the whole landmark: what comes down after it is not the skill's.
        if (won) continue;
        const int now = countFragments().dynamic;
        mostInFrame = std::max(mostInFrame, now - last);
        last = now;
        won = !stage.InGaming() && stage.CurrentProcess().Value() >= 1;
    }
    const double share = std::round(double(last) / before.total / target * 1000) / 1000;
    const std::string city = scene ? scene->sceneName : std::string();
    json answer = {{"ok", true},
                   {"stage", Ruinfield::PlayerMgr::Instance().CurrentStageNum()},
                   {"scene", city},
                   {"skill", type},
                   {"share", share},
                   {"loose", last},
                   {"fragments", before.total},
                   {"top", std::round(double(before.top) * 10) / 10},
                   {"mostInFrame", mostInFrame},
                   {"seconds", seconds},
                   {"won", won}};
    // Back to the lobby, so that the next release meets a whole landmark again. A skill that won
    // the stage ends it through the result window, which the back key claims.
    if (stage.InGaming()) {
        stage.GameReturnToMainPage();
    } else if (std::string e = run(playtest, "until UIGameResultWindow 30");
               !e.empty() || !run(playtest, "back").empty()) {
        return fail(e.empty() ? "the result window did not take the back key" : e);
    }
    for (int i = 0; i < 120 && currentPage() != "UIMainPage"; ++i) {
        if (windowOpen("UIRandomBoxWindow") && !run(playtest, "back").empty())
            return fail("the random box did not take the back key");
        if (std::string e = run(playtest, "wait 0.5"); !e.empty()) return fail(e);
    }
    if (std::string e = run(playtest, "until UIMainPage 60"); !e.empty()) return fail(e);
    if (bounded && (share < low || share > high)) {
        answer["ok"] = false;
        answer["error"] =
            fmt::format("skill {} brought down {} of the target, outside {} to {}", type, share, low, high);
    } else if (mostAllowed > 0 && mostInFrame > mostAllowed) {
        answer["ok"] = false;
        answer["error"] = fmt::format("skill {} knocked {} loose in one frame, more than {}", type,
                                      mostInFrame, mostAllowed);
    }
    return answer;
}

}  // namespace ruinfield::playtest
