#include "../engine/Fixture.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/AndroidPlatformWrapper.h"
#include "platform/DesktopSdk.h"
#include "platform/PlatformFactory.h"

#include <gtest/gtest.h>

namespace {

// The desktop SDK behind the unchanged facade and wrapper.
class DesktopSdkTest : public ::testing::Test, public engine::test::RuntimeFixture {
protected:
    DesktopSdkTest() {
        setJavaBridgeFactory([] { return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>()); });
        rt->addSystem<DesktopSdk::Pump>();
        DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
        DesktopSdk::takeCalls();
    }
    ~DesktopSdkTest() override {
        DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
        DesktopSdk::holdAnswers(false);
    }
    engine::Trackable owner;
};

TEST_F(DesktopSdkTest, WithoutTheJavaObjectNothingWaits) {
    auto& p = PlatformFactory::Instance();
    EXPECT_FALSE(p.isRewardLoaded());
    EXPECT_TRUE(p.GameABTest());
    int answers = 0;
    bool result = true;
    p.showRewardedVideo("shop", engine::Action<bool>(owner, [&](bool ok) {
                            ++answers;
                            result = ok;
                        }));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    p.TAEventPropertie("level", Properties{{"join", "3"}});
    EXPECT_TRUE(DesktopSdk::takeCalls().empty()) << "analytics are dropped while there is no SDK";
}

TEST_F(DesktopSdkTest, ShowsAreAnsweredAfterHalfASecondAsTold) {
    auto& p = PlatformFactory::Instance();
    p.initSDK();
    EXPECT_TRUE(p.isRewardLoaded());
    struct Case {
        DesktopSdk::Ads ads;
        int answers;
        bool result;
    };
    // Shown with nothing loaded (the game asked before the last report), the answer is a failure.
    for (auto c : {Case{DesktopSdk::Ads::Succeed, 1, true}, Case{DesktopSdk::Ads::Fail, 1, false},
                   Case{DesktopSdk::Ads::None, 1, false}}) {
        DesktopSdk::setAds(c.ads);
        int answers = 0;
        bool result = !c.result;
        p.showRewardedVideo("oil", engine::Action<bool>(owner, [&](bool ok) {
                                ++answers;
                                result = ok;
                            }));
        frames(12);  // 0.4 s
        EXPECT_EQ(answers, 0);
        frames(4);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(result, c.result);
    }
    DesktopSdk::setAds(DesktopSdk::Ads::None);
    EXPECT_FALSE(p.isRewardLoaded());
    p.TAEventPropertie("level", Properties{{"join", "3"}});
    const auto calls = DesktopSdk::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "TAEventPropertie");
    EXPECT_EQ(calls.back().args, (std::vector<std::string>{"level", "{\"join\":\"3\"}"}));
}

TEST_F(DesktopSdkTest, AnAdvertisementThatPlaysCoversTheGamesTouchesUntilItAnswers) {
    auto& p = PlatformFactory::Instance();
    p.initSDK();
    engine::Input& in = rt->input();
    const auto phases = [&] {
        std::vector<engine::TouchPhase> out;
        for (const engine::Touch& t : in.touches()) out.push_back(t.phase);
        return out;
    };
    using P = std::vector<engine::TouchPhase>;
    // A finger held as the advertisement comes ends; a press while it plays is not the game's.
    in.pointerDown(0, {10, 10});
    frame();
    p.showInterAd(engine::Action<bool>(owner, [](bool) {}));
    frame();
    EXPECT_EQ(phases(), P{engine::TouchPhase::Ended});
    in.pointerDown(0, {20, 20});
    in.pinch(1);
    frame();
    EXPECT_EQ(phases(), P{});
    EXPECT_EQ(in.pinchDelta(), 0.0f);
    in.pointerUp(0, {20, 20});
    frames(15);  // answered
    in.pointerDown(0, {30, 30});
    frame();
    EXPECT_EQ(phases(), P{engine::TouchPhase::Began});
    in.pointerUp(0, {30, 30});
    frame();
    // With nothing loaded nothing plays: the failure comes, the game keeps its touches.
    DesktopSdk::setAds(DesktopSdk::Ads::None);
    p.showRewardedVideo("oil", engine::Action<bool>(owner, [](bool) {}));
    in.pointerDown(0, {40, 40});
    frame();
    EXPECT_EQ(phases(), P{engine::TouchPhase::Began});
    in.pointerUp(0, {40, 40});
    frames(16);
}

// Held answers wait past their half second (the game has its touches back then) and go out in
// the order asked, one at a time or all on release, each with its own outcome.
TEST_F(DesktopSdkTest, HeldAnswersComeOnReleaseInOrder) {
    auto& p = PlatformFactory::Instance();
    p.initSDK();
    DesktopSdk::holdAnswers(true);
    std::vector<std::string> heard;
    p.showRewardedVideo("shop",
                        engine::Action<bool>(owner, [&](bool ok) { heard.push_back(ok ? "a+" : "a-"); }));
    DesktopSdk::setAds(DesktopSdk::Ads::Fail);
    p.showRewardedVideo("shop",
                        engine::Action<bool>(owner, [&](bool ok) { heard.push_back(ok ? "b+" : "b-"); }));
    EXPECT_TRUE(rt->input().covered());
    frames(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(rt->input().covered()) << "the advertisement has played; only its answer waits";
    DesktopSdk::releaseOne();
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a+"}));
    frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"a+"})) << "one released, the other still held";
    DesktopSdk::holdAnswers(false);
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "b-"}));
}

// An advertisement's own screen would have gone on while the game was away: an answer that came
// due meanwhile is sent with the first frame back (and heard, as every answer, a frame later),
// one that did not at its own time.
TEST_F(DesktopSdkTest, AnAnswerDueInTheBackgroundComesWithTheFirstFrameBack) {
    auto& p = PlatformFactory::Instance();
    p.initSDK();
    for (const double away : {20.0, 0.2}) {
        int answers = 0;
        p.showRewardedVideo("oil", engine::Action<bool>(owner, [&](bool) { ++answers; }));
        frames(6);  // 0.2 s
        rt->app().setPaused(true);
        frame(away);
        rt->app().setPaused(false);
        frames(2);
        EXPECT_EQ(answers, away > 0.3 ? 1 : 0) << away;
        frames(4);
        EXPECT_EQ(answers, 1) << away;
    }
}

// Each show is answered once and in order, also when a second is asked before the first answer;
// an answer with no request waiting runs nothing.
TEST_F(DesktopSdkTest, EveryRequestHearsItsOwnAnswerOnce) {
    auto& p = PlatformFactory::Instance();
    p.initSDK();
    std::vector<std::string> heard;
    const auto ask = [&](DesktopSdk::Ads ads, const std::string& name) {
        DesktopSdk::setAds(ads);
        const auto callback = engine::Action<bool>(
            owner, [&heard, name](bool ok) { heard.push_back(name + (ok ? " watched" : " failed")); });
        if (name.starts_with("inter"))
            p.showInterAd(callback);
        else
            p.showRewardedVideo("oil", callback);
    };
    ask(DesktopSdk::Ads::Succeed, "first");
    frames(3);
    ask(DesktopSdk::Ads::Fail, "second");
    ask(DesktopSdk::Ads::Succeed, "inter");
    frames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"first watched", "second failed", "inter watched"}));
    auto& w = AndroidPlatformWrapper::Instance();
    for (const char* late : {"PlatformCallback_FinishRewardAd", "PlatformCallback_FailedRewardAd",
                             "PlatformCallback_FinishInterAd"})
        w.gameObject().sendMessage(late, std::string());
    EXPECT_EQ(heard.size(), 3u) << "a stray answer pays nobody";
}

TEST_F(DesktopSdkTest, LoadResultIsTrueOnlyForTheExactText) {
    std::vector<bool> heard;
    AndroidPlatformWrapper::rewardLoadListener = [&](bool b) { heard.push_back(b); };
    auto& w = AndroidPlatformWrapper::Instance();
    for (const char* arg : {"true", "True", "1", ""})
        w.gameObject().sendMessage("OnLoadRewardResult", std::string(arg));
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
    AndroidPlatformWrapper::rewardLoadListener = nullptr;
    // An answer with no request behind it does nothing.
    w.gameObject().sendMessage("PlatformCallback_FinishInterAd", std::string());
}

}  // namespace
