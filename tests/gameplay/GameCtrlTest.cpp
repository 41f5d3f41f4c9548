// The stage controller's paths over a fake stage scene and fake screens: what it opens, when
// it wins or fails, and that nothing from a left or ended stage reaches the next.
#include "../game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/GameCtrl.h"
#include "gameplay/stage/RewardFlyer.h"
#include "platform/DesktopSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Ruinfield;
using Log = std::vector<std::string>;

class FakeScreens : public IStageScreens {
public:
    explicit FakeScreens(Log& log) : log_(log) {}
    void OpenGamePage() override { log_.push_back("game page"); }
    void OpenLoadingPage() override { log_.push_back("loading page"); }
    void OpenResultWindow() override { log_.push_back("result window"); }
    void OpenUseBoomWindow() override { log_.push_back("fuel-out offer"); }

private:
    Log& log_;
};

// A bare camera rig, whose intro ends when the test says so, and a flyer that is never started.
class FakeScene : public IStageScene {
public:
    explicit FakeScene(Log& log) : log_(log) {}
    CameraFunc* FindCameraRig() override {
        if (!hasRig) return nullptr;
        if (!rig) rig = engine::Runtime::get().world().create("Rig")->addComponent<CameraFunc>();
        return rig.get();
    }
    RewardFlyer* SpawnFlyer() override {
        log_.push_back("flyer");
        return engine::Runtime::get().world().create("Flyer")->addComponent<RewardFlyer>();
    }
    void DisposeSkills() override {}
    // The rig's intro timeline reaching its end.
    void introEnd() {
        if (CameraFunc* r = rig.get()) r->OnTimelineEnd();
    }

    bool hasRig = true;
    engine::Ref<CameraFunc> rig;

private:
    Log& log_;
};

class StageControl : public ::testing::Test, public game_test::GameFixture {
protected:
    StageControl() {
        rt->addSystem<DesktopSdk::Pump>();
        rt->app().persistentDataPath.clear();
        writeTable("JsonData/OilUpConfig", R"([{"lv": 1, "num": 30, "coinType": 1, "price": "100,0"}])");
        loadTables();
        startPlayer();
        auto screens = std::make_unique<FakeScreens>(log);
        auto scene = std::make_unique<FakeScene>(log);
        this->scene = scene.get();
        ctrl().SetScreens(std::move(screens));
        ctrl().SetScene(std::move(scene));
        for (auto type : {EnumEventType::Event_Game_Start, EnumEventType::Event_Game_End})
            EventDispatcher::Instance().AddListener(
                type, EventHandler(owner, [this](const BaseEventArgs& e) {
                    log.push_back("event " + std::to_string(static_cast<int>(e.eventType)));
                }));
        takeReports();
    }
    ~StageControl() override {
        GameCtrl::Release();
        IAAMgr::Release();
        DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
        engine::Time::setTimeScale(1);
    }
    static GameCtrl& ctrl() { return GameCtrl::Instance(); }
    static PlayerMgr& player() { return PlayerMgr::Instance(); }
    bool logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    std::ptrdiff_t at(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) - log.begin();
    }
    void seconds(double s) { frames(static_cast<int>(s * 30 + 0.5)); }
    // Starts the current stage and ends its intro.
    void play() {
        ctrl().StartGame();
        ASSERT_TRUE(ctrl().CameraRig());
        scene->introEnd();
    }

    Log log;
    FakeScene* scene = nullptr;
    engine::Trackable owner;
};

TEST_F(StageControl, AWinEndsOnceAndOpensTheResultAfterTheDelay) {
    play();
    EXPECT_TRUE(ctrl().InGaming());
    EXPECT_EQ(ctrl().GameTime(), 30);
    EXPECT_FLOAT_EQ(ctrl().RestOilValue().Value(), 1);
    // Stage 1's scene wins at a broken share of 0.5.
    std::vector<float> heard;
    ctrl().CurrentProcess().onValueChanged.add(
        engine::Action<float>(owner, [&](float v) { heard.push_back(v); }));
    ctrl().SetCurrentPercent(0.25f);
    EXPECT_FLOAT_EQ(ctrl().CurrentProcess().Value(), 0.5f);
    ctrl().SetCurrentPercent(0.7f);
    EXPECT_FALSE(ctrl().InGaming());
    EXPECT_FLOAT_EQ(ctrl().CurrentProcess().Value(), 1);
    // The building goes on reporting while it collapses; a second win does nothing.
    ctrl().SetCurrentPercent(0.3f);
    ctrl().SuccessEndGame();
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(player().GetPlayer()->finishGame_daily, 1);
    // The end screen waits the two seconds of the delay, and the interstitial's answer.
    seconds(1.9);
    EXPECT_FALSE(logged("event 12"));
    seconds(1.0);
    EXPECT_TRUE(logged("event 12"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 11"), 1);
    EXPECT_TRUE(logged("result window"));
    EXPECT_TRUE(ctrl().IsPassStage());
    EXPECT_EQ(player().CurrentStageNum(), 2);
    const auto reports = takeReports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "win level=1"), reports.end());
}

TEST_F(StageControl, WithoutAdvertisementsTheResultComesBeforeTheEndEvent) {
    player().SetIAPNoAd();
    play();
    ctrl().SetCurrentPercent(1);
    seconds(2.1);
    ASSERT_TRUE(logged("result window"));
    EXPECT_LT(at("result window"), at("event 12"));
    EXPECT_EQ(player().CurrentStageNum(), 2);
}

TEST_F(StageControl, ANonPositiveTargetCannotBeWonByDestruction) {
    rewriteTable("JsonData/SceneConfig", R"([{"sceneName": "S1", "targetPercent": 0}])");
    loadTables();
    restartPlayer();
    ctrl().CurrentProcess().SetValue(0.3f);
    play();
    ctrl().SetCurrentPercent(0.9f);
    EXPECT_TRUE(ctrl().InGaming());
    EXPECT_FLOAT_EQ(ctrl().CurrentProcess().Value(), 0.3f);
}

TEST_F(StageControl, FuelIsCappedAndWarnsOnlyStrictlyBelowItsShare) {
    play();
    // 30 s of fuel, warning below 0.2: 6 s left is exactly at the share.
    seconds(24);
    EXPECT_EQ(ctrl().RestTime(), 6);
    EXPECT_FALSE(ctrl().InOilWarning());
    seconds(1);
    EXPECT_EQ(ctrl().RestTime(), 5);
    EXPECT_TRUE(ctrl().InOilWarning());
    ctrl().AddRestTime(20);  // 25 of 30: above the share again
    EXPECT_EQ(ctrl().RestTime(), 25);
    EXPECT_FALSE(ctrl().InOilWarning());
    ctrl().AddRestTime(20);
    EXPECT_EQ(ctrl().RestTime(), 30);
    EXPECT_FLOAT_EQ(ctrl().RestOilValue().Value(), 1);
    // The restarted timer counts from there.
    seconds(27);
    EXPECT_EQ(ctrl().RestTime(), 3);
    ctrl().AddRestTime(20);
    EXPECT_EQ(ctrl().RestTime(), 23);
}

TEST_F(StageControl, FuelOutOffersTheStrikeAndARefusalEndsTheStage) {
    play();
    seconds(30.5);
    EXPECT_TRUE(logged("fuel-out offer"));
    EXPECT_TRUE(ctrl().InGaming());  // the gun and skills keep working under the offer
    const auto reports = takeReports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "fail level=1"), reports.end());
    // No second offer: the fuel timer is over.
    seconds(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fuel-out offer"), 1);
    ctrl().FaildEndGame(false);
    EXPECT_FALSE(ctrl().InGaming());
    EXPECT_TRUE(logged("event 12"));
    seconds(1);
    EXPECT_TRUE(logged("result window"));
    EXPECT_EQ(player().CurrentStageNum(), 1);  // not passed
    ctrl().FaildEndGame(false);                // a second end does nothing
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);
}

TEST_F(StageControl, AfterTheGrantedStrikeTheStageStaysInPlayUntilWon) {
    play();
    seconds(30.5);
    ASSERT_TRUE(logged("fuel-out offer"));
    seconds(10);  // no fuel timer runs, nothing ends
    EXPECT_TRUE(ctrl().InGaming());
    ctrl().SetCurrentPercent(0.6f);
    EXPECT_FALSE(ctrl().InGaming());
    seconds(3);
    EXPECT_TRUE(logged("result window"));
    EXPECT_EQ(player().CurrentStageNum(), 2);
}

TEST_F(StageControl, LeavingInTheIntroStartsNothing) {
    ctrl().StartGame();
    engine::Time::setTimeScale(0);  // a tutorial step waits for its touch
    ctrl().GameReturnToMainPage();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the pause goes with the stage";
    scene->introEnd();  // the rig's timeline still signals
    seconds(40);
    EXPECT_EQ(ctrl().CurrentShooter(), nullptr);
    EXPECT_FALSE(logged("event 11"));
    EXPECT_FALSE(logged("fuel-out offer"));
    EXPECT_TRUE(logged("loading page"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);
    EXPECT_FLOAT_EQ(ctrl().RestOilValue().Value(), 0);
}

TEST_F(StageControl, LeavingInTheWinDelayPassesNothing) {
    for (auto ads : {DesktopSdk::Ads::Succeed, DesktopSdk::Ads::None}) {
        DesktopSdk::setAds(ads);
        log.clear();
        play();
        ctrl().SetCurrentPercent(0.5f);
        seconds(1);
        ctrl().GameReturnToMainPage();
        seconds(5);
        EXPECT_FALSE(logged("result window"));
        EXPECT_FALSE(ctrl().IsPassStage());
        EXPECT_EQ(player().CurrentStageNum(), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);
    }
}

// The add-fuel advertisement may answer after the stage has ended: in the win delay, or after
// the offer was refused and before its interstitial answered. Nothing then starts again.
TEST_F(StageControl, FuelAddedAfterTheEndRestartsNothing) {
    play();
    ctrl().SetCurrentPercent(0.5f);
    ctrl().AddRestTime(20);
    EXPECT_FALSE(ctrl().InGaming());
    ctrl().SetCurrentPercent(0.6f);  // the collapse goes on reporting
    seconds(3);
    EXPECT_EQ(player().GetPlayer()->finishGame_daily, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "result window"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);

    log.clear();
    ctrl().ReturnToMainPage();
    play();
    seconds(30.5);
    ASSERT_TRUE(logged("fuel-out offer"));
    ctrl().FaildEndGame(false);
    ctrl().AddRestTime(20);
    EXPECT_FALSE(ctrl().InGaming());
    seconds(40);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fuel-out offer"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "result window"), 1);
}

TEST_F(StageControl, LeavingWhileTheWinsInterstitialShowsKeepsThePass) {
    play();
    ctrl().SetCurrentPercent(0.5f);
    seconds(2.1);  // the delay is over; the interstitial takes half a second to answer
    ASSERT_TRUE(logged("event 12"));
    ASSERT_FALSE(logged("result window"));
    takeReports();
    ctrl().GameReturnToMainPage();
    seconds(2);
    EXPECT_FALSE(logged("result window"));
    EXPECT_TRUE(ctrl().IsPassStage());
    EXPECT_EQ(player().CurrentStageNum(), 2);
    const auto reports = takeReports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "win level=1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event 12"), 1);
}

// A phone's interstitial sends the game to the background, which saves; the process may be
// killed there before the advertisement answers.
TEST_F(StageControl, ASaveWhileTheWinsInterstitialShowsKeepsThePassOnce) {
    play();
    ctrl().SetCurrentPercent(0.5f);
    seconds(2.1);
    ASSERT_FALSE(logged("result window"));
    player().RecordPlayer();
    EXPECT_EQ(player().CurrentStageNum(), 2);
    takeReports();
    seconds(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "result window"), 1);
    EXPECT_EQ(player().CurrentStageNum(), 2);
    const auto reports = takeReports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "win level=1"), 1);
}

// The reward of a stage that ended is the player's before its result window opens: a save while
// the end's interstitial shows (a phone's advertisement sends the game to the background, where
// it may be killed), or leaving then, pays it, once. Each stage pays 100 money and 5 pieces.
TEST_F(StageControl, AnEndedStagesRewardIsPaidOnceBeforeItsResultOpens) {
    struct Case {
        const char* name;
        bool win;
        bool leave;  // else a save
        float money;
        int pieces;
        float box;
    };
    const Case cases[] = {{"win, saved", true, false, 100, 5, 0.2f},
                          {"win, left", true, true, 100, 5, 0.2f},
                          {"loss at half the target, saved", false, false, 50, 2, 0},
                          {"loss at half the target, left", false, true, 50, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Foundation::Long2 money = player().Money();
        const int pieces = player().BuildingPieceCount();
        const float box = player().BoxProgress();
        log.clear();
        play();
        const float target = player().CurrentSceneConfig()->targetPercent;
        if (c.win) {
            ctrl().SetCurrentPercent(target);
            seconds(2.1);  // the delay is over; the interstitial takes half a second to answer
        } else {
            ctrl().SetCurrentPercent(target / 2);
            seconds(30.5);
            ASSERT_TRUE(logged("fuel-out offer"));
            ctrl().FaildEndGame(false);
        }
        ASSERT_FALSE(logged("result window"));
        if (c.leave)
            ctrl().GameReturnToMainPage();
        else
            player().RecordPlayer();
        EXPECT_EQ(player().Money(), money + Foundation::Long2(c.money, std::int64_t{0}));
        EXPECT_EQ(player().BuildingPieceCount(), pieces + c.pieces);
        EXPECT_FLOAT_EQ(player().BoxProgress(), box + c.box);
        seconds(1);
        ctrl().ReturnToMainPage();
        player().RecordPlayer();
        EXPECT_EQ(player().Money(), money + Foundation::Long2(c.money, std::int64_t{0}));
        EXPECT_EQ(player().BuildingPieceCount(), pieces + c.pieces);
        EXPECT_FLOAT_EQ(player().BoxProgress(), box + c.box);
    }
}

// The platform keeps one answer slot per kind: an interstitial asked in the win delay (the back
// button's) leaves its slot to the win's, which then hears both answers.
TEST_F(StageControl, AnInterstitialAskedInTheWinDelayStillGivesOneResultAndOnePass) {
    play();
    ctrl().SetCurrentPercent(0.5f);
    seconds(1.8);
    IAAMgr::Instance().ShowInterVideo(IAAMgr::AdCallback(owner, [](bool) {}));
    seconds(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "result window"), 1);
    EXPECT_EQ(player().CurrentStageNum(), 2);
}

TEST_F(StageControl, ALateInterstitialAnswerDoesNotReachTheNextStage) {
    // The offer is refused, and the player leaves before the interstitial answers.
    play();
    seconds(30.5);
    ctrl().FaildEndGame(false);
    ctrl().ReturnToMainPage();
    ctrl().StartGame();
    seconds(1);
    EXPECT_FALSE(logged("result window"));
}

TEST_F(StageControl, ARewardStageHasNoFuelAndEndsOnTheRigsWord) {
    while (player().CurrentStageId() != 4) player().OnPassStage();
    const int counter = player().CurrentStageNum();
    ctrl().RewardProcessValue().SetValue(0.7f);
    play();
    EXPECT_EQ(ctrl().CurrentStageType(), StageType::Reward);
    EXPECT_FLOAT_EQ(ctrl().RewardProcessValue().Value(), 0);
    EXPECT_TRUE(ctrl().InGaming());
    seconds(60);
    EXPECT_FALSE(logged("fuel-out offer"));
    EXPECT_FALSE(logged("flyer"));
    ctrl().SuccessEndGame();
    seconds(3);
    EXPECT_TRUE(logged("result window"));
    EXPECT_EQ(player().CurrentStageNum(), counter + 1);
}

TEST_F(StageControl, TheFlyerComesOnceWithinItsDelayAndGoesAtTeardown) {
    play();
    seconds(4.9);
    EXPECT_FALSE(logged("flyer"));
    seconds(5.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "flyer"), 1);
    EXPECT_NE(ctrl().Flyer(), nullptr);
    ctrl().GameReturnToMainPage();
    EXPECT_EQ(ctrl().Flyer(), nullptr);
}

TEST_F(StageControl, AMissingRowOrRigIsAnErrorAndStartsNothing) {
    struct Case {
        const char* what;
        const char* table;
        const char* json;
    };
    for (Case c : {Case{"rig", nullptr, nullptr}, Case{"scene row", "JsonData/SceneConfig", "[]"},
                   Case{"stage row", "JsonData/StageConfig", "[]"}}) {
        if (c.table) {
            rewriteTable(c.table, c.json);
            loadTables();
            restartPlayer();
        }
        scene->hasRig = c.table != nullptr;
        log.clear();
        std::vector<std::string> errors;
        auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        ctrl().StartGame();
        engine::Log::setListener(previous);
        EXPECT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_FALSE(ctrl().InGaming()) << c.what;
    }
}

}  // namespace
