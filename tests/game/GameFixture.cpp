/*
 * Writes a set of small tables to a temporary folder, runs the game's managers over them and puts
 * the shared state back afterwards. A test first gets the folder, then the runtime, the desktop
 * SDK, a fixed clock and a listener on the game's events; after that it loads the tables and then
 * the player. What the game does is read back through takeEvents and takeReports, and each take
 * empties its record. The managers are singletons that outlive a fixture, so the destructor
 * releases the ones loaded here, or the next test would start with their state.
 */
#include "GameFixture.h"

#include "foundation/AdjustContentCtrl.h"
#include "foundation/EventDispatcher.h"
#include "foundation/NTPDate.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "platform/PlatformFactory.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include <unistd.h>

namespace game_test {

namespace fs = std::filesystem;
using namespace Ruinfield;

namespace {

// Four stages (three cities, a reward stage), five skills, five weapons, two buildings, two
// daily quests with three chests.
const std::map<std::string, std::string> kTables = {
    {"GameData/ConstantConfig",
     R"({"normalAttackId": 1, "trunRewardTimes": "2,3", "defaultUnlockSkillType": 1,
        "oilPercent": 0.2, "addOilNum": 10, "newAdsTime": 0, "interAdsTime": 0, "interAdsTimeBuild": 60,
        "gameEndDelay": 2, "createFlyerDelayRange": [5, 10], "buildBaseCD": 0.1, "buildCDList": [],
        "buildDefaultDistance": 20, "loadingMinTime": 1, "shopAdCD": 300, "defaultWeaponId": 1,
        "boxMaxNum": 5, "boxAddNum": 1, "boxMoneyNum": "1000,0", "isNetwork": false, "networkTime": 5,
        "maxOfflineTime": 3600, "showCommentTimes": 3, "todayShowCommentTimes": 1,
        "difficultyPerStageCycle": 1.2, "minStageDifficulty": 0.5, "unlockAllSkillGoodsId": 6,
        "pieceAdGoodsId": 2})"},
    {"JsonData/StageConfig", R"([
        {"id": 1, "stageType": 0, "stageIcon": "paris", "skillType": 0, "sceneName": "S1", "moneyReward": "100,0",
         "stageName": 1, "buildPiece": 5, "continent": 2, "icon": "p", "handbookReward": "50,0", "difficulty": 1.0},
        {"id": 2, "stageType": 0, "stageIcon": "none", "skillType": 4, "sceneName": "S2", "moneyReward": "100,0",
         "stageName": 2, "buildPiece": 5, "continent": 1, "icon": "t", "handbookReward": "50,0", "difficulty": 1.0},
        {"id": 3, "stageType": 0, "stageIcon": "cairo", "skillType": 4, "sceneName": "S3", "moneyReward": "100,0",
         "stageName": 3, "buildPiece": 5, "continent": 2, "icon": "c", "handbookReward": "50,0", "difficulty": 0.3},
        {"id": 4, "stageType": 1, "stageIcon": "none", "skillType": 0, "sceneName": "S4", "moneyReward": "100,0",
         "stageName": 4, "buildPiece": 5, "continent": 0, "icon": "", "handbookReward": "0,0", "difficulty": 1.0}])"},
    {"JsonData/SceneConfig",
     R"([{"sceneName": "S1", "targetPercent": 0.5}, {"sceneName": "S2", "targetPercent": 0.6},
        {"sceneName": "S3", "targetPercent": 0.7}, {"sceneName": "S4", "targetPercent": 0.8}])"},
    {"JsonData/AttackProperties", R"([{"id": 1, "radius": 2, "force": 30, "speed": 40, "attackCD": 0.2,
        "amplitude": 1, "frequency": 2, "sustainTime": 0.1, "decayTime": 0.3}])"},
    {"JsonData/PowerUpConfig", R"([{"lv": 1, "num": 0.5, "coinType": 1, "price": "100,0"},
        {"lv": 3, "num": 1.5, "coinType": 1, "price": "300,0"}, {"lv": 2, "num": 1.0, "coinType": 2, "price": "5,0"}])"},
    {"JsonData/IntervalUpConfig", R"([{"lv": 1, "num": 0.05, "coinType": 1, "price": "100,0"},
        {"lv": 2, "num": 0.25, "coinType": 1, "price": "200,0"}])"},
    {"JsonData/OilUpConfig", R"([{"lv": 1, "num": 30.5, "coinType": 1, "price": "100,0"},
        {"lv": 2, "num": 31.5, "coinType": 1, "price": "200,0"}])"},
    {"JsonData/SkillConfig", R"([
        {"id": 11, "type": 1, "needPurchase": false, "needUnlock": true, "watchAdTimes": 1, "unlockCost": "0,0", "cd": 5, "icon": "meteor"},
        {"id": 12, "type": 4, "needPurchase": false, "needUnlock": true, "watchAdTimes": 3, "unlockCost": "100,0", "cd": 5, "icon": "tornado"},
        {"id": 13, "type": 6, "needPurchase": true, "needUnlock": true, "watchAdTimes": 0, "unlockCost": "7", "cd": 5, "icon": "ufo"},
        {"id": 14, "type": 2, "needPurchase": false, "needUnlock": false, "watchAdTimes": 0, "unlockCost": "0,0", "cd": 5, "icon": "nuke"},
        {"id": 15, "type": 5, "needPurchase": false, "needUnlock": true, "watchAdTimes": 2, "unlockCost": "50,0", "cd": 5, "icon": "storm"}])"},
    {"JsonData/WeaponConfig", R"([{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}])"},
    {"JsonData/BuildingConfig", R"([{"id": 1, "sceneName": "B1", "reward": "500,0"},
        {"id": 2, "sceneName": "B2", "reward": "900,0"}])"},
    {"JsonData/DailyQuestConfig", R"([
        {"id": 1, "questType": 2, "questNum": 3, "rewardType": 1, "rewardNum": 100, "rewardPro": 30},
        {"id": 2, "questType": 3, "questNum": 5, "rewardType": 3, "rewardNum": 10, "rewardPro": 30}])"},
    {"JsonData/TaskProgressConfig", R"([{"num": 30, "rewardType": 1, "rewardNum": 100},
        {"num": 60, "rewardType": 1, "rewardNum": 200}, {"num": 100, "rewardType": 3, "rewardNum": 20}])"},
    {"JsonData/ShopGoodsConfig", R"([{"id": 1, "buyWay": 1, "content": "1:5000,2:30"},
        {"id": 2, "buyWay": 2, "content": "2:25"}, {"id": 6, "buyWay": 1, "content": "6:0"}])"},
    {"JsonData/AdjustContentData", R"([
        {"Id": 1, "Type": 1, "Parameter1": -1, "Parameter2": -1, "AndroidToken": "day2"},
        {"Id": 2, "Type": 5, "Parameter1": -1, "Parameter2": -1, "AndroidToken": "day3"},
        {"Id": 3, "Type": 6, "Parameter1": -1, "Parameter2": -1, "AndroidToken": "day7"},
        {"Id": 4, "Type": 2, "Parameter1": 1, "Parameter2": -1, "AndroidToken": "pass1"},
        {"Id": 5, "Type": 2, "Parameter1": 10, "Parameter2": -1, "AndroidToken": "pass10"},
        {"Id": 6, "Type": 3, "Parameter1": 3, "Parameter2": -1, "AndroidToken": "ad1st3"},
        {"Id": 7, "Type": 4, "Parameter1": 1, "Parameter2": -1, "AndroidToken": "ad2nd1"}])"},
};

template <class T>
void release() {
    T::Release();
}

}  // namespace

// The process id keeps test programs running side by side apart, and the serial does the same for
// fixtures within one process: the second fixture of process 4242 gets "ruinfield-game-4242-2".
ContentFolder::ContentFolder() {
    static int serial = 0;
    root = fs::temp_directory_path() /
           ("ruinfield-game-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // Process ids come round again, so a folder left by an earlier run may bear the same name; its
    // tables and save must not leak into this one.
    fs::remove_all(root);
    content = root / "content";
    data = root / "data";
    // Only the data folder is made here; the content folder comes into being with the first table,
    // in writeTable.
    fs::create_directories(data);
    for (const auto& [path, json] : kTables) writeTable(path, json);
}

ContentFolder::~ContentFolder() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from within a destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

// "JsonData/StageConfig" becomes content/JsonData/StageConfig.json, with its folders made on the
// way. An existing file is overwritten whole, and the temporary stream closes at the end of its
// statement, so the text can be read as soon as this returns.
void ContentFolder::writeTable(const std::string& path, const std::string& json) {
    const fs::path file = content / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

// ContentFolder is the first base, so the tables are on disk and `content` has its value before
// the runtime is built over it. In the same way the folder is removed only after the runtime is
// gone. Changing the order of the bases would break both.
GameFixture::GameFixture() : engine::test::RuntimeFixture(content) {
    rt->app().persistentDataPath = data;
    // The factory is set before initSDK, so that a bridge created from then on is the desktop one,
    // whose calls the tests can read.
    setJavaBridgeFactory([] { return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>()); });
    PlatformFactory::Instance().initSDK();
    // The time server is a static setting shared by the whole test program; it is kept here for
    // the destructor to restore.
    ntpHost_ = Foundation::NTPDate::NTP_SERVER();
    ntpPort_ = Foundation::NTPDate::ServerPort();
    // No time server answers; the game's clock is the one the test sets.
    Foundation::NTPDate::SetServer("127.0.0.1", 9);
    // A fixed moment gives each test the same day and hour whenever it runs. Tests move on from
    // here with setNow.
    setNow(DateTime::FromParts(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc));
    // Listens to the numbers 0 to 75, both included; an event with a higher number would not show
    // up in takeEvents until this bound is raised. The number recorded is the one in the event's
    // arguments.
    for (int type = 0; type <= 75; ++type)
        EventDispatcher::Instance().AddListener(
            static_cast<EnumEventType>(type),
            EventHandler(owner_, [this](const BaseEventArgs& e) { heard(e); }));
    // Drops the calls made while the SDK started, so the first take holds only what came later.
    DesktopSdk::takeCalls();
}

// The body runs before the members and the runtime base are destroyed, so the managers are
// released while the runtime, the listener's owner and the event list still exist. The player goes
// first, while the tables are still loaded. A manager newly read in loadTables needs its release
// here too. Singletons that a test starts by itself, such as RedDotCtrl or UnitConvertMgr, are
// left to that test.
GameFixture::~GameFixture() {
    release<PlayerMgr>();
    release<StageMgr>();
    release<SceneConfigMgr>();
    release<AttackPropertiesMgr>();
    release<UpItemConfigMgr>();
    release<SkillMgr>();
    release<WeaponMgr>();
    release<BuildingMgr>();
    release<ShopGoodsMgr>();
    release<QuestConfigTaskMgr>();
    release<Foundation::AdjustContentCtrl>();
    release<EventDispatcher>();
    ConstantMgr::Config.reset();
    // Static members survive the release of their class, so the configuration and this callback
    // are cleared by hand.
    PlayerMgr::NotifyAllAds = nullptr;
    DesktopSdk::takeCalls();
    Foundation::NTPDate::SetServer(ntpHost_, ntpPort_);
}

void GameFixture::rewriteTable(const std::string& path, const std::string& json) {
    writeTable(path, json);
    // Writing the file is not enough once a table has been read, as the runtime may still hold the
    // old text. Rows already parsed by a manager stay as they are until its Init runs again.
    rt->assets().releaseUnused();
}

// The constants are read first, ahead of the managers. Language and unit tables are not among
// these; a test that needs them writes the table and calls Init itself.
void GameFixture::loadTables() {
    ConstantMgr::Init();
    AttackPropertiesMgr::Instance().Init();
    StageMgr::Instance().Init();
    UpItemConfigMgr::Instance().Init();
    SkillMgr::Instance().Init();
    SceneConfigMgr::Instance().Init();
    BuildingMgr::Instance().Init();
    ShopGoodsMgr::Instance().Init();
    WeaponMgr::Instance().Init();
    QuestConfigTaskMgr::Instance().Init();
    Foundation::AdjustContentCtrl::Instance().Init();
}

void GameFixture::startPlayer() {
    PlayerMgr::Instance().Init();
}

void GameFixture::startNewPlayerInMemory() {
    // The path is emptied before the player loads, so the data folder set by the constructor is
    // not used for a save.
    rt->app().persistentDataPath.clear();
    loadTables();
    startPlayer();
    // Loading raises events and reports of its own; both records are emptied so that a test can
    // compare complete lists.
    takeEvents();
    takeReports();
}

// Only the player manager is replaced, and the new one loads what the old one saved. Tables, clock
// and the events recorded so far stay, as does the SDK's record.
void GameFixture::restartPlayer() {
    PlayerMgr::Release();
    PlayerMgr::Instance().Init();
}

void GameFixture::setNow(const DateTime& utc) {
    now_ = utc;
    // The function reads now_ at each call, so the wall clock stands still between two calls of
    // setNow. The network time is set to the same moment, since no server answers and the game
    // must not see two different times.
    engine::Time::setWallClock([this] { return now_.ToTimePoint(); });
    Foundation::NTPDate::Instance()->SetTime(utc.ToTimePoint());
}

std::vector<int> GameFixture::takeEvents() {
    // Hands over the list in the order the events were raised and leaves an empty one behind.
    return std::exchange(events_, {});
}

// Takes the SDK's whole record, so calls of other methods are dropped along with it. A test that
// wants those must use DesktopSdk::takeCalls before calling this.
std::vector<std::string> GameFixture::takeReports() {
    std::vector<std::string> out;
    for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) {
        if (c.method == "TAEventPropertie" && c.args.size() == 2) {
            std::string line = c.args[0];
            const nlohmann::json properties = nlohmann::json::parse(c.args[1]);
            // A json object is walked in the order of its keys, so the text does not depend on the
            // order in which the game added the properties. The name "unlock" with {"skill":"12"}
            // becomes "unlock skill=12". Values must be strings; get throws on a number.
            for (auto it = properties.begin(); it != properties.end(); ++it)
                line += " " + it.key() + "=" + it.value().get<std::string>();
            out.push_back(line);
        } else if (c.method == "KzAdjustEvent" && !c.args.empty()) {
            out.push_back("adjust " + c.args[0]);
        }
    }
    return out;
}

}  // namespace game_test
