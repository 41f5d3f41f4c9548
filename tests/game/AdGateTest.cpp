// The advertisement gate over the desktop SDK: entitlements, pause and mute, the event of a
// shown interstitial, the daily watch count, and the ready marks on the buttons.
#include "GameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ads/IAAMgr.h"
#include "game/ads/VideoLoadItem.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "ui/MyButton.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using namespace Ruinfield;

class AdGateTest : public ::testing::Test, public GameFixture {
protected:
    AdGateTest() {
        rt->addSystem<DesktopSdk::Pump>();
        loadTables();
        startPlayer();
        takeReports();
        engine::Time::setTimeScale(1);
    }
    ~AdGateTest() override {
        IAAMgr::Release();
        DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
        engine::Time::setTimeScale(1);
    }
    IAAMgr& gate() { return IAAMgr::Instance(); }
    PlayerMgr& player() { return PlayerMgr::Instance(); }
    int watched() const { return PlayerMgr::Instance().GetPlayer()->adjust_dailyWatchAd; }
    static float volume() { return engine::Audio::get().volume(); }
    // The desktop SDK answers after half a second.
    void answer() { frames(20); }

    // One rewarded request; what the callback heard and what the game stood at inside it.
    struct Heard {
        int calls = 0;
        bool success = false;
        float scaleInside = -1;
    };
    engine::Trackable owner;
};

TEST_F(AdGateTest, ARewardedAdvertisementPausesMutesAndCounts) {
    for (auto ads : {DesktopSdk::Ads::Succeed, DesktopSdk::Ads::Fail}) {
        DesktopSdk::setAds(ads);
        Heard h;
        const int before = watched();
        gate().ShowRewardedVideo("addOil", IAAMgr::AdCallback(owner, [&](bool ok) {
                                     ++h.calls;
                                     h.success = ok;
                                     h.scaleInside = engine::Time::timeScale();
                                     engine::Time::setTimeScale(0);  // a reward window pausing the game
                                 }));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(volume(), 0);
        answer();
        EXPECT_EQ(h.calls, 1);
        EXPECT_EQ(h.success, ads == DesktopSdk::Ads::Succeed);
        EXPECT_EQ(h.scaleInside, 0) << "the callback runs before the game moves again";
        EXPECT_EQ(engine::Time::timeScale(), 1) << "back to 1 whatever the callback did";
        EXPECT_EQ(volume(), 1);
        EXPECT_EQ(watched(), before + 1) << "a failed advertisement counts too";
    }
    // With the sound off the listener stays muted afterwards.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    player().SetVolumePlay(false);
    gate().ShowRewardedVideo("shop", {});
    answer();
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(AdGateTest, AllAdsRemovedGrantsAtOnceWithoutBookkeeping) {
    DesktopSdk::setAds(DesktopSdk::Ads::None);
    EXPECT_FALSE(gate().IsRewardLoaded());
    player().SetIAPNoAllAd();
    EXPECT_TRUE(gate().IsRewardLoaded());
    EXPECT_TRUE(gate().IsInterLoaded());
    takeReports();
    const int before = watched();
    int calls = 0;
    bool result = false;
    gate().ShowRewardedVideo("weaponAd", IAAMgr::AdCallback(owner, [&](bool ok) {
                                 ++calls;
                                 result = ok;
                             }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(volume(), 1);
    EXPECT_EQ(watched(), before);
    gate().ShowInterVideo(IAAMgr::AdCallback(owner, [&](bool ok) { calls += ok ? 10 : 100; }));
    EXPECT_EQ(calls, 11);
    gate().ShowBanner();
    answer();
    EXPECT_TRUE(DesktopSdk::takeCalls().empty()) << "nothing reaches the SDK";
}

TEST_F(AdGateTest, AnInterstitialIsReportedOnlyWhenShown) {
    struct Case {
        DesktopSdk::Ads ads;
        bool result;
        bool reported;
    };
    for (const Case c :
         {Case{DesktopSdk::Ads::Succeed, true, true}, Case{DesktopSdk::Ads::Fail, false, false},
          Case{DesktopSdk::Ads::None, true, false}}) {
        DesktopSdk::setAds(c.ads);
        int calls = 0;
        bool result = !c.result;
        gate().ShowInterVideo(IAAMgr::AdCallback(owner, [&](bool ok) {
            ++calls;
            result = ok;
        }));
        EXPECT_EQ(engine::Time::timeScale(), 1) << "an interstitial does not pause";
        answer();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, c.result);
        const auto reports = takeReports();
        const bool reported =
            std::find(reports.begin(), reports.end(), "vq_ad_show ad_pos=Interstitial") != reports.end();
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(volume(), 1);
    }
    // Forced ads removed: no interstitial and no banner, rewarded ones still shown.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    player().SetIAPNoAd();
    DesktopSdk::takeCalls();
    int calls = 0;
    gate().ShowInterVideo(IAAMgr::AdCallback(owner, [&](bool ok) { calls += ok ? 1 : 0; }));
    EXPECT_EQ(calls, 1);
    gate().ShowBanner();
    EXPECT_TRUE(DesktopSdk::takeCalls().empty());
    gate().ShowRewardedVideo("Power", IAAMgr::AdCallback(owner, [&](bool ok) { calls += ok ? 1 : 0; }));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    answer();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdGateTest, ReadyMarksFollowTheReportsAndTheEntitlement) {
    DesktopSdk::setAds(DesktopSdk::Ads::None);
    // A button with its mark, the fields set before the mark wakes, as content does.
    auto mark = [&](const std::string& name) {
        engine::GameObject* button = world().create(name + "Button");
        auto* b = button->addComponent<UIFramework::MyButton>();
        engine::GameObject* spinner = world().create(name, &button->transform());
        spinner->setActive(false);
        auto* item = spinner->addComponent<VideoLoadItem>();
        item->_btn = b;
        item->_loadTrans = &spinner->transform();
        spinner->setActive(true);
        return item;
    };
    VideoLoadItem* a = mark("A");
    UIFramework::MyButton* button = a->_btn.get();
    EXPECT_TRUE(a->gameObject().activeSelf()) << "nothing loaded: the mark shows";
    EXPECT_FALSE(button->interactable());

    // Mark and pulse keep moving while the game stands still.
    engine::Time::setTimeScale(0);
    frames(9);
    EXPECT_NE(a->transform().localEulerAngles().z, 0);
    EXPECT_GT(button->transform().localScale().x, 1.0f);
    engine::Time::setTimeScale(1);

    gate().RegisterVideoLoadItem(a);
    EXPECT_EQ(gate().VideoLoadItems().size(), 1u) << "registered once, by its wake";
    gate().NotifyAll(true);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable());
    gate().NotifyAll(false);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(button->interactable());

    VideoLoadItem* b = mark("B");
    EXPECT_EQ(gate().VideoLoadItems().size(), 2u);
    world().destroy(&b->gameObject());
    gate().NotifyAll(true);  // the mark being destroyed is passed over
    frame();
    EXPECT_EQ(gate().VideoLoadItems().size(), 1u) << "a destroyed mark unregisters";

    // Forced ads removed alone leaves rewarded ones as they are.
    player().SetIAPNoAd();
    gate().NotifyAll(false);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // All ads removed: every mark shows ready, also on a report of none loaded.
    player().SetIAPNoAllAd();
    gate().NotifyAll(false);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace game_test
