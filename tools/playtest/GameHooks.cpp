/*
 * Fills a Hooks record with the callbacks through which the playtest driver sees and steers the
 * game: setup commands that patch records and tables, named conditions and points, a simple aiming
 * player, checks for a random run, and what goes into the state. The callbacks keep no pointers to
 * game objects; each call searches the live world or asks the singletons again. What must outlast
 * a call, such as patches, the aim's cursor and the sounds heard, sits in shared pointers that the
 * lambdas hold. `hooks.locate` is copied while the hooks are added, so it must be set before that.
 */
#include "GameHooks.h"

#include "Campaign.h"
#include "SkillShare.h"

#include "app/lib/GameLauncher.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Screen.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/Long2.h"
#include "foundation/ResourceManager.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/RewardItem.h"
#include "platform/TableReader.h"
#include "screens/stage/UISkillPanelSkillItem.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"
#include "ui/UIWindow.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruinfield::playtest {

namespace {

using nlohmann::json;

// Counts what does not fit, without logging it as a game error.
class PatchContext final : public engine::FieldContext {
public:
    // The count goes on for each message, while the text kept is that of the first one, with the
    // place in the record where it arose. A caller tells success by `errors` being 0.
    void error(std::string_view message) override {
        ++errors;
        if (first.empty()) first = place() + ": " + std::string(message);
    }
    std::string first;
};

// A command that takes a JSON object of a record's fields, checks them on a scratch record and
// lays them over the record each time the game reads it (`onRead`).
template <class Record>
void addRecordPatch(Hooks& hooks, const std::string& command, std::function<void(Record&)>& onRead) {
    // Shared by the command, which adds fields to it, and by `onRead`, which lays them over each
    // record; both lambdas keep it alive.
    auto patch = std::make_shared<json>(json::object());
    // The `true` marks a setup command: it runs without starting the game, so the fields are in
    // place before the first read.
    hooks.commands[command] = {true,
                               [patch, command](Playtest&, const std::vector<std::string>& args) -> json {
                                   std::string text;
                                   // The driver splits a line at white space, so the JSON arrives
                                   // in pieces. They are joined with single spaces, which shortens
                                   // a longer run of spaces inside a string value to one.
                                   for (std::size_t i = 1; i < args.size(); ++i)
                                       text += (i > 1 ? " " : "") + args[i];
                                   // With exceptions off, broken text gives a discarded value,
                                   // which is not an object either, so one test refuses both.
                                   json fields = json::parse(text, nullptr, false);
                                   if (!fields.is_object())
                                       return {{"ok", false}, {"error", command + " takes a JSON object"}};
                                   // The fields are tried on a throwaway record first. One bad
                                   // field refuses the whole command, and the patch stays as it
                                   // was.
                                   Record scratch;
                                   PatchContext ctx;
                                   engine::Codec<Record>::get().read(fields, &scratch, ctx);
                                   if (ctx.errors > 0) return {{"ok", false}, {"error", ctx.first}};
                                   // Fields add up over several commands, and a later value
                                   // replaces an earlier one whole: {"a":1,"b":2} and then {"b":3}
                                   // leaves a at 1 and b at 3.
                                   for (auto it = fields.begin(); it != fields.end(); ++it)
                                       (*patch)[it.key()] = it.value();
                                   return {{"ok", true}};
                               }};
    onRead = [patch](Record& record) {
        // Without a command given, the record passes through as the game read it.
        if (patch->empty()) return;
        PatchContext ctx;
        ctx.ignoreUnknownFields = true;
        engine::Codec<Record>::get().read(*patch, &record, ctx);
    };
}

// Collected afresh at each call; the bodies belong to the world, so the list is for use at once
// and not for keeping.
std::vector<engine::FracturedBody*> buildings() {
    std::vector<engine::FracturedBody*> out;
    engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
        if (auto* b = dynamic_cast<engine::FracturedBody*>(&c); b && b->isActiveAndEnabled())
            out.push_back(b);
    });
    return out;
}

// Matches derived classes too, since it goes by dynamic_cast and not by the class name.
template <class T>
std::vector<T*> live() {
    std::vector<T*> out;
    engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
        if (auto* t = dynamic_cast<T*>(&c); t && t->isActiveAndEnabled()) out.push_back(t);
    });
    return out;
}

// Where a world point shows, when it is on the screen in front of the camera and no UI covers it.
std::optional<engine::Vec2> onScreen(engine::Vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec3 p = camera->worldToScreenPoint(world);
    const float w = static_cast<float>(engine::ui::Screen::pixelWidth());
    const float h = static_cast<float>(engine::ui::Screen::pixelHeight());
    // A point behind the camera has z at or below 0 but may still project to an x and y within the
    // screen, so z is tested as well.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > w || p.y > h) return std::nullopt;
    const engine::Vec2 at(p.x, p.y);
    // Whatever the UI raycast hits would take the tap in place of the scene.
    if (!engine::ui::EventSystem::raycastAll(at).empty()) return std::nullopt;
    return at;
}

// The middle of the nearest whole crate that shows on the screen.
std::optional<engine::Vec2> nearestCrate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec3 eye = camera->transform().position();
    std::optional<engine::Vec2> best;
    float bestDistance = 0;
    for (Ruinfield::RewardItem* crate : live<Ruinfield::RewardItem>()) {
        if (!crate->Alive()) continue;
        // The crate's position is raised by 0.9 to reach its middle; the distance is measured to
        // that same point.
        const engine::Vec3 middle = crate->transform().position() + engine::Vec3(0, 0.9f, 0);
        const float d = glm::length(middle - eye);
        // The cheap distance test comes before the projection and the UI raycast. `bestDistance`
        // means something only once `best` is set, and of two crates equally far the first one
        // found stays.
        if (best && d >= bestDistance) continue;
        if (const auto at = onScreen(middle)) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

Ruinfield::RewardFlyer* flyingFlyer() {
    for (Ruinfield::RewardFlyer* flyer : live<Ruinfield::RewardFlyer>())
        if (flyer->Alive()) return flyer;
    return nullptr;
}

// Where to tap so that a shot meets the flyer: ahead of it by the way it flies while the shot
// is under way, but no further than its front, so that the aim still lands on it.
std::optional<engine::Vec2> flyerLead() {
    Ruinfield::RewardFlyer* flyer = flyingFlyer();
    if (!flyer) return std::nullopt;
    const engine::Vec3 at = flyer->transform().position();
    // The speed used when the constants are not loaded or have no row for the normal attack.
    float bulletSpeed = 40;
    if (Ruinfield::ConstantMgr::Config)
        if (const auto* row = Ruinfield::AttackPropertiesMgr::Instance().GetAttackProperties(
                Ruinfield::ConstantMgr::Config->normalAttackId))
            bulletSpeed = row->speed;
    // The divisor is held at 1 or more, so a row with speed 0 cannot divide by zero.
    const float flight =
        glm::length(at - Ruinfield::GameCtrl::Instance().ShootPos()) / std::max(bulletSpeed, 1.0f);
    // Without a sphere collider the front is 0, which caps the lead at 0 and aims at the flyer's
    // position itself.
    const auto* body = flyer->getComponent<engine::SphereCollider>();
    const float front = body ? 0.85f * body->radius() * flyer->transform().localScale().x : 0.0f;
    // For example, a flyer 80 away and a shot at speed 40 give a flight of 2. At a flyer speed of
    // 3 that is a way of 6, but a radius of 2 at scale 1 puts the front at 1.7, so the lead is
    // 1.7.
    const float lead = std::min(flyer->Config().speed * flight, front);
    return onScreen(at + flyer->MoveDir() * lead);
}

}  // namespace

// Works in two passes: the current page's windows in the order of its type list, then live popups
// that the page did not name. `listed` keeps a popup found by both from showing twice.
json openWindows() {
    json out = json::array();
    auto* ui = UIFramework::UIController::getInstance();
    std::vector<const engine::Component*> listed;
    // Before the UI controller or a page exists, this pass is skipped and popups alone can be
    // reported.
    if (UIFramework::UIPage* page = ui ? ui->CurrentPage() : nullptr) {
        for (const auto& type : page->WindowTypeList()) {
            UIFramework::UIWindow* w = page->GetWindowByType(type);
            // A closed window stays parked, still active, for a while: it is not open.
            if (!w || !w->IsActive || !w->gameObject().activeInHierarchy()) continue;
            out.push_back(std::string(w->typeName()));
            listed.push_back(w);
        }
    }
    engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
        auto* popup = dynamic_cast<UIFramework::UIPopup*>(&c);
        // Popups must pass the same three tests as windows, so a parked one is left out here too.
        if (!popup || !popup->IsActive || !popup->gameObject().activeInHierarchy()) return;
        if (std::find(listed.begin(), listed.end(), popup) == listed.end())
            out.push_back(std::string(popup->typeName()));
    });
    return out;
}

// Compares the exact class name; a base class name does not match a window derived from it.
bool windowOpen(std::string_view type) {
    for (const auto& w : openWindows())
        if (w.get<std::string>() == type) return true;
    return false;
}

std::string currentPage() {
    auto* ui = UIFramework::UIController::getInstance();
    UIFramework::UIPage* page = ui ? ui->CurrentPage() : nullptr;
    return page ? std::string(page->typeName()) : std::string();
}

namespace {

// `table PATH {"ROW": {fields}}`: before the start, lays the fields over rows (counted from 0)
// of a plain table as the game reads it.
void addTablePatch(Hooks& hooks) {
    // Patches by table path, filled by the command and read in OnTableText. Both merge as JSON
    // merge patches, so a null in a later command takes back a field set earlier.
    auto patches = std::make_shared<std::map<std::string, json>>();
    hooks.commands["table"] = {
        true, [patches](Playtest&, const std::vector<std::string>& args) -> json {
            std::string text;
            for (std::size_t i = 2; i < args.size(); ++i) text += (i > 2 ? " " : "") + args[i];
            json rows = json::parse(text, nullptr, false);
            // Too few words leave `text` empty, which parses to a discarded value without
            // throwing, so the count can be tested here, before the path is used.
            if (args.size() < 3 || !rows.is_object())
                return {{"ok", false}, {"error", "table takes a path and a JSON object"}};
            (*patches)[args[1]].merge_patch(rows);
            return {{"ok", true}};
        }};
    TableReader::OnTableText = [patches](const std::string& path, std::string& text) {
        const auto it = patches->find(path);
        if (it == patches->end()) return;
        json table = json::parse(text, nullptr, false);
        // Text that is not a JSON array is handed on untouched, as is the text of a table without
        // a patch.
        if (!table.is_array()) return;
        for (const auto& [row, fields] : it->second.items()) {
            // Rows are named by string keys, since JSON objects have no other kind. A number at or
            // past the end of the table is skipped without a report.
            const std::size_t i = std::strtoul(row.c_str(), nullptr, 10);
            if (i < table.size()) table[i].merge_patch(fields);
        }
        text = table.dump();
    };
}

}  // namespace

void addGameHooks(Hooks& hooks) {
    // Fields set by `player` and `tuning`, applied to the records as the game reads them.
    addRecordPatch<Ruinfield::Player>(hooks, "player", Ruinfield::PlayerMgr::OnRecordRead);
    // Works as `player` does, but on the constants; the two commands keep separate patches.
    addRecordPatch<Ruinfield::ConstantConfig>(hooks, "tuning", Ruinfield::ConstantMgr::OnConfigRead);
    addTablePatch(hooks);
    // The process ends at once, as under kill -9: nothing more runs and nothing is saved.
    hooks.commands["kill"] = {false, [](Playtest&, const std::vector<std::string>&) -> json {
                                  // SIGKILL leaves no time to write out buffered output, so all
                                  // open streams are flushed first.
                                  std::fflush(nullptr);
                                  // The signal cannot be caught or ignored, so the answer below is
                                  // given only if raising it failed.
                                  std::raise(SIGKILL);
                                  return {{"ok", false}, {"error", "still alive"}};
                              }};

    // The `false` means that these need a running game: the driver starts it first if no earlier
    // command did.
    hooks.commands["campaign"] = {false, campaign};
    hooks.commands["release"] = {false, release};

    // Gives three answers. Nothing means that no live panel has this class, and `until` then looks
    // for any live component of that name; otherwise it says whether the panel is the current page
    // or an open window.
    hooks.panelOpen = [](const std::string& type) -> std::optional<bool> {
        bool panel = false;
        engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
            panel = panel || (c.typeName() == type && dynamic_cast<UIFramework::UIPanel*>(&c));
        });
        if (!panel) return std::nullopt;
        return currentPage() == type || windowOpen(type);
    };
    // The driver leaves out everything under these objects when it looks for targets and texts, so
    // a closed panel that is still active is not taken for one on show.
    hooks.parked = [] {
        std::vector<const engine::GameObject*> out;
        engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
            if (auto* panel = dynamic_cast<UIFramework::UIPanel*>(&c); panel && panel->IsParked())
                out.push_back(&panel->gameObject());
        });
        return out;
    };
    hooks.conditions["playing"] = [] { return Ruinfield::GameCtrl::Instance().InGaming(); };
    // True only when the flyer can be tapped as well, so a `tap @flyer` right after `until flyer`
    // finds its point: no frame runs between the two.
    hooks.conditions["flyer"] = [] { return flyingFlyer() && flyerLead(); };
    hooks.points["flyer"] = flyerLead;
    hooks.points["crate"] = nearestCrate;

    // Holds on a standing fragment that shows on the screen, cycling through them.
    auto next = std::make_shared<std::size_t>(0);
    hooks.player.aim = [next]() -> std::optional<engine::Vec2> {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return std::nullopt;
        const float w = static_cast<float>(engine::ui::Screen::pixelWidth());
        const float h = static_cast<float>(engine::ui::Screen::pixelHeight());
        for (engine::FracturedBody* body : buildings()) {
            const auto& fragments = body->fragments();
            for (std::size_t tried = 0; tried < fragments.size(); ++tried) {
                // The stride of 7919 is prime, so unless the number of fragments is a multiple of
                // it, the walk meets each fragment once. With 1000 fragments and the cursor at 0
                // it tries 0, 919, 838, 757 and so on, which spreads the tries over the list.
                engine::Fragment* f = fragments[(*next + tried * 7919) % fragments.size()];
                if (!f || !f->standing()) continue;
                const engine::Vec3 p = camera->worldToScreenPoint(f->position());
                if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > w || p.y > h) continue;
                const engine::Vec2 at(p.x, p.y);
                // A fragment behind a button is passed over, since the touch would reach the
                // button instead.
                if (!engine::ui::EventSystem::raycastAll(at).empty()) continue;
                *next += tried * 7919 + 1;
                // The cursor has moved one past the fragment chosen, so the next call starts at
                // another one.
                return at;
            }
        }
        // With no fragment left to aim at, as where crates are the targets, the nearest crate
        // serves. If there is none either, the player lets go.
        return nearestCrate();
    };
    // Ready skills: unlocked and not cooling down, with their cell on the screen.
    hooks.player.readySkills = [locate = hooks.locate]() {
        std::vector<engine::Vec2> out;
        auto& pm = Ruinfield::PlayerMgr::Instance();
        // Without a player record there are no skills to ask for, and without `locate` no cell can
        // be placed.
        if (!pm.GetPlayer() || !locate) return out;
        engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
            auto* cell = dynamic_cast<Ruinfield::UISkillPanelSkillItem*>(&c);
            if (!cell || !cell->isActiveAndEnabled()) return;
            // A cell stands for a skill type, so it is matched with the player's skills by type,
            // and is added when that skill's state is None and the cell shows.
            for (const Ruinfield::SkillUse& use : pm.Skills()) {
                if (use.typeId != cell->GetSkillType() || use.state != Ruinfield::SkillUseState::None)
                    continue;
                if (const auto at = locate(cell->gameObject())) out.push_back(*at);
            }
        });
        return out;
    };
    hooks.player.over = []() -> std::string {
        auto& stage = Ruinfield::GameCtrl::Instance();
        // Tested before InGaming, so this window ends play even while the stage still counts as
        // running.
        if (windowOpen("UIUseBoomWindow")) return "fuel out";
        if (stage.InGaming()) return {};
        if (stage.CurrentProcess().Value() >= 1) return "won";
        // A reward stage has a progress value of its own, and reaching 1 there wins as well.
        if (stage.CurrentStageType() == Ruinfield::StageType::Reward &&
            stage.RewardProcessValue().Value() >= 1)
            return "won";
        return "not in play";
    };

    // The random player presses what can be pressed now, and the wallet never goes below zero.
    hooks.soak.controls = [locate = hooks.locate]() {
        std::vector<engine::Vec2> out;
        if (!locate) return out;
        engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
            auto* button = dynamic_cast<engine::ui::Button*>(&c);
            if (!button || !button->isActiveAndEnabled() || !button->interactable()) return;
            if (const auto at = locate(button->gameObject())) out.push_back(*at);
        });
        return out;
    };
    // A target in the driver's Class.field form, looked up anew at each use.
    hooks.stages.start = "UIMainPage._playBtn";
    hooks.stages.windowOpen = [] { return !openWindows().empty(); };
    hooks.stages.next = [] { return Ruinfield::PlayerMgr::Instance().CurrentStageId(); };
    // The pools' idle copies lie under the pool manager's object, each pool under a root of its own.
    hooks.stages.held = [] {
        const ResourceManager* pools = ResourceManager::Instance();
        if (!pools) return std::size_t{0};
        std::size_t count = 0;
        // A lambda cannot name itself, so it is passed to itself as `self`. The manager's own
        // object is not counted but all below it is: two pool roots with 3 and 1 childless copies
        // give 6.
        const auto walk = [&count](const auto& self, const engine::Transform& t) -> void {
            for (std::size_t i = 0; i < t.childCount(); ++i) {
                ++count;
                self(self, *t.child(i));
            }
        };
        walk(walk, pools->gameObject().transform());
        return count;
    };

    // A second press soon after the first quits from anywhere; a press in the bare lobby too.
    hooks.soak.backQuits = [](double sinceLastBack) {
        // The game's window is doubled here, so a press close to its end is left out too.
        if (sinceLastBack < 2 * ruinfield::GameLauncher::kQuitPressWindow) return true;
        auto* ui = UIFramework::UIController::getInstance();
        UIFramework::UIPage* page = ui ? ui->CurrentPage() : nullptr;
        return page && page->typeName() == "UIMainPage" && !page->HasAnyActiveWindow();
    };
    // Reports the first balance found below zero; an empty string means no trouble, also while
    // there is no player record.
    hooks.soak.trouble = []() -> std::string {
        const auto& pm = Ruinfield::PlayerMgr::Instance();
        const Ruinfield::Player* p = pm.GetPlayer();
        if (!p) return {};
        if (p->money < Foundation::Long2(0)) return "the money went below zero: " + p->money.ToString();
        if (p->diamond < Foundation::Long2(0))
            return "the diamonds went below zero: " + p->diamond.ToString();
        if (p->buildingPieceCount < 0)
            return "the building pieces went below zero: " + std::to_string(p->buildingPieceCount);
        return {};
    };

    // Grows with each clip started, until the state writer below takes the list and empties it.
    auto sounds = std::make_shared<std::vector<std::string>>();
    engine::Audio::get().clipStarted.add(engine::Action<const std::string&>(
        [sounds](const std::string& name) { sounds->push_back("Audio/" + name); }));

    hooks.state.push_back([sounds](json& s) {
        const std::string page = currentPage();
        s["page"] = page.empty() ? json(nullptr) : json(page);
        s["windows"] = openWindows();
        auto& pm = Ruinfield::PlayerMgr::Instance();
        // Written with the record's own codec, so the state shows the same field names that the
        // `player` command takes.
        if (const Ruinfield::Player* record = pm.GetPlayer()) {
            json j;
            PatchContext ctx;
            engine::Codec<Ruinfield::Player>::get().write(j, record, ctx);
            s["player"] = std::move(j);
        } else {
            s["player"] = nullptr;
        }
        auto& stage = Ruinfield::GameCtrl::Instance();
        int fragments = 0, loose = 0;
        for (engine::FracturedBody* body : buildings()) {
            fragments += static_cast<int>(body->fragments().size());
            // Loose is what no longer stands: 120 fragments with 90 standing add 30.
            loose += static_cast<int>(body->fragments().size()) - body->standingCount();
        }
        // Three decimals keep these values fit for an exact comparison: a progress of 0.33333
        // shows as 0.333, which `expect` can match.
        s["stage"] = {{"inGaming", stage.InGaming()},
                      {"progress", std::round(double(stage.CurrentProcess().Value()) * 1000) / 1000},
                      {"fuel", std::round(double(stage.RestOilValue().Value()) * 1000) / 1000},
                      {"fragments", fragments},
                      {"loose", loose}};
        int crates = 0, broken = 0;
        // A crate that is active but no longer alive counts as broken; one that has been
        // deactivated is in neither count.
        for (Ruinfield::RewardItem* crate : live<Ruinfield::RewardItem>())
            (crate->Alive() ? crates : broken) += 1;
        s["stage"]["rewardProgress"] = std::round(double(stage.RewardProcessValue().Value()) * 1000) / 1000;
        s["stage"]["crates"] = crates;
        s["stage"]["cratesBroken"] = broken;
        Ruinfield::RewardFlyer* flyer = flyingFlyer();
        s["flyer"] = flyer ? json{{"health", flyer->Health()}, {"rewardType", flyer->Config().rewardType}}
                           : json(nullptr);
        // The effects active on the layer over every screen (flying coins, banners, the aim mark), by name.
        json effects = json::array();
        if (auto* ui = UIFramework::UIController::getInstance())
            if (engine::Transform* root = ui->FxRoot())
                for (engine::Transform* child : root->children())
                    if (child->gameObject().activeSelf()) effects.push_back(child->gameObject().name());
        s["effects"] = std::move(effects);
        // Takes the list and leaves an empty one, so each sound is handed over once; the driver
        // keeps those that a check, not `state`, has read.
        s["sounds"] = std::exchange(*sounds, {});
        // The sounds that loop: none of a stage's may stay behind it.
        json loops = json::array();
        engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
            auto* source = dynamic_cast<engine::AudioSource*>(&c);
            if (source && source->loop() && source->isPlaying() && source->clip())
                loops.push_back("Audio/" + source->clip()->name());
        });
        s["loops"] = std::move(loops);
    });
    // What may stay behind a stage: pooled copies still out, and the scheduler's frame listeners
    // and timers.
    hooks.gauges.emplace_back("pooledInUse", [] {
        // Reads 0 until the pool manager exists, so the gauge can be read at any time.
        const ResourceManager* pools = ResourceManager::Instance();
        return pools ? static_cast<double>(pools->ObjectsInUse()) : 0.0;
    });
    hooks.gauges.emplace_back("updaters", [] {
        // Adds up three kinds of listeners and the timers, so a rise does not tell which of them
        // stayed.
        const auto* updates = ViredoVodededod::UpdateManager::Instance();
        if (!updates) return 0.0;
        using ViredoVodededod::UpdaterType;
        return static_cast<double>(updates->ListenerCount(UpdaterType::Update) +
                                   updates->ListenerCount(UpdaterType::FixedUpdate) +
                                   updates->ListenerCount(UpdaterType::LateUpdate) + updates->TimerCount());
    });
}

}  // namespace ruinfield::playtest
