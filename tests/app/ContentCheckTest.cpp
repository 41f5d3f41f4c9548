// The content check, the one place that checks the content as a whole: every table and the
// tuning record are plain JSON that decodes into the game's own records with every field given
// and no member that no field has; keys are unique; every template loads; every row key, text
// id and resource path that the tables, the layouts and the code name exists; and the numbers
// make an economy that an earning player can climb.
#include "app/lib/ConfigStep.h"
#include "app/lib/Game.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/VoxelStructure.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/destruction/BuildingPlan.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/host/Host.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/AdjustContentCtrl.h"
#include "foundation/Long2.h"
#include "game/ads/VideoLoadItem.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/Files.h"
#include "game/config/FlyerMgr.h"
#include "game/config/GuideMgr.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/RewardStageMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/goods/Goods.h"
#include "game/res/AssetHelper.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "game/scene/SceneCtrl.h"
#include "gameplay/preview/PreviewBullet.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/skills/DensityBombingSkill.h"
#include "gameplay/skills/LightningStormSkill.h"
#include "gameplay/skills/TornadoSkill.h"
#include "gameplay/skills/UFOSkill.h"
#include "gameplay/stage/FxAnimMoneyNode.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/RewardItem.h"
#include "gameplay/stage/RewardStageMovement.h"
#include "platform/TableReader.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyButton.h"
#include "ui/UIPrefabPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>

using namespace Ruinfield;
using Foundation::Long2;

namespace {

// Text ids that the code names by number.
constexpr std::array kCodeTextIds = {
    103,  // the daily countdown's long form
    55,   // build mode: no building piece held
    53,   // build mode: the building number label
    51,   // building choice: go to a complete building
    45,   // building choice: go to an incomplete building
    48,   // the shop's description
    76,   // the daily task window's refresh count-down
    85,   // the handbook's count of passed cities
};

// Cuts the text with getline, so the empty text gives no parts at all, "1,,2" gives an empty
// middle part, and a separator at the very end adds nothing: "5," gives the single part "5". The
// loops over table lists below therefore do not run on an empty cell, and a check that needs an
// entry has to ask for one itself.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Takes digits alone: the empty text, a sign, a blank or a decimal point make it false, so "-1" is
// no integer here. The tests call this ahead of std::stoi, which throws on a text that does not
// start with a number. The length is not limited, so a row of digits beyond the range of int
// passes here and throws in stoi.
bool isInteger(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True for the money text form "x,y" that reads without a complaint.
bool isLong2Text(const std::string& text) {
    // Here the form is settled: two parts with digits after the comma, as in "5,3". What stands
    // before the comma is left to the Long2 constructor, whose verdict is caught below.
    const auto parts = split(text, ',');
    if (parts.size() != 2 || !isInteger(parts[1])) return false;
    bool complained = false;
    // Long2 may object by logging an error or by throwing, so both ways are watched. The listener
    // refers to a local variable, and for that reason the previous one has to be back in place
    // before this function returns. Lines logged in between do not reach the previous listener, so
    // a bad text counts here as a plain false and not as an error line of the test.
    auto previous = engine::Log::setListener([&complained](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) complained = true;
    });
    try {
        Long2 value(text);
    } catch (const std::exception&) {
        complained = true;
    }
    engine::Log::setListener(previous);
    return !complained;
}

// The decoder's complaints become failures that name the table and the place.
class Complaints final : public engine::FieldContext {
public:
    // The failure is not fatal, so decoding goes on and one run lists the complaints of a whole
    // table. The base class keeps the place; the file name has to be set by the user of the
    // context before reading.
    void error(std::string_view message) override {
        ++errors;
        ADD_FAILURE() << file << ": " << place() << ": " << message;
    }
};

// Every member that the record writes must stand in the table: a field without a value would
// quietly read as its default.
void expectNoMissingMember(const engine::Json& given, const engine::Json& full, const std::string& file,
                           const std::string& place) {
    // Compares the two trees in one direction: a member of the full record that the table lacks is
    // a failure, while a surplus member of the table is passed over here and is left to the strict
    // read. Where the kinds differ, say an object against a number, the walk ends without a word.
    if (full.is_object() && given.is_object()) {
        for (const auto& [key, value] : full.items()) {
            if (!given.contains(key)) {
                ADD_FAILURE() << file << ": " << place << "/" << key << ": missing";
            } else {
                // The place grows like a path, so a price missing from the third row is reported
                // as "/2/price: missing".
                expectNoMissingMember(given[key], value, file, place + "/" + key);
            }
        }
    } else if (full.is_array() && given.is_array()) {
        // The shorter of the two arrays sets the limit, so neither index can run past its end. A
        // difference in length is not reported here.
        for (std::size_t i = 0; i < std::min(full.size(), given.size()); ++i)
            expectNoMissingMember(given[i], full[i], file, place + "/" + std::to_string(i));
    }
}

// Reads the table at `path` as plain JSON into a T, strictly.
template <class T>
void expectExactFields(const std::string& path) {
    // Reads the text into a record and writes that record back. The written form holds the members
    // the record has to offer, so comparing it with the given text shows which of them the table
    // left out and the record filled with a default.
    std::string text;
    try {
        text = TableReader::ReadText(path);
    } catch (const TableReadError& e) {
        ADD_FAILURE() << path << ": " << e.what();
        return;
    }
    // The last argument makes the parser return a discarded value where it would otherwise throw.
    // Comments are not skipped by default, so a table with a comment in it is refused as not plain
    // JSON.
    const engine::Json given = engine::Json::parse(text, nullptr, false);
    if (given.is_discarded()) {
        ADD_FAILURE() << path << ": not plain JSON";
        return;
    }
    Complaints context;
    context.file = path;
    // The braces give the members defined starting values, so a member that the read leaves alone
    // has a known content when it is written back.
    T value{};
    engine::Codec<T>::get().read(given, &value, context);
    engine::Json full;
    engine::Codec<T>::get().write(full, &value, context);
    expectNoMissingMember(given, full, path, "");
}

// Name the row type when the key is a member of its base.
template <class Key, class Row>
void expectExactRowsWithUniqueKeys(const std::string& path, Key Row::*key) {
    // Two readings of the same file: the first checks the fields of the rows, the second the keys.
    // The rows that ReadKeyed returns are dropped, since what matters here is whether it throws.
    expectExactFields<std::vector<Row>>(path);
    try {
        TableReader::ReadKeyed(path, key);
    } catch (const TableReadError& e) {
        ADD_FAILURE() << path << ": " << e.what();
    }
}

// Reads the rows straight from the file, so a test sees them as they stand there and not as a
// manager sorts or filters them. On a read error the test has already failed when the empty list
// comes back, and the caller's loop just does nothing.
template <class Row>
std::vector<Row> rowsOf(const std::string& path) {
    try {
        return TableReader::ReadRows<Row>(path);
    } catch (const TableReadError& e) {
        ADD_FAILURE() << path << ": " << e.what();
        return {};
    }
}

// Gathers the lines logged as errors while it lives.
class ErrorLines {
public:
    // Members are built in the order of their declaration, so lines exists before previous_
    // installs the listener that appends to it. Swapping the two declarations would let an early
    // error line reach a vector that is not built yet.
    ErrorLines()
        : previous_(engine::Log::setListener([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) lines.emplace_back(line);
          })) {}
    // Runs before the members are destroyed, so the listener is gone by the time lines is. Objects
    // of this kind must end in the reverse order of their making, as scopes do by themselves;
    // otherwise an outer listener would be put back too late or too early.
    ~ErrorLines() { engine::Log::setListener(previous_); }
    // The installed listener holds the address of this object, so a copy would share one listener
    // between two owners and restore it twice.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};

// GoogleTest builds a new fixture for each test, so the host, the game and the text rows are set
// up afresh each time and a scene or object left behind in one fixture is not handed on. Content
// that cannot be read at start-up fails in SetUp, and the test body is then skipped.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostOptions o;
        o.headless = true;
        // The host has to be open before the game is attached to it. A fatal failure leaves SetUp
        // at this point, and the body, which relies on game_, does not run.
        ASSERT_EQ(host_.open(o), "");
        ruinfield::Options options;
        options.contentDir = RUINFIELD_CONTENT;
        game_ = std::make_unique<ruinfield::Game>(options);
        game_->attach(host_);
        // The tables are read as start-up reads them.
        if (const auto error = ruinfield::runConfigStep()) FAIL() << error->table << ": " << error->why;
        // The map copies the id and takes over the rest of the row. On a repeated id the first row
        // stays, which is enough here because the uniqueness of the ids is tested on its own.
        for (auto& row :
             rowsOf<UIFramework::LanguageData>(std::string(UIFramework::LanguageCtrl::kTablePath)))
            texts_.emplace(row.Id, std::move(row));
    }

    const ConstantConfig& config() const { return *ConstantMgr::Config; }

    // The text exists with a text in every language column.
    void expectText(int id, const std::string& where) const {
        // A missing row ends the check at once, since there are no cells to look at. With the row
        // present, the languages are checked one by one without stopping, so a single run names
        // each gap in it.
        auto it = texts_.find(id);
        if (it == texts_.end()) {
            ADD_FAILURE() << where << ": text " << id << " is not in the language table";
            return;
        }
        // The languages are written out by hand: a further language column is not checked until it
        // is added here and to the list of cells in EveryTextIdResolvesInEveryLanguage.
        for (UIFramework::Language language :
             {UIFramework::Language::Chinese, UIFramework::Language::ChineseSimplified,
              UIFramework::Language::ChineseTraditional, UIFramework::Language::English,
              UIFramework::Language::Japanese, UIFramework::Language::Korean, UIFramework::Language::German,
              UIFramework::Language::French}) {
            // A cell can be without a value or hold an empty text, and both count as missing.
            const auto& cell = it->second.cell(language);
            EXPECT_TRUE(cell && !cell->empty()) << where << ": text " << id << " has no "
                                                << UIFramework::LanguageCtrl::Name(language) << " text";
        }
    }

    void expectLong2(const std::string& text, const std::string& where) const {
        EXPECT_TRUE(isLong2Text(text)) << where << ": \"" << text << "\" is no money text \"x,y\"";
    }

    engine::Runtime& runtime() { return game_->runtime(); }

    // The language rows by id, filled in SetUp from the file itself and not through the language
    // controller.
    std::map<int, UIFramework::LanguageData> texts_;

private:
    // Declared before game_, so it is destroyed after it: the game is attached to this host and
    // has to go first.
    engine::Host host_;
    std::unique_ptr<ruinfield::Game> game_;
};

// A new table needs its line here, or its fields and keys are not compared with its row type. The
// keys named are the columns that the table's lookups go by, which is not id in each case: skills
// go by type, scenes by name and chests by their number of points.
TEST_F(ContentCheck, EveryTableIsPlainJsonWithExactlyTheFieldsOfItsRows) {
    // The tuning record is one object and not a list of rows, so it has no key to check.
    expectExactFields<ConstantConfig>(Files::constantConfig);
    expectExactRowsWithUniqueKeys(Files::unitConvert, &UnitConvert::x);
    expectExactRowsWithUniqueKeys(Files::attackProperties, &AttackProperties::id);
    // The level is a member of a base class, and a pointer to it carries the type of that base.
    // Left to deduction, Row would become the base, and the columns that the derived row adds
    // would look like members no field has. Naming the row type makes the pointer convert to the
    // derived class.
    expectExactRowsWithUniqueKeys<std::int32_t, PowerUpConfig>(Files::powerUpConfig, &PowerUpConfig::lv);
    expectExactRowsWithUniqueKeys<std::int32_t, IntervalUpConfig>(Files::intervalUpConfig,
                                                                  &IntervalUpConfig::lv);
    expectExactRowsWithUniqueKeys<std::int32_t, OilUpConfig>(Files::oilUpConfig, &OilUpConfig::lv);
    expectExactRowsWithUniqueKeys(Files::stageConfig, &StageConfig::id);
    expectExactRowsWithUniqueKeys(Files::skillConfig, &SkillConfig::type);
    expectExactRowsWithUniqueKeys(Files::sceneConfig, &SceneConfig::sceneName);
    expectExactRowsWithUniqueKeys(Files::guideConfig, &GuideConfig::id);
    expectExactRowsWithUniqueKeys(Files::buildingConfig, &BuildingConfig::id);
    expectExactRowsWithUniqueKeys(Files::flyerConfig, &FlyerConfig::id);
    expectExactRowsWithUniqueKeys(Files::shopGoodsConfig, &ShopGoodsConfig::id);
    expectExactRowsWithUniqueKeys(Files::rewardItemConfig, &RewardItemConfig::id);
    expectExactRowsWithUniqueKeys(Files::rewardStageConfig, &RewardStageConfig::stageId);
    expectExactRowsWithUniqueKeys(Files::weaponConfig, &WeaponConfig::id);
    expectExactRowsWithUniqueKeys<std::int32_t, DailyQuestConfig>(Files::dailyQuestConfig,
                                                                  &DailyQuestConfig::id);
    expectExactRowsWithUniqueKeys(Files::taskProgressConfig, &TaskProgressConfig::num);
    expectExactRowsWithUniqueKeys(Files::rewardItemArrConfig, &RewardItemArrConfig::id);
    expectExactRowsWithUniqueKeys(Files::notificationInfo, &NotificationInfoData::Id);
    expectExactRowsWithUniqueKeys(std::string(Foundation::AdjustContentCtrl::kTablePath),
                                  &Foundation::AdjustContentData::Id);
    expectExactRowsWithUniqueKeys(std::string(UIFramework::LanguageCtrl::kTablePath),
                                  &UIFramework::LanguageData::Id);
}

TEST_F(ContentCheck, RowsNameRowsThatExist) {
    // Follows each reference from one table to another. The failures are mostly not fatal, so one
    // run gathers the broken references of many tables; where a pointer may be null, the && in the
    // condition keeps the rest from being evaluated.
    const auto& c = config();
    EXPECT_TRUE(AttackPropertiesMgr::Instance().GetAttackProperties(c.normalAttackId)) << "normalAttackId";
    EXPECT_TRUE(WeaponMgr::Instance().GetWeaponConfig(c.defaultWeaponId)) << "defaultWeaponId";
    const SkillConfig* defaultSkill = SkillMgr::Instance().GetSkillConfig(c.defaultUnlockSkillType);
    EXPECT_TRUE(defaultSkill && defaultSkill->needUnlock) << "defaultUnlockSkillType: a skill to unlock";
    expectLong2(c.boxMoneyNum, "boxMoneyNum");
    // The text is a comma list of numbers, and stof throws on a part that does not begin with one.
    // The part that failed is named in the message.
    for (const std::string& times : split(c.trunRewardTimes, ','))
        EXPECT_NO_THROW((void)std::stof(times)) << "trunRewardTimes: " << times;

    for (const StageConfig& s : StageMgr::Instance().StageList()) {
        const std::string where = "stage " + std::to_string(s.id);
        EXPECT_TRUE(SceneConfigMgr::Instance().GetSceneConfig(s.sceneName))
            << where << ": scene " << s.sceneName;
        // None stands for a stage that brings no skill, and such a stage has nothing to look up.
        if (s.skillType != SkillType::None) {
            EXPECT_TRUE(SkillMgr::Instance().GetSkillConfig(s.skillType)) << where << ": skill";
        }
        EXPECT_TRUE(s.stageType == StageType::Normal || s.stageType == StageType::Reward) << where;
        // Compares by the order of the enumerators, so a continent added to the enum has to stand
        // between None and Africa to be accepted here.
        EXPECT_TRUE(s.continent >= Continent::None && s.continent <= Continent::Africa) << where;
        expectLong2(s.moneyReward, where + " moneyReward");
        expectLong2(s.handbookReward, where + " handbookReward");
    }

    // Taken from the file, so the skills that need no unlocking are covered too, whatever a list
    // of the manager contains.
    for (const SkillConfig& s : rowsOf<SkillConfig>(Files::skillConfig)) {
        const std::string where = "skill " + std::to_string(s.id);
        EXPECT_TRUE(s.type >= SkillType::Meteorite && s.type <= SkillType::DensityBombing) << where;
        EXPECT_TRUE(AttackPropertiesMgr::Instance().GetAttackProperties(s.attackId)) << where << ": attack";
        // The column unlockCost has two meanings. For a skill to purchase it is the id of a shop
        // offer and has to be a whole number with a goods row behind it; for the others it is
        // money text "x,y". The digits are tested first because stoi would throw on a money text
        // without a leading number.
        if (s.needPurchase) {
            EXPECT_TRUE(isInteger(s.unlockCost) &&
                        ShopGoodsMgr::Instance().GetShopGoods(std::stoi(s.unlockCost)))
                << where << ": its shop offer";
        } else {
            expectLong2(s.unlockCost, where + " unlockCost");
        }
    }

    for (UpItemType type : {UpItemType::Power, UpItemType::Interval, UpItemType::Oil}) {
        // The walk goes through the levels 1 to max, so a gap in the table shows as a level
        // without a row. The continue is needed because the lines after it read through the
        // pointer.
        const int max = UpItemConfigMgr::Instance().MaxLv(type);
        for (int lv = 1; lv <= max; ++lv) {
            const std::string where =
                "upgrade " + std::to_string(static_cast<int>(type)) + " level " + std::to_string(lv);
            const UpItemConfig* row = UpItemConfigMgr::Instance().GetConfigByLv(type, lv);
            if (!row) {
                ADD_FAILURE() << where << ": no row";
                continue;
            }
            EXPECT_TRUE(row->coinType == CoinType::money || row->coinType == CoinType::diamond) << where;
            expectLong2(row->price, where + " price");
        }
    }

    for (const BuildingConfig& b : BuildingMgr::Instance().BuildingList())
        expectLong2(b.reward, "building " + std::to_string(b.id) + " reward");

    // The quest types checked here are 1 to 4. TheContentHoldsWhatTheRulesExpect counts four
    // different kinds, and that count means one of each only as long as this range holds.
    for (const DailyQuestConfig& q : QuestConfigTaskMgr::Instance().DailyQuestConfigs()) {
        const std::string where = "daily quest " + std::to_string(q.id);
        EXPECT_TRUE(q.questType >= 1 && q.questType <= 4) << where << ": quest type";
        // The task window credits money and building pieces only.
        EXPECT_TRUE(q.rewardType == 1 || q.rewardType == 3) << where << ": reward type";
        EXPECT_GE(q.questNum, 1) << where;
    }
    for (const TaskProgressConfig& t : QuestConfigTaskMgr::Instance().TaskProgressConfigs())
        EXPECT_TRUE(t.rewardType == 1 || t.rewardType == 3) << "chest " << t.num << ": reward type";

    for (const ShopGoodsConfig& g : rowsOf<ShopGoodsConfig>(Files::shopGoodsConfig)) {
        const std::string where = "shop goods " + std::to_string(g.id) + " \"" + g.content + "\"";
        // Content is a list of "type:count" entries, and type 0 grants nothing. For "0:1,2:5,4:3"
        // there are three entries, of which two grant something, so ParseGoods has to return
        // exactly two goods. A smaller number means that an entry with another type was dropped in
        // the parsing.
        std::size_t granting = 0;
        for (const std::string& entry : split(g.content, ',')) {
            const auto parts = split(entry, ':');
            EXPECT_TRUE(parts.size() == 2 && isInteger(parts[0])) << where << ": entry " << entry;
            if (parts.size() == 2 && parts[0] != "0") ++granting;
        }
        const GoodsList goods = ParseGoods(g.content);
        EXPECT_EQ(goods.size(), granting) << where << ": an entry that grants nothing";
        for (const auto& good : goods) {
            // The cast picks out the goods that unlock one particular skill; for the other kinds
            // it gives null and there is no reference to follow.
            if (const auto* skill = dynamic_cast<const UnlockSingleSkillGoods*>(good.get())) {
                const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(skill->SkillType);
                EXPECT_TRUE(row && row->needUnlock) << where << ": a skill to unlock";
            }
        }
    }
    // The offer must contain the unlocking of all skills and nothing besides. The size is tested
    // before front(), which must not be called on an empty list.
    const ShopGoodsConfig* allSkills = ShopGoodsMgr::Instance().GetShopGoods(c.unlockAllSkillGoodsId);
    EXPECT_TRUE(allSkills && ParseGoods(allSkills->content).size() == 1 &&
                ParseGoods(allSkills->content).front()->GetGoodsType() == GoodsType::UnlockAllSkill)
        << "unlockAllSkillGoodsId";
    const ShopGoodsConfig* pieces = ShopGoodsMgr::Instance().GetShopGoods(c.pieceAdGoodsId);
    EXPECT_TRUE(pieces && PieceCountOf(pieces->content) > 0) << "pieceAdGoodsId";

    // The three reward tables form a chain, read from its end: a layout names groups, a group
    // names items. The ids of each link are collected first so that the next one can be checked
    // against them.
    const auto items = rowsOf<RewardItemConfig>(Files::rewardItemConfig);
    std::set<int> itemIds, groupIds;
    for (const auto& item : items) {
        itemIds.insert(item.id);
        expectLong2(item.reward, "reward item " + std::to_string(item.id));
        EXPECT_GE(item.health, 1) << "reward item " << item.id;
    }
    for (const auto& group : rowsOf<RewardItemArrConfig>(Files::rewardItemArrConfig)) {
        groupIds.insert(group.id);
        for (const std::string& entry : split(group.array, ',')) {
            const auto parts = split(entry, ':');
            // For the entry "3:2", item 3 has to exist and the count 2 has to be at least 1; "3:0"
            // fails on the count. The digit tests stand before the two stoi calls, and && stops at
            // the first part that does not hold.
            EXPECT_TRUE(parts.size() == 2 && isInteger(parts[0]) && isInteger(parts[1]) &&
                        itemIds.count(std::stoi(parts[0])) && std::stoi(parts[1]) >= 1)
                << "reward group " << group.id << ": entry " << entry;
        }
    }
    std::set<int> laidOut;
    // Counts the rows from 0 as an index into the JSON array, so that the message about the speed
    // points at the row to edit. It is raised after that message and before the groups are looked
    // at.
    int rowIndex = 0;
    for (const auto& layout : rowsOf<RewardStageConfig>(Files::rewardStageConfig)) {
        const StageConfig* stage = StageMgr::Instance().GetStageConfig(layout.stageId);
        EXPECT_TRUE(stage && stage->stageType == StageType::Reward) << "reward layout " << layout.stageId;
        EXPECT_GE(layout.row, 1) << "reward layout " << layout.stageId;
        // A rig without speed never reaches the end of its track, and the stage never ends.
        EXPECT_GT(layout.camMoveSpeed, 0) << Files::rewardStageConfig << " row " << rowIndex << " (stage "
                                          << layout.stageId << "): camMoveSpeed";
        ++rowIndex;
        for (const std::string& group : split(layout.rewardItemArr, ','))
            EXPECT_TRUE(isInteger(group) && groupIds.count(std::stoi(group)))
                << "reward layout " << layout.stageId << ": group " << group;
        laidOut.insert(layout.stageId);
    }
    // The reverse direction: above, a layout has to belong to a reward stage, and here a reward
    // stage has to have a layout. Neither check covers the other.
    for (const StageConfig& s : StageMgr::Instance().StageList())
        if (s.stageType == StageType::Reward) {
            EXPECT_TRUE(laidOut.count(s.id)) << "stage " << s.id << ": no layout";
        }

    // Every reward stage's layout as the game joins it: a group for each of its generators.
    for (const auto& layout : rowsOf<RewardStageConfig>(Files::rewardStageConfig)) {
        // The manager's joined data is compared by size with the list in the row. A layout that
        // names four groups has to give four entries, so a group lost in the join shows even
        // though its id exists.
        const RewardStageData* data = RewardStageMgr::Instance().GetRewardStageData(layout.stageId);
        EXPECT_TRUE(data && data->itemDataArr.size() == split(layout.rewardItemArr, ',').size())
            << "reward layout " << layout.stageId;
    }

    for (const auto& flyer : rowsOf<FlyerConfig>(Files::flyerConfig)) {
        const std::string where = "flyer " + std::to_string(flyer.id);
        EXPECT_GE(flyer.health, 1) << where;
        // The reward type decides how rewardNum is read: a plain number of building pieces for
        // type 3, money text "x,y" for types 1 and 2. A type outside these fails by itself, since
        // its number has no form to check.
        if (flyer.rewardType == 3) {
            EXPECT_TRUE(isInteger(flyer.rewardNum)) << where << ": pieces";
        } else if (flyer.rewardType == 1 || flyer.rewardType == 2) {
            expectLong2(flyer.rewardNum, where);
        } else {
            ADD_FAILURE() << where << ": reward type " << flyer.rewardType;
        }
    }

    // Together with the unique ids and the count of three steps that other tests require, this
    // range leaves exactly the steps 101, 102 and 103.
    for (const GuideConfig& g : GuideMgr::Instance().GuideConfigs())
        EXPECT_TRUE(g.id >= 101 && g.id <= 103) << "guide step " << g.id;

    for (const auto& n : NotificationInfoMgr::Instance().AllNotifications()) {
        EXPECT_TRUE(n.type == 1 || n.type == 2) << "notification " << n.Id;
        if (n.type == 2) {
            // The stored time is an offset from noon, so the accepted values run from -12 to 11:
            // -3 means hour 9, while 12 would give hour 24 and fails.
            EXPECT_TRUE(n.triggerTime + 12 >= 0 && n.triggerTime + 12 <= 23) << "notification " << n.Id;
        }
    }

    for (const auto& a : Foundation::AdjustContentCtrl::Instance().Rows()) {
        // Only these kinds are ever checked, and always with -1 as the second parameter.
        EXPECT_TRUE(a.Type >= 1 && a.Type <= 6) << "attribution row " << a.Id;
        EXPECT_EQ(a.Parameter2, -1) << "attribution row " << a.Id;
        EXPECT_TRUE(a.AndroidToken && !a.AndroidToken->empty()) << "attribution row " << a.Id;
    }
}

// The layouts, as JSON, below content/UI and content/Prefabs.
std::vector<std::pair<std::string, engine::Json>> layouts() {
    // Gives each layout with its path relative to the content folder, with forward slashes and the
    // extension kept; WindowCellsMatchTheirTables looks its files up by exactly this text. The
    // order is that of the directory walk and is not specified.
    std::vector<std::pair<std::string, engine::Json>> found;
    const std::filesystem::path root = RUINFIELD_CONTENT;
    for (const char* folder : {"UI", "Prefabs"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // A layout that does not parse is kept as a discarded value and not reported here.
            // EveryTextIdResolvesInEveryLanguage asserts that there is none; the walks in the
            // other tests find nothing inside such a value.
            found.emplace_back(std::filesystem::relative(entry.path(), root).generic_string(),
                               engine::Json::parse(in, nullptr, false));
        }
    }
    return found;
}

template <class Visit>
void eachValue(const engine::Json& j, const Visit& visit) {
    // Visits a value before its children, down to the single numbers and texts, so a visitor has
    // to check the kind of what it gets. Walking an object gives the values of its members and not
    // their names.
    visit(j);
    if (j.is_object() || j.is_array())
        for (const auto& child : j) eachValue(child, visit);
}

TEST_F(ContentCheck, EveryTextIdResolvesInEveryLanguage) {
    // Checks the table against itself first: a row that nothing refers to still needs its text in
    // each language.
    for (const auto& [id, row] : texts_) expectText(id, "language table");
    for (int id : kCodeTextIds) expectText(id, "code");

    for (const StageConfig& s : StageMgr::Instance().StageList())
        expectText(s.stageName, "stage " + std::to_string(s.id));
    for (const SkillConfig& s : rowsOf<SkillConfig>(Files::skillConfig))
        expectText(s.nameId, "skill " + std::to_string(s.id));
    for (const BuildingConfig& b : BuildingMgr::Instance().BuildingList())
        expectText(b.nameId, "building " + std::to_string(b.id));
    for (const DailyQuestConfig& q : QuestConfigTaskMgr::Instance().DailyQuestConfigs()) {
        const std::string where = "daily quest " + std::to_string(q.id);
        expectText(q.questName, where);
        expectText(q.questContent, where);
        // The description is a format of the goal in every language.
        if (auto it = texts_.find(q.questContent); it != texts_.end()) {
            // A translation that lost the "{0}" would show the task without its goal, so the mark
            // is looked for in each language cell and not in one chosen language. A row that is
            // missing altogether was reported by expectText just before.
            for (const auto* cell :
                 {&it->second.Chinese, &it->second.ChineseSimplified, &it->second.ChineseTraditional,
                  &it->second.English, &it->second.Japanese, &it->second.Korean, &it->second.German,
                  &it->second.French}) {
                EXPECT_TRUE(*cell && (*cell)->find("{0}") != std::string::npos)
                    << where << ": " << cell->value_or("");
            }
        }
    }
    for (const GuideConfig& g : GuideMgr::Instance().GuideConfigs())
        expectText(g.descId, "guide step " + std::to_string(g.id));
    for (const auto& n : NotificationInfoMgr::Instance().AllNotifications()) {
        expectText(n.titleId, "notification " + std::to_string(n.Id));
        expectText(n.tipsLangId, "notification " + std::to_string(n.Id));
    }

    for (const auto& [file, layout] : layouts()) {
        ASSERT_FALSE(layout.is_discarded()) << file;
        // The file name gets a capture of its own because it is a structured binding, which a
        // plain [&] cannot capture before C++20.
        eachValue(layout, [&, &file = file](const engine::Json& j) {
            // The kind is tested first, since value() throws on anything but an object.
            if (!j.is_object() || j.value("type", "") != "TextInfo") return;
            const std::string id = j.value("id", "");
            // A text component without an id names no row of the table, so there is nothing to
            // resolve.
            if (id.empty()) return;
            EXPECT_TRUE(isInteger(id)) << file << ": text id " << id;
            if (isInteger(id)) expectText(std::stoi(id), file);
        });
    }
}

TEST_F(ContentCheck, EveryPictureSoundAndTemplateNamedExists) {
    // Through the game's own loaders, so that a picture that does not decode counts as missing.
    for (const StageConfig& s : StageMgr::Instance().StageList()) {
        // A stage that belongs to no continent has no city picture to look for. In the same way, a
        // stage icon with "none" anywhere in its name stands for no picture.
        if (s.continent != Continent::None) {
            EXPECT_TRUE(AssetHelper::GetCityPic(s.icon)) << "stage " << s.id << ": " << s.icon;
        }
        if (s.stageIcon.find("none") == std::string::npos) {
            EXPECT_TRUE(AssetHelper::GetStagePic(s.stageIcon)) << "stage " << s.id << ": " << s.stageIcon;
        }
    }
    for (const SkillConfig& s : rowsOf<SkillConfig>(Files::skillConfig))
        EXPECT_TRUE(AssetHelper::GetSkillIcon(s.icon)) << "skill " << s.id << ": " << s.icon;
    EXPECT_TRUE(AssetHelper::GetSkillIcon(TexturePath::allSkillIcon));
    EXPECT_TRUE(AssetHelper::GetBuildingPic("buildingIcon_all")) << "the all-complete window's picture";
    for (const WeaponConfig& w : WeaponMgr::Instance().ConfigList())
        EXPECT_TRUE(AssetHelper::GetWeaponIcon(w.icon)) << "weapon " << w.id << ": " << w.icon;
    for (const BuildingConfig& b : BuildingMgr::Instance().BuildingList())
        EXPECT_TRUE(AssetHelper::GetBuildingPic(b.icon)) << "building " << b.id << ": " << b.icon;
    for (const TaskProgressConfig& t : QuestConfigTaskMgr::Instance().TaskProgressConfigs())
        EXPECT_TRUE(AssetHelper::GetTaskProRewardPic(t.icon)) << "chest " << t.num << ": " << t.icon;
    // Reward kinds and coin kinds by name, as the task rows and the upgrade buttons show them.
    for (const char* name : {"money", "diamond", "buildPiece"}) {
        EXPECT_TRUE(AssetHelper::GetTaskRewardPic(name)) << name;
        EXPECT_TRUE(AssetHelper::GetCoinTypePic(name)) << name;
    }
    for (const ShopGoodsConfig& g : rowsOf<ShopGoodsConfig>(Files::shopGoodsConfig))
        EXPECT_TRUE(engine::ui::Sprite::load(runtime().assets(), std::string("Textures/shopIcon/") + g.icon))
            << "shop goods " << g.id << ": " << g.icon;

    // The crates, the flyer and the crate's coin burst carry what the game takes them for.
    auto carries = [this](const std::string& path, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        // The pointer that is passed in is null and serves to carry the type T; it is not read.
        // The answer is taken before the object is destroyed, and an object that failed to load
        // counts as not carrying the component.
        engine::GameObject* go = engine::instantiate(path, nullptr);
        const bool ok = go && go->getComponent<T>();
        if (go) runtime().world().destroy(go);
        return ok;
    };
    for (const auto& item : rowsOf<RewardItemConfig>(Files::rewardItemConfig))
        EXPECT_TRUE(carries(std::string(PrefabPath::rewardItemPath) + item.prefabName, (RewardItem*)nullptr))
            << "reward item " << item.id << ": " << item.prefabName;
    EXPECT_TRUE(carries(PrefabName::rewardFlyer, (RewardFlyer*)nullptr)) << PrefabName::rewardFlyer;
    EXPECT_TRUE(carries(FxPrefabPath::fx_AnimMoney, (FxAnimMoneyNode*)nullptr)) << FxPrefabPath::fx_AnimMoney;
    // The path is only looked up here; the template itself is not built.
    EXPECT_TRUE(runtime().assets().exists(FxPrefabPath::fx_spine_rewardLevel, {".json"}));

    // Every resource path a layout names: templates, styles, pictures, sounds.
    auto& assets = runtime().assets();
    for (const auto& [file, layout] : layouts()) {
        eachValue(layout, [&, &file = file](const engine::Json& j) {
            if (!j.is_string()) return;
            const std::string text = j.get<std::string>();
            for (const char* folder : {"Audio/", "Textures/", "Prefabs/", "Styles/", "UI/"}) {
                // rfind with position 0 looks at the beginning of the text and nowhere else, so
                // this is a prefix test. A text such as "see Textures/x" is not taken for a path.
                if (text.rfind(folder, 0) != 0) continue;
                EXPECT_TRUE(assets.exists(text, {".json", ".svg", ".png", ".wav"})) << file << ": " << text;
                if (text.rfind("Audio/", 0) == 0) {
                    // A sound has to load as well as exist, so a file that is there but cannot be
                    // read as a clip fails here.
                    EXPECT_TRUE(assets.load<engine::AudioClip>(text)) << file << ": " << text;
                }
            }
        });
    }
}

// Every resource the code names by a path of its own is in the content: at run time a resource
// asked for and not found is logged as an error, and here every such path is listed at once.
// A text that the code adds to (a folder, a name's beginning) names nothing by itself, and the
// engine names no content of the game.
TEST_F(ContentCheck, EveryResourceTheCodeNamesIsThere) {
    // Reads the sources as text and takes out what stands between two quotes. Comments are not
    // told apart from code, so a quoted path in a comment has to exist as well.
    const std::filesystem::path sources = RUINFIELD_SOURCE;
    // A quoted text counts as a resource path when it begins with one of these folders. A new top
    // folder of the content has to be added here, or the paths into it go unchecked.
    const std::array folders = {"Audio/",    "Buildings/", "Framework/", "GameData/",  "JsonData/",
                                "Meshes/",   "Prefabs/",   "Scenes/",    "Skeletons/", "Styles/",
                                "Textures/", "Timelines/", "Voxels/"};
    auto& assets = runtime().assets();
    std::set<std::string> named, missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        // Skips the sources whose first folder below the root is "engine"; a folder of that name
        // further down is still read.
        if (*std::filesystem::relative(entry.path(), sources).begin() == "engine") continue;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), {});
        // The next quote that opens or closes a text: not escaped, not the character '"'.
        const auto quote = [&code](std::size_t from) {
            // A quote counts unless a backslash stands before it or it is the middle of '"'. Both
            // sides have to be apostrophes for the second case, so a text that merely follows one
            // is still found. Reading one place past the end gives a null character for a const
            // string and is allowed.
            for (std::size_t q = code.find('"', from); q != std::string::npos; q = code.find('"', q + 1))
                if ((q == 0 || code[q - 1] != '\\') && (q == 0 || code[q - 1] != '\'' || code[q + 1] != '\''))
                    return q;
            return std::string::npos;
        };
        for (std::size_t open = quote(0); open != std::string::npos; open = quote(open + 1)) {
            const std::size_t close = quote(open + 1);
            // A quote without a partner ends the reading of this file, as there is no text left to
            // cut out.
            if (close == std::string::npos) break;
            const std::string text = code.substr(open + 1, close - open - 1);
            // Looks past blanks, tabs and line ends for the next character. In "Textures/a_" +
            // name the next one is a plus, so the text is a beginning to which more is added and
            // not a full path.
            const std::size_t after = code.find_first_not_of(" \t\n", close + 1);
            const bool added = after != std::string::npos && code[after] == '+';
            // Has to come before the continue statements below. The loop searches on from open +
            // 1, and with the old value it would find the closing quote again and take it for an
            // opening one, turning texts and gaps around for the rest of the file.
            open = close;
            // Leaves out what cannot be a complete path: the start of a sum, the empty text, a
            // folder, and texts with a placeholder, a pattern sign or a blank. The empty text has
            // to be ruled out before back() is called.
            if (added || text.empty() || text.back() == '/' ||
                text.find_first_of("{<* ") != std::string::npos)
                continue;
            if (std::none_of(folders.begin(), folders.end(),
                             [&](const char* f) { return text.rfind(f, 0) == 0; }))
                continue;
            named.insert(text);
            if (!assets.exists(text, {".json", ".svg", ".png", ".wav", ".txt"})) missing.insert(text);
        }
    }
    // Guards the search itself: with a wrong source folder or a broken pairing of quotes there
    // would be few paths or none, and the list of missing ones would be empty for the wrong
    // reason.
    EXPECT_GT(named.size(), 50u);
    std::string list;
    for (const auto& path : missing) list += "\n  " + path;
    EXPECT_TRUE(missing.empty()) << "named by the code and not in the content:" << list;
}

// Every template loads with the game's component list, every field it sets exists, and every
// reference in it resolves.
TEST_F(ContentCheck, EveryTemplateLoadsWithoutAnError) {
    // The project's layers are loaded before the first template is built and reset at the end,
    // because they belong to the engine as a whole and not to this fixture.
    auto& rt = runtime();
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));

    // Lines are gathered first and turned into failures after the walk. The listener refers to
    // this local vector, so it has to be taken off before the test returns.
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const std::filesystem::path root = RUINFIELD_CONTENT;
    int checked = 0;
    for (const char* folder : {"Prefabs", "UI"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Makes the path that the loader expects: relative to the content, with forward
            // slashes and without the extension, so ".../Prefabs/UI/A.json" becomes
            // "Prefabs/UI/A".
            std::string path =
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            engine::GameObject* made = engine::instantiate(path);
            // Not fatal on purpose of the walk: a fatal check would leave the test with the
            // listener still installed and pointing at a vector that is gone, and the templates
            // after it would go untested.
            EXPECT_NE(made, nullptr) << path;
            if (made) rt.world().destroy(made);
            ++checked;
        }
    }
    // Runs a frame after the last object was destroyed and before the listener is changed back, so
    // an error logged during that frame still counts.
    rt.frame(true);
    engine::Log::setListener(previous);
    // An empty or misplaced folder would pass without an error, so a minimum of templates is
    // required.
    EXPECT_GT(checked, 10);
    for (const auto& e : errors) ADD_FAILURE() << e;
    engine::Layers::reset();
}

// Every loading mark of a video button switches the button it sits on, also where a layout
// repeats a cell whose nodes share their names.
TEST_F(ContentCheck, EveryVideoLoadingMarkSwitchesItsOwnButton) {
    auto& rt = runtime();
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));
    const std::filesystem::path root = RUINFIELD_CONTENT;
    int marks = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs/UI")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path =
            std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        engine::GameObject* made = engine::instantiate(path);
        // A template that cannot be built is the matter of EveryTemplateLoadsWithoutAnError and is
        // left out here.
        if (!made) continue;
        for (const Ruinfield::VideoLoadItem* mark :
             made->getComponentsInChildren<Ruinfield::VideoLoadItem>(true)) {
            ++marks;
            const UIFramework::MyButton* button = mark->_btn.get();
            // Builds the path of a node from the leaf up, putting each parent in front, which
            // gives for example "/Window/Cell/Mark". With repeated cells the bare names would not
            // tell which one is meant.
            const auto where = [](const engine::Transform* t) {
                std::string names;
                for (; t; t = t->parent()) names = "/" + t->gameObject().name() + names;
                return names;
            };
            // The button has to be above the mark in the tree. In a layout with two equal cells, a
            // reference found by name could lead the second mark to the first cell's button; that
            // button exists, but it is no ancestor of the mark, and the check fails.
            EXPECT_TRUE(button && mark->transform().isChildOf(&button->transform()))
                << path << ": the mark " << where(&mark->transform()) << " switches "
                << (button ? where(&button->transform()) : std::string("nothing"));
        }
        rt.world().destroy(made);
    }
    rt.frame(true);
    EXPECT_GE(marks, 20) << "every video button of the layouts";
    engine::Layers::reset();
}

// Every city stage loads its own scene without an error: one landmark of its own, broken
// into 800 to 4,000 fragments, and a camera flight that hands over to play.
TEST_F(ContentCheck, EveryCityStageLoadsItsOwnLandmarkAndFlight) {
    auto& rt = runtime();
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));
    // Made after the settings are loaded, so it gathers what the scenes log. It puts the old
    // listener back when it goes out of scope, also when one of the fatal checks below leaves the
    // test early.
    ErrorLines errors;
    // Maps a landmark to the first stage that uses it, across all turns of the loop.
    std::map<std::string, int> landmarks;
    int cities = 0;
    for (const StageConfig& s : StageMgr::Instance().StageList()) {
        if (s.stageType != StageType::Normal) continue;
        SCOPED_TRACE(s.sceneName);
        ++cities;
        const SceneConfig* row = SceneConfigMgr::Instance().GetSceneConfig(s.sceneName);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->sceneType >= 1 && row->sceneType <= 3) << "stone, glass or metal";
        ASSERT_TRUE(rt.scenes().load("Scenes/" + s.sceneName));
        rt.frame(true);
        // Takes the list of resources not found once per stage, so that the trace above names the
        // scene they belong to.
        for (const auto& missing : rt.assets().takeMissing()) ADD_FAILURE() << "missing " << missing;
        const auto bodies = rt.world().findObjectsOfType<engine::FracturedBody>(true);
        // Fatal, because the lines after it read bodies[0]. It also holds the scene to a single
        // body that can break.
        ASSERT_EQ(bodies.size(), 1u);
        const auto fragments = bodies[0]->fragments().size();
        EXPECT_GE(fragments, 800u);
        EXPECT_LE(fragments, 4000u);
        // emplace does not overwrite: when the building is already in the map, fresh is false and
        // other points to the earlier entry, which is how the message can name the other stage.
        const auto [other, fresh] = landmarks.emplace(bodies[0]->building(), s.id);
        EXPECT_TRUE(fresh) << bodies[0]->building() << " stands in stage " << other->second << " too";
        bool flight = false;
        for (const engine::TimelinePlayer* player :
             rt.world().findObjectsOfType<engine::TimelinePlayer>(true)) {
            const auto timeline = player->timeline();
            if (!timeline) continue;
            // The set is made anew for each player, so the three signals have to come from one
            // timeline; spread over two of them they do not count. Within a timeline they may
            // stand on different tracks.
            std::set<std::string> signals;
            for (const auto& track : timeline->tracks)
                for (const auto& marker : track.markers) signals.insert(marker.name);
            flight = flight || (signals.count("SetStartState") && signals.count("OnTimelineEnd") &&
                                signals.count("OnCamFocusEnd"));
        }
        EXPECT_TRUE(flight) << "no camera flight that starts the stage";
    }
    EXPECT_GT(cities, 0);
    for (const auto& e : errors.lines) ADD_FAILURE() << e;
    engine::Layers::reset();
}

// Every reward stage's rig has a track of some length to run, or the stage would never end.
TEST_F(ContentCheck, EveryRewardStageHasATrackToRun) {
    auto& rt = runtime();
    int rewards = 0;
    for (const StageConfig& s : StageMgr::Instance().StageList()) {
        if (s.stageType != StageType::Reward) continue;
        ++rewards;
        ASSERT_TRUE(rt.scenes().load("Scenes/" + s.sceneName)) << s.sceneName;
        // The scene gets one frame before the rig is asked for its track, so the length is that of
        // a running scene and not of one just loaded.
        rt.frame(false);
        const auto rigs = rt.world().findObjectsOfType<RewardStageMovement>(true);
        // With no rig there would be nothing to measure, and with two the check below would look
        // at one of them only.
        ASSERT_EQ(rigs.size(), 1u) << "Scenes/" << s.sceneName << ": one rig";
        EXPECT_GT(rigs[0]->TrackLength(), 0)
            << "Scenes/" << s.sceneName << " (stage " << s.id << "): the rig's track has no length";
    }
    EXPECT_GT(rewards, 0);
}

TEST_F(ContentCheck, TheContentHoldsWhatTheRulesExpect) {
    const auto& stages = StageMgr::Instance().StageList();
    ASSERT_FALSE(stages.empty());
    // The stage at index 0 has id 1, the next id 2 and so on without a gap. The simulation of the
    // earning player relies on this as well when it turns a running count into a stage id.
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_EQ(stages[i].id, static_cast<int>(i) + 1) << "lookups go by position";
    // The tutorial runs in the first stage and points at its fuel bar.
    EXPECT_EQ(stages.front().stageType, StageType::Normal);
    // The handbook has a tab for each of the four continents, and every city stage is in one.
    int cities = 0;
    // Sums the stages over the tabs and compares the sum with the number of city stages. A city
    // that is in no tab makes the sum too small, and one that is in two makes it too large.
    for (const ContinentStages& continent : StageMgr::Instance().ContinentCitys()) {
        EXPECT_FALSE(continent.stages.empty()) << "continent " << static_cast<int>(continent.continent);
        cities += static_cast<int>(continent.stages.size());
    }
    EXPECT_EQ(StageMgr::Instance().ContinentCitys().size(), 4u);
    EXPECT_EQ(cities, std::count_if(stages.begin(), stages.end(),
                                    [](const StageConfig& s) { return s.stageType == StageType::Normal; }));

    // Every skill has its row: the arsenal, the skill buttons and the goods look them up.
    for (int type = static_cast<int>(SkillType::Meteorite);
         type <= static_cast<int>(SkillType::DensityBombing); ++type)
        EXPECT_TRUE(SkillMgr::Instance().GetSkillConfig(static_cast<SkillType>(type)))
            << "skill type " << type;
    // The fuel-out offer fires the nuclear strike, which no player has to unlock.
    const SkillConfig* nuclear = SkillMgr::Instance().GetSkillConfig(SkillType::Nuclear);
    // Fatal, since the next line reads through the pointer.
    ASSERT_TRUE(nuclear);
    EXPECT_FALSE(nuclear->needUnlock);
    EXPECT_FALSE(SkillMgr::Instance().ConfigList().empty());

    // Building n + 1 follows building n.
    const auto& buildings = BuildingMgr::Instance().BuildingList();
    for (std::size_t i = 0; i < buildings.size(); ++i) EXPECT_EQ(buildings[i].id, static_cast<int>(i) + 1);

    // The tutorial's steps, from its first.
    const auto& steps = GuideMgr::Instance().GuideConfigs();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps.front().id, 101);

    // The chests rise and the day's tasks can fill the bar.
    const auto& chests = QuestConfigTaskMgr::Instance().TaskProgressConfigs();
    ASSERT_FALSE(chests.empty());
    // Starts with the second chest and compares it with the one before. The numbers have to rise
    // strictly, so two chests at the same mark fail as well.
    for (std::size_t i = 1; i < chests.size(); ++i) EXPECT_LT(chests[i - 1].num, chests[i].num);
    // Adds up the progress that a full day of tasks gives. If the tasks gave 90 points and the
    // last chest stood at 100, no player could open it.
    int points = 0;
    std::set<int> kinds;
    for (const DailyQuestConfig& q : QuestConfigTaskMgr::Instance().DailyQuestConfigs()) {
        points += q.rewardPro;
        kinds.insert(q.questType);
    }
    EXPECT_GE(points, QuestConfigTaskMgr::Instance().GetMaxProNum());
    EXPECT_EQ(kinds.size(), 4u) << "a task of every kind";

    // The reminders need a row of each kind, or none is scheduled.
    EXPECT_TRUE(NotificationInfoMgr::Instance().GetNotificationByType(NotificationType::Offline));
    EXPECT_TRUE(NotificationInfoMgr::Instance().GetNotificationByType(NotificationType::Timing));

    // Some offer grants each kind of goods, and some flyer each kind of reward.
    std::set<int> goodsTypes, flyerRewards;
    // Gathers the type in front of the colon from each entry. An empty entry gives no parts, and
    // therefore the size is tested before the first part is read.
    for (const ShopGoodsConfig& g : rowsOf<ShopGoodsConfig>(Files::shopGoodsConfig))
        for (const std::string& entry : split(g.content, ','))
            if (const auto parts = split(entry, ':'); !parts.empty() && isInteger(parts[0]))
                goodsTypes.insert(std::stoi(parts[0]));
    // Compares for equality, so it fails both when a kind is offered nowhere and when a new kind
    // turns up in the table. A new kind of goods has to be entered here too.
    EXPECT_EQ(goodsTypes, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    for (const auto& flyer : rowsOf<FlyerConfig>(Files::flyerConfig)) flyerRewards.insert(flyer.rewardType);
    EXPECT_EQ(flyerRewards, (std::set<int>{1, 2, 3}));

    // The build page's piece offer grants pieces: "2:<count>".
    const auto offer = rowsOf<ShopGoodsConfig>(Files::shopGoodsConfig);
    const int pieceGoodsId = config().pieceAdGoodsId;
    const auto piece = std::find_if(offer.begin(), offer.end(), [pieceGoodsId](const ShopGoodsConfig& g) {
        return g.id == pieceGoodsId;
    });
    ASSERT_NE(piece, offer.end()) << "goods " << pieceGoodsId;
    // Splitting the whole content at the colon also proves that there is a single entry: "2:5"
    // gives two parts, while "2:5,1:3" gives the three parts "2", "5,1" and "3" and fails.
    const auto pieceParts = split(piece->content, ':');
    EXPECT_TRUE(pieceParts.size() == 2 && pieceParts[0] == "2" && isInteger(pieceParts[1])) << piece->content;

    EXPECT_FALSE(config().isNetwork);
    EXPECT_GE(config().shopAdCD, 1) << "a count-down of 0 repeats never completes";
    EXPECT_GE(config().boxMaxNum, 1);
}

// The windows whose cells stand for table rows: one task row per daily quest, one chest per
// progress row, and every shop cell offers a goods row.
TEST_F(ContentCheck, WindowCellsMatchTheirTables) {
    // Counts the objects in the layout whose type has the given name, at any depth, so cells may
    // be nested or grouped freely without changing the result.
    const auto countOf = [](const engine::Json& layout, const std::string& type) {
        int n = 0;
        eachValue(layout, [&](const engine::Json& j) {
            if (j.is_object() && j.value("type", "") == type) ++n;
        });
        return n;
    };
    const auto all = layouts();
    std::map<std::string, engine::Json> byFile(all.begin(), all.end());
    // Indexing a map with an unknown key inserts a null value, which is why the next line asks for
    // null to find out that the file is absent. The reference stays valid when further files are
    // looked up below, because a map does not move its entries.
    const engine::Json& tasks = byFile["Prefabs/UI/UITaskWindow/UITaskWindow.json"];
    ASSERT_FALSE(tasks.is_null());
    EXPECT_EQ(countOf(tasks, "UITaskWindowItem_Daily"),
              static_cast<int>(QuestConfigTaskMgr::Instance().DailyQuestConfigs().size()));
    EXPECT_EQ(countOf(tasks, "UITaskWindowProItem"),
              static_cast<int>(QuestConfigTaskMgr::Instance().TaskProgressConfigs().size()));

    std::set<int> goods;
    for (const ShopGoodsConfig& g : rowsOf<ShopGoodsConfig>(Files::shopGoodsConfig)) {
        goods.insert(g.id);
        // The shop's cells know one way to pay: a rewarded advertisement.
        EXPECT_EQ(g.buyWay, static_cast<int>(BuyWay::WatchAd)) << "shop goods " << g.id;
    }
    int cells = 0;
    for (const char* file :
         {"Prefabs/UI/UIShopPopup/UIShopPopup.json", "Prefabs/UI/UIShopPopup/UIShopPopup_Min.json"}) {
        ASSERT_FALSE(byFile[file].is_null()) << file;
        // A cell without a goods id reads as 0 and then fails unless the table has a row with that
        // id.
        eachValue(byFile[file], [&](const engine::Json& j) {
            if (!j.is_object() || j.value("type", "") != "UIShopPopupGoodsItem") return;
            ++cells;
            EXPECT_TRUE(goods.count(j.value("_goodsId", 0))) << file << ": goods " << j.value("_goodsId", 0);
        });
    }
    // Both windows are counted together. With 8 goods rows there have to be 10 cells, 8 in the
    // full shop and 2 in the small one; how they are divided between the two is not checked.
    EXPECT_EQ(cells, static_cast<int>(goods.size()) + 2)
        << "the full shop offers every row, the small one two";
}

// A player who wins every stage in order, takes every handbook reward and breaks every crate,
// and spends it all on the cheapest upgrade he can pay.
TEST_F(ContentCheck, AnEarningPlayerUpgradesSteadilyAndLaterStagesNeedIt) {
    // Plays the economy as numbers, without running a stage: income is added stage by stage, the
    // cheapest upgrades are bought, and the size of the blast and the time until the last upgrade
    // are recorded on the way. The limits at the end judge those records, so a change to prices,
    // rewards or difficulties can move several of them at once.
    auto& upgrades = UpItemConfigMgr::Instance();
    const std::array types = {UpItemType::Power, UpItemType::Interval, UpItemType::Oil};
    for (UpItemType type : types) {
        ASSERT_GE(upgrades.MaxLv(type), 30);
        // Compares the prices of neighbouring levels up to the last but one. The price in a row is
        // what it costs to leave that level, so the row of the highest level has a price that the
        // simulation does not ask for.
        for (int lv = 2; lv < upgrades.MaxLv(type); ++lv) {
            const std::string& before = upgrades.GetConfigByLv(type, lv - 1)->price;
            const std::string& after = upgrades.GetConfigByLv(type, lv)->price;
            EXPECT_TRUE(Long2(before) < Long2(after))
                << "upgrade " << static_cast<int>(type) << " level " << lv
                << ": the price grows with the level, not " << before << " then " << after;
        }
    }

    std::map<int, RewardItemConfig> items;
    for (auto& item : rowsOf<RewardItemConfig>(Files::rewardItemConfig)) items[item.id] = item;
    std::map<int, RewardItemArrConfig> groups;
    for (auto& group : rowsOf<RewardItemArrConfig>(Files::rewardItemArrConfig)) groups[group.id] = group;
    // The money from breaking each crate of a reward stage, by stage id. The sums start from the
    // value that the map creates for a new key, so a default Long2 has to count as zero; the same
    // holds for a city stage, which has no entry here.
    std::map<int, Long2> crates;
    for (const auto& layout : rowsOf<RewardStageConfig>(Files::rewardStageConfig))
        for (const std::string& group : split(layout.rewardItemArr, ','))
            for (const std::string& entry : split(groups[std::stoi(group)].array, ',')) {
                // Relies on the form "item:count" that RowsNameRowsThatExist checks. The entry
                // "3:2" adds the reward of item 3 twice.
                const auto parts = split(entry, ':');
                for (int n = std::stoi(parts[1]); n > 0; --n)
                    crates[layout.stageId] =
                        crates[layout.stageId] + Long2(items[std::stoi(parts[0])].reward);
            }

    // The highest id serves as the number of stages, which is right as long as the ids run from 1
    // without a gap.
    const int n = StageMgr::Instance().GetMaxId();
    const auto& c = config();
    const float baseRadius = AttackPropertiesMgr::Instance().GetAttackProperties(c.normalAttackId)->radius;
    // The counter runs on over the passes. With n = 20, counter 45 is stage (44 % 20) + 1 = 5 in
    // cycle 44 / 20 = 2, so the stage's difficulty is multiplied by the cycle factor twice. The
    // factor scales the blast, which makes a lower value the harder one, and minStageDifficulty is
    // the floor under it.
    auto radius = [&](int counter, int powerLv) {
        float d = StageMgr::Instance().GetStageConfig((counter - 1) % n + 1)->difficulty;
        for (int cycle = (counter - 1) / n; cycle > 0; --cycle) d *= c.difficultyPerStageCycle;
        return (upgrades.GetConfigByLv(UpItemType::Power, powerLv)->num + baseRadius) *
               std::max(d, c.minStageDifficulty);
    };

    std::map<UpItemType, int> lv = {{UpItemType::Power, 1}, {UpItemType::Interval, 1}, {UpItemType::Oil, 1}};
    Long2 money = Long2::zero;
    int drought = 0, longestDrought = 0, allMaxedAt = 0;
    // The smallest blast of a city stage, by pass through the stages.
    std::vector<float> weakest;
    // Ends with the stage at which the last upgrade is bought, or after 20 passes without that.
    // The last entry of weakest may therefore cover only a part of a pass.
    for (int counter = 1; counter <= 20 * n && allMaxedAt == 0; ++counter) {
        const StageConfig& stage = *StageMgr::Instance().GetStageConfig((counter - 1) % n + 1);
        const std::size_t pass = std::size_t(counter - 1) / std::size_t(n);
        // Opens the record of a new pass. A pass begins with stage 1, which another test requires
        // to be a city stage, so the starting value is one of the blasts to be compared.
        if (weakest.size() <= pass) weakest.push_back(radius(counter, lv[UpItemType::Power]));
        // Measured before this stage's income is spent, because the player fights the stage with
        // the levels he brings along.
        if (stage.stageType == StageType::Normal)
            weakest[pass] = std::min(weakest[pass], radius(counter, lv[UpItemType::Power]));
        money = money + Long2(stage.moneyReward) + crates[stage.id];
        // The handbook pays once per city, so its reward counts in the first pass and not again
        // when the stages repeat.
        if (counter <= n && stage.continent != Continent::None) money = money + Long2(stage.handbookReward);
        bool bought = false;
        // Buys until nothing is affordable, so one rich stage can bring several upgrades. Only the
        // cheapest offer is compared with the money, and when that one is too dear the others are
        // too.
        for (;;) {
            const UpItemConfig* cheapest = nullptr;
            UpItemType which = UpItemType::Power;
            for (UpItemType type : types) {
                if (lv[type] >= upgrades.MaxLv(type)) continue;
                const UpItemConfig* row = upgrades.GetConfigByLv(type, lv[type]);
                // The comparison is strict, so at equal prices the type that comes first in the
                // list wins: power, then interval, then oil.
                if (!cheapest || Long2(row->price) < Long2(cheapest->price)) {
                    cheapest = row;
                    which = type;
                }
            }
            // Without a candidate all three types are at their highest level. This has to be asked
            // first, because there is no price to read then.
            if (!cheapest || money < Long2(cheapest->price)) break;
            money = money - Long2(cheapest->price);
            ++lv[which];
            bought = true;
        }
        // Counts the stages in a row that end without a purchase and starts again at 0 after one
        // that has any, however many were bought.
        drought = bought ? 0 : drought + 1;
        longestDrought = std::max(longestDrought, drought);
        if (std::all_of(types.begin(), types.end(), [&](UpItemType t) { return lv[t] >= upgrades.MaxLv(t); }))
            allMaxedAt = counter;
    }
    EXPECT_LE(longestDrought, 5) << "stages in a row without an upgrade";
    // Unupgraded, the blast shrinks stage by stage; in the first pass the upgrades bought on the
    // way keep it up. The second pass is harder, and no pass so hard that half the first blast is lost.
    EXPECT_LT(radius(n, 1), 0.9f * radius(1, 1));
    ASSERT_GE(weakest.size(), 2u);
    // The limits build on each other. If the first blast is 10, the weakest of the first pass has
    // to be at least 9; at exactly 9 the second pass has to fall below 7.2, and it must still
    // reach 5.5 like the passes after it.
    EXPECT_GE(weakest[0], 0.9f * radius(1, 1));
    EXPECT_LT(weakest[1], 0.8f * weakest[0]);
    for (std::size_t pass = 1; pass < weakest.size(); ++pass)
        EXPECT_GE(weakest[pass], 0.55f * radius(1, 1)) << "pass " << pass + 1;
    // The value stays 0 when the loop runs out first, which is why 1 is the least that counts as
    // success. As the loop goes on well beyond the upper limit below, an economy that is merely
    // too slow still reports the stage at which it was done.
    ASSERT_GE(allMaxedAt, 1) << "the upgrades cannot all be bought in " << 20 * n << " stages";
    EXPECT_GE(allMaxedAt, 3 * n) << "the upgrades last several passes through the stages";
    EXPECT_LE(allMaxedAt, 10 * n);
}

// Every building reads without a complaint, and every fragment of it has a path to the ground
// through its neighbours: a part that only looks attached would drop the moment the stage starts.
TEST(Content, EveryBuildingReadsAndStandsOnTheGround) {
    // Works on the building files directly and needs no fixture, so no host or game is opened
    // here. Error lines are gathered during the walk and reported after the old listener is back.
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(RUINFIELD_CONTENT) / "Buildings")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path());
        auto plan = engine::BuildingPlan::fromJson(nlohmann::json::parse(in), name);
        // The fragments are made in this step, so they are read only after it.
        plan->fracture();
        const auto& fs = plan->fragments();
        ASSERT_FALSE(fs.empty());
        // A search outward from the ground: held marks what is connected, open keeps what still
        // has to pass the hold on to its neighbours. If fragment 0 is grounded and touches 1, and
        // 1 touches 2, these three are held; 3 and 4, which touch only each other, are reported.
        std::vector<bool> held(fs.size(), false);
        std::queue<std::size_t> open;
        // All grounded fragments are starting points, so a building may stand on several separate
        // feet. If none is grounded, the queue stays empty and each fragment is reported.
        for (std::size_t i = 0; i < fs.size(); ++i)
            if (fs[i].grounded) {
                held[i] = true;
                open.push(i);
            }
        while (!open.empty()) {
            const std::size_t at = open.front();
            open.pop();
            // A fragment is marked when it is put in the queue and not when it is taken out, so it
            // enters at most once and the search ends although neighbours point back at each
            // other. The numbers are indices into the same list of fragments.
            for (int n : fs[at].neighbours)
                if (!held[std::size_t(n)]) {
                    held[std::size_t(n)] = true;
                    open.push(std::size_t(n));
                }
        }
        for (std::size_t i = 0; i < fs.size(); ++i)
            EXPECT_TRUE(held[i]) << "fragment " << i << " of shape " << fs[i].shape << " at "
                                 << fs[i].centroid.x << ", " << fs[i].centroid.y << ", " << fs[i].centroid.z
                                 << " hangs in the air";
        ++checked;
    }
    engine::Log::setListener(previous);
    EXPECT_GT(checked, 1);
    for (const auto& e : errors) ADD_FAILURE() << e;
}

// What the skills and the tuning panel load by path, and the rows they read.
TEST_F(ContentCheck, TheSkillsModelsAndRowsAreThere) {
    auto& rt = runtime();
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));
    auto carries = [](const char* path, auto* component) {
        // As in the picture test, the pointer passed in only carries the type to look for. This
        // version captures nothing and so reaches the world through the running engine.
        engine::GameObject* made = engine::instantiate(path);
        using T = std::remove_pointer_t<decltype(component)>;
        const bool has = made && made->getComponent<T>();
        if (made) engine::Runtime::get().world().destroy(made);
        return has;
    };
    EXPECT_TRUE(carries(PrefabName::tornado, static_cast<Tornado*>(nullptr)));
    EXPECT_TRUE(carries(PrefabName::ufo, static_cast<UFO*>(nullptr)));
    EXPECT_TRUE(carries(PrefabName::lightning, static_cast<Lightning*>(nullptr)));
    EXPECT_TRUE(carries(PrefabName::densityBombingBullet, static_cast<DensityBombingBullet*>(nullptr)));
    EXPECT_TRUE(rt.assets().exists(UIFramework::UIPrefabPath::UI_PMWindow, {".json"}));
    for (const char* sound : {GameAudio::tornadoLoop, GameAudio::ufoFlying, GameAudio::lightningRelease,
                              GameAudio::densityBombingShoot, GameAudio::densityBombingHit})
        EXPECT_TRUE(rt.assets().load<engine::AudioClip>(sound)) << sound;
    for (SkillType type :
         {SkillType::Tornado, SkillType::LightningStorm, SkillType::UFO, SkillType::DensityBombing}) {
        const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
        ASSERT_TRUE(row) << int(type);
        EXPECT_TRUE(AttackPropertiesMgr::Instance().GetAttackProperties(row->attackId)) << int(type);
        // These four skills act for a span of time, and a stay of 0 would leave none.
        EXPECT_GT(row->stayTime, 0) << int(type);
    }
    for (const SceneConfig& scene : rowsOf<SceneConfig>(Files::sceneConfig)) {
        EXPECT_GT(scene.UFOHeight, 0) << scene.sceneName;
        EXPECT_GT(scene.targetRadius, 0) << scene.sceneName;
    }
    // Gives the destroyed objects a frame before the layers they were built with are reset.
    rt.frame(true);
    engine::Layers::reset();
}

// The arsenal's pictures in motion: every weapon's preview shot, every needs-unlock skill's
// looping picture, and the events the interface effects wait for.
TEST_F(ContentCheck, TheArsenalsPreviewsAndEffectsExist) {
    auto& rt = runtime();
    const auto made = [&rt](const std::string& path) {
        // Asks whether the file exists before building it, so a missing picture comes back as null
        // and fails with the name of its weapon or skill.
        engine::GameObject* go = rt.assets().exists(path, {".json"}) ? engine::instantiate(path) : nullptr;
        return go;
    };
    for (const WeaponConfig& w : WeaponMgr::Instance().ConfigList()) {
        engine::GameObject* go = made(std::string(PrefabPath::modelPath) + w.previewBullet);
        ASSERT_NE(go, nullptr) << "weapon " << w.id << ": " << w.previewBullet;
        auto* bullet = go->getComponent<PreviewBullet>();
        ASSERT_NE(bullet, nullptr) << w.previewBullet;
        // The path of the hit effect comes from the component in the built template and not from a
        // table, so the template has to be built before the path can be checked.
        EXPECT_TRUE(rt.assets().exists(bullet->HitFxPath(), {".json"}))
            << w.previewBullet << ": " << bullet->HitFxPath();
        // Destroyed last, since bullet belongs to this object.
        rt.world().destroy(go);
    }
    for (const SkillConfig& s : SkillMgr::Instance().ConfigList()) {
        engine::GameObject* go = made(std::string(FxPrefabPath::fx_skillSpinePath) + s.spineName);
        ASSERT_NE(go, nullptr) << "skill " << s.id << ": " << s.spineName;
        EXPECT_NE(go->getComponent<UIWeapinWindowSkillSpine>(), nullptr) << s.spineName;
        rt.world().destroy(go);
    }
    for (const auto& [path, event] : {std::pair{FxPrefabPath::fx_spine_openBox, "open"},
                                      std::pair{FxPrefabPath::uiFx_WeaponUnlock, "unlock"}}) {
        engine::GameObject* go = made(path);
        ASSERT_NE(go, nullptr) << path;
        // The checks go one step at a time and are fatal, because each one reads through what the
        // one before it found: the object, its animator, the skeleton and then the event.
        auto* animator = go->getComponent<engine::BoneAnimator>();
        ASSERT_NE(animator, nullptr) << path;
        ASSERT_TRUE(animator->skeleton()) << path;
        EXPECT_TRUE(animator->skeleton()->hasEvent(event)) << path << ": " << event;
        EXPECT_NE(go->getComponent<UISpineFx>(), nullptr) << path;
        rt.world().destroy(go);
    }
    rt.frame(true);
}

// Every city building's scene holds that building, each with a voxel model of 300 to 4,000
// cubes that reads without an error, a finished model and blocks that drop in.
TEST_F(ContentCheck, EveryCityBuildingStandsInItsSceneWithItsModels) {
    auto& assets = runtime().assets();
    for (const BuildingConfig& b : BuildingMgr::Instance().BuildingList()) {
        SCOPED_TRACE("building " + std::to_string(b.id));
        // Reads the scene as JSON without loading it into the world, so what is checked is what
        // the file says.
        const auto scene = assets.loadJson(SceneCtrl::ScenePath(b.sceneName));
        ASSERT_TRUE(scene);
        int found = 0;
        eachValue(*scene, [&](const engine::Json& j) {
            // Picks the nodes whose name begins with "Building " and that carry components. The
            // other nodes of the scene are passed over, but their children are still visited by
            // the walk.
            if (!j.is_object() || j.value("name", "").rfind("Building ", 0) != 0 || !j.contains("components"))
                return;
            for (const auto& c : j["components"]) {
                // A scene may hold several buildings; those with another id are left to their own
                // turn of the outer loop.
                if (c.value("type", "") != "VoxelBuilding" || c.value("_buildingId", 0) != b.id) continue;
                ++found;
                EXPECT_GE(c["_animGroupList"].size(), 1u) << "blocks to drop in";
                // Looks at the direct children of the building: a child made from a template has
                // to name one that exists, and a child with a voxel component has to name a model
                // that loads.
                for (const auto& child : j["children"]) {
                    if (child.contains("template")) {
                        EXPECT_TRUE(assets.exists(child["template"].get<std::string>(), {".json"}));
                    }
                    for (const auto& cc : child.value("components", engine::Json::array()))
                        if (cc.value("type", "") == "VoxelCubeCreater") {
                            auto model =
                                assets.load<engine::VoxelStructure>(cc["_voxelStructure"].get<std::string>());
                            // A fatal check inside a lambda leaves the lambda and not the test, so
                            // the walk goes on with the next node and the count below is still
                            // made.
                            ASSERT_TRUE(model);
                            EXPECT_GE(model->voxels.size(), 300u);
                            EXPECT_LE(model->voxels.size(), 4000u);
                        }
                }
            }
        });
        // Catches both a building that is absent from its scene and one that stands there twice;
        // the checks inside the walk would say nothing about an absent one.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
