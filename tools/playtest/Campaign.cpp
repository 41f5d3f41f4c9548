#include "Campaign.h"

#include "GameHooks.h"

#include "engine/core/Time.h"
#include "foundation/Long2.h"
#include "game/config/BuildingMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruinfield::playtest {

namespace {

using nlohmann::json;
using Ruinfield::PlayerMgr;

double valueOf(const Foundation::Long2& v) {
    return static_cast<double>(v.x) * std::pow(10.0, static_cast<double>(v.y));
}

double money() {
    return valueOf(PlayerMgr::Instance().Money());
}

// The three upgrades: the lobby button's class and the level the player has.
struct Upgrade {
    Ruinfield::UpItemType type;
    const char* button;
    int (PlayerMgr::*level)() const;
};
constexpr Upgrade kUpgrades[] = {
    {Ruinfield::UpItemType::Power, "UIMainPageUpItem_Power", &PlayerMgr::PowerLv},
    {Ruinfield::UpItemType::Interval, "UIMainPageUpItem_Interval", &PlayerMgr::IntervalLv},
    {Ruinfield::UpItemType::Oil, "UIMainPageUpItem_Oil", &PlayerMgr::OilLv},
};

class Player {
public:
    explicit Player(Playtest& playtest) : playtest_(playtest) {}

    // Runs one playtest command; false, with the reason kept, when it fails.
    bool run(const std::string& line, json* answer = nullptr) {
        json a = playtest_.execute(line);
        if (!a.value("ok", false)) {
            error = line + ": " + a.value("error", std::string("failed"));
            return false;
        }
        if (answer) *answer = std::move(a);
        return true;
    }

    // Waits for the bare lobby, dismissing what opens over it with the back key, which declines.
    bool toLobby() {
        if (!run("until UIMainPage 60")) return false;
        // What greets a returning player opens a moment after the page.
        if (!run("wait 2")) return false;
        for (int i = 0; i < 10 && !openWindows().empty(); ++i)
            if (!run("back") || !run("until UIMainPage 10")) return false;
        if (openWindows().empty()) return true;
        error = "the lobby kept a window open: " + openWindows().dump();
        return false;
    }

    // Starts the next stage from the lobby; what opens over it on the way is dismissed first.
    bool play() {
        for (int i = 0; i < 5; ++i) {
            if (!toLobby()) return false;
            if (run("tap UIMainPage._playBtn")) return true;
        }
        return false;
    }

    // Buys the cheapest level it can pay for, again and again (at most `most` levels). Returns
    // the money spent.
    std::optional<double> upgrade(int most = 1 << 30) {
        const auto& tables = Ruinfield::UpItemConfigMgr::Instance();
        auto& pm = PlayerMgr::Instance();
        double spent = 0;
        for (int bought = 0; bought < most; ++bought) {
            const Upgrade* best = nullptr;
            double bestPrice = 0;
            for (const Upgrade& u : kUpgrades) {
                const int lv = (pm.*u.level)();
                if (lv >= tables.MaxLv(u.type)) continue;
                const auto* row = tables.GetConfigByLv(u.type, lv);
                if (!row || row->coinType != Ruinfield::CoinType::money) continue;
                const double price = valueOf(Foundation::Long2(std::string_view(row->price)));
                if (price > money() || (best && price >= bestPrice)) continue;
                best = &u;
                bestPrice = price;
            }
            if (!best) return spent;
            const int before = (pm.*best->level)();
            const double moneyBefore = money();
            if (!run(fmt::format("tap {}._selfBtn", best->button)) || !run("wait 0.5")) return std::nullopt;
            if ((pm.*best->level)() != before + 1) {
                error = fmt::format("{} did not rise from level {}", best->button, before);
                return std::nullopt;
            }
            spent += moneyBefore - money();
        }
        return spent;
    }

    // Buys the cheapest upgrade level it can pay for, once. Returns the money spent.
    std::optional<double> upgradeOnce() { return upgrade(1); }
    std::optional<double> upgradeAll() { return upgrade(); }

    // Unlocks in the arsenal, with money, the cheapest locked skill it can pay for, again and
    // again. Returns the money spent.
    std::optional<double> unlockSkills() {
        auto& pm = PlayerMgr::Instance();
        const auto& rows = Ruinfield::SkillMgr::Instance().ConfigList();
        double spent = 0;
        bool open = false;
        for (;;) {
            int cell = -1;
            double cheapest = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Ruinfield::SkillConfig& row = rows[i];
                if (row.needPurchase || pm.IsSkillUnlock(row.type)) continue;
                const double price = valueOf(Foundation::Long2(std::string_view(row.unlockCost)));
                if (cell >= 0 && price >= cheapest) continue;
                cell = static_cast<int>(i);
                cheapest = price;
            }
            if (cell < 0 || cheapest > money()) break;
            if (!open &&
                (!run("tap UIMainPage._weaponBtn") || !run("until UIWeaponWindow 10") || !run("wait 1")))
                return std::nullopt;
            open = true;
            const Ruinfield::SkillType type = rows[std::size_t(cell)].type;
            const double moneyBefore = money();
            // The celebration opens over the arsenal, and the cell's unlock effect plays under
            // the arsenal's mask once it has closed.
            if (!run(fmt::format("tap UISkillItem[{}]._selfBtn", cell)) ||
                !run("tap UIWeaponWindow._buySkillBtn") || !run("until UIUnlockSkillWindow 5") ||
                !run("wait 4") || !run("until UIWeaponWindow 10") || !run("wait 2"))
                return std::nullopt;
            if (!pm.IsSkillUnlock(type)) {
                error = fmt::format("skill {} was not unlocked", static_cast<int>(type));
                return std::nullopt;
            }
            spent += moneyBefore - money();
            skillsBought.push_back(static_cast<int>(type));
        }
        // The back key closes only the window opened last, which the celebration was: the
        // window's own button closes it. The lobby's widgets slide back in.
        if (open && (!run("tap UIWeaponWindow._backBtn") || !run("wait 1.5") || !toLobby()))
            return std::nullopt;
        return spent;
    }

    // Puts every building piece into the city buildings; the money their completion pays is
    // added to `earned` and the finished ones to `finished`.
    bool build(double& earned, json& finished) {
        auto& pm = PlayerMgr::Instance();
        const int current = pm.GetCurrentBuildingId();
        if (pm.BuildingPieceCount() <= 0 || pm.IsBuildingComplete(current)) return true;
        const auto& buildings = Ruinfield::BuildingMgr::Instance();
        std::vector<int> complete;
        for (int id = 1; buildings.GetBuildingConfig(id); ++id)
            if (pm.IsBuildingComplete(id)) complete.push_back(id);
        const double moneyBefore = money();
        if (!run("tap UIMainPage._buildBtn") || !run("until UIBuildingPage 30") || !run("wait 1"))
            return false;
        for (int idle = 0; pm.BuildingPieceCount() > 0 && idle < 3;) {
            if (windowOpen("UIBuidlCompleteWindow")) {
                // The reward's coins land, and the next building drops its blocks in.
                if (!run("wait 2") || !run("tap UIBuidlCompleteWindow._confirmBtn") || !run("wait 6"))
                    return false;
                continue;
            }
            const int before = pm.BuildingPieceCount();
            if (!run("down UIBuildingPage._buildBtn") || !run("wait 2") || !run("up")) return false;
            idle = pm.BuildingPieceCount() < before ? 0 : idle + 1;
        }
        if (windowOpen("UIBuidlCompleteWindow") &&
            (!run("wait 2") || !run("tap UIBuidlCompleteWindow._confirmBtn") || !run("wait 6")))
            return false;
        for (int id = 1; buildings.GetBuildingConfig(id); ++id)
            if (pm.IsBuildingComplete(id) &&
                std::find(complete.begin(), complete.end(), id) == complete.end())
                finished[std::to_string(id)] = pm.CurrentStageNum() - 1;
        if (!run("tap UIBuildingPage._backBtn") || !run("until UIMainPage 30")) return false;
        earned += money() - moneyBefore;
        return true;
    }

    // After the stage's end: declines the fuel-out offer, claims the result as it is, collects
    // a full box without its prize, and comes back to the lobby.
    bool finishStage(bool won) {
        if (!won && (!run("until UIUseBoomWindow 20") || !run("wait 1") || !run("back"))) return false;
        if (!run("until UIGameResultWindow 40") || !run("wait 3.5") || !run("back")) return false;
        for (int i = 0; i < 120; ++i) {
            const std::string page = currentPage();
            if (page == "UIMainPage") return true;
            if (windowOpen("UIRandomBoxWindow")) {
                if (!run("until UIRandomBoxWindow 10") || !run("wait 3.5") || !run("back")) return false;
                continue;
            }
            if (!run("wait 0.5")) return false;
        }
        error = "the lobby did not come back after the stage";
        return false;
    }

    std::string error;
    // The skills unlocked since the last won stage, by type.
    std::vector<int> skillsBought;

private:
    Playtest& playtest_;
};

json failWith(const std::string& error, json stages) {
    return {{"ok", false}, {"error", error}, {"stages", std::move(stages)}};
}

}  // namespace

json campaign(Playtest& playtest, const std::vector<std::string>& args) {
    int stages = 0, maxTries = 3;
    try {
        if (args.size() < 2 || args.size() > 3) throw std::invalid_argument("count");
        stages = std::stoi(args[1]);
        if (args.size() == 3) maxTries = std::stoi(args[2]);
    } catch (const std::exception&) {
        stages = 0;
    }
    if (stages <= 0 || maxTries <= 0)
        return {{"ok", false}, {"error", "campaign takes stages and tries above 0"}};

    Player player(playtest);
    auto& pm = PlayerMgr::Instance();
    auto& stage = Ruinfield::GameCtrl::Instance();
    json rows = json::array();
    json finished = json::object();
    int won = 0, tries = 0;
    double earned = 0, spent = 0;
    // In the lobby: spends what there is and builds, ready for the next stage.
    const auto lobby = [&] {
        if (!player.toLobby()) return false;
        // One level of the cheapest upgrade first, then the skills it can pay for, then levels
        // again with what is left.
        for (auto buy : {&Player::upgradeOnce, &Player::unlockSkills, &Player::upgradeAll}) {
            const auto paid = (player.*buy)();
            if (!paid) return false;
            spent += *paid;
        }
        return player.build(earned, finished);
    };
    if (!stage.InGaming() && !lobby()) return failWith(player.error, rows);
    while (won < stages) {
        if (!stage.InGaming() && !player.play()) return failWith(player.error, rows);
        if (!player.run("until playing 60")) return failWith(player.error, rows);
        const int number = pm.CurrentStageNum();
        const Ruinfield::StageConfig* row = pm.CurrentStageConfig();
        const double moneyBefore = money();
        // Seconds in play: game time, which a pause of the tutorial stops, and the fuel burnt
        // before this command took over.
        const double start = engine::Time::time() -
                             (1.0 - stage.RestOilValue().Value()) * static_cast<double>(stage.GameTime());
        json answer;
        if (!player.run("play 300", &answer)) return failWith(player.error, rows);
        const double seconds = std::round((engine::Time::time() - start) * 10.0) / 10.0;
        const std::string result = answer.value("result", std::string());
        if (result != "won" && result != "fuel out")
            return failWith(fmt::format("stage {} ended in play with: {}", number, result), rows);
        ++tries;
        if (!player.finishStage(result == "won")) return failWith(player.error, rows);
        earned += money() - moneyBefore;
        if (result != "won" && tries >= maxTries)
            return failWith(fmt::format("stage {} was lost {} times", number, tries), rows);
        if (!lobby()) return failWith(player.error, rows);
        if (result != "won") continue;
        std::string city = row ? row->sceneName : "";
        if (city.starts_with("Stage_")) city.erase(0, 6);
        rows.push_back({{"stage", number},
                        {"id", row ? row->id : 0},
                        {"city", city},
                        {"tries", tries},
                        {"seconds", seconds},
                        {"earned", std::round(earned)},
                        {"spent", std::round(spent)},
                        {"power", pm.PowerLv()},
                        {"interval", pm.IntervalLv()},
                        {"oil", pm.OilLv()},
                        {"skillsBought", std::exchange(player.skillsBought, {})},
                        {"pieces", pm.BuildingPieceCount()}});
        ++won;
        tries = 0;
        earned = spent = 0;
    }
    return {{"ok", true}, {"stages", std::move(rows)}, {"buildingsFinished", std::move(finished)}};
}

}  // namespace ruinfield::playtest
