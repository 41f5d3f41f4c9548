// The lobby over the game's own layouts and tables: the upgrade buttons' states and presses,
// the page's first-stage start, shop buttons, strip and back key, the widgets' animation, the
// loading page's two variants and the offline popup.
#include "ScreenFixture.h"

#include "engine/anim/BoneAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "foundation/AudioCtrl.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Long2.h"
#include "foundation/Timer.h"
#include "game/config/ConstantConfig.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "screens/common/NetworkCtrl.h"
#include "screens/common/UINetworkWindow.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/lobby/UIMainPageItemAnimation.h"
#include "screens/lobby/UIMainPageLvItem.h"
#include "screens/lobby/UIMainPageUpItem.h"
#include "ui/UIController.h"

#include <glm/gtx/norm.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace screens_test {
namespace {

using namespace Ruinfield;
using Foundation::Long2;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

// GoogleTest builds a new fixture object for each test, so what one test does to the upgrade
// tables, the shake counter or the listener's owner does not reach the next through this class.
class LobbyTest : public ScreenFixture {
protected:
    LobbyTest() { UpItemConfigMgr::Instance().Init(); }
    ~LobbyTest() override { UpItemConfigMgr::Release(); }

    // Loads the player again with `edit` applied to the record, as a saved one would read.
    void preparePlayer(const std::function<void(Player&)>& edit) {
        // The old player goes before the hook is set, so that the Init below reads a record again
        // and the hook gets to run.
        PlayerMgr::Release();
        // The hook holds its own copy of the edit, but that edit may refer to locals of the test.
        // This is why the hook is cleared straight after Init: a later read must not call into a
        // finished test.
        PlayerMgr::OnRecordRead = [edit](Player& p) {
            // A player past the first stage's tutorial, unless the edit says otherwise.
            p.currentStageNum = 2;
            p.hadGuideIds = {{GuideType::LookOil_103, true}};
            // The edit comes last so that it can overrule the two defaults above, as the
            // new-player test does by clearing the guides.
            edit(p);
        };
        PlayerMgr::Instance().Init();
        PlayerMgr::OnRecordRead = nullptr;
    }

    UIMainPage* openLobby() {
        UIMainPage* page = UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage);
        // The widgets come in before they take a press.
        wait(1);
        return page;
    }

    // A missing object counts as inactive, and so does one whose parent is switched off. A false
    // result therefore does not prove that the object exists.
    static bool active(const engine::ObjectRef& o) { return o.get() && o.get()->activeInHierarchy(); }
    static std::string text(const engine::Ref<engine::ui::Text>& t) {
        // A missing text gives "?", so a comparison fails with a readable value instead of reading
        // through null.
        return t.get() ? t.get()->text() : "?";
    }

    // Returns the payloads of the events with this name, in call order. Reading empties the SDK's
    // log, so events of other names are dropped too: ask for one name per stretch of the test, and
    // take the calls beforehand to leave out older ones.
    std::vector<std::string> analytics(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& call : DesktopSdk::takeCalls())
            if (call.method == "TAEventPropertie" && !call.args.empty() && call.args[0] == name)
                found.push_back(call.args.size() > 1 ? call.args[1] : "");
        return found;
    }

    // A frame of `dt` game seconds that also gives the scene reader on its worker a moment.
    void frameWhileLoading(double dt) {
        // The worker runs in real time while the frame below advances game time. Without the
        // sleep, a loop of frames could use up its whole count before the worker has read the
        // scene.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        frame(dt);
    }

    // Live upgrade celebrations, wherever they hang.
    static std::size_t upgradeEffects() {
        // Counts bone animators in the whole world, not just under the page. The tests that expect
        // 1 and then 0 rely on nothing else in the scene carrying one.
        return engine::Runtime::get().world().findObjectsOfType<engine::BoneAnimator>().size();
    }

    int moneyShakes_ = 0;
    // Handed to the event handler together with a lambda that writes moneyShakes_. It is declared
    // after the counter and so destroyed before it.
    engine::Trackable owner_;
    void countShakes() {
        EventDispatcher::Instance().AddListener(
            EnumEventType::Event_MainPageUpNotMoney,
            EventHandler(owner_, [this](const BaseEventArgs&) { ++moneyShakes_; }));
    }
};

// One row per upgrade button, so that a single test body covers all three. The level is read from
// the live player, while setLevel writes to a record and belongs inside the edit given to
// preparePlayer.
struct Kind {
    const char* name;
    UIMainPageUpItem* (*item)(UIMainPage&);
    int (*level)();
    void (*setLevel)(Player&, int);
};
// The order power, interval, oil matters: the test for levels above the table pairs these rows by
// index with its own list of item types.
const Kind kKinds[] = {
    {"power", [](UIMainPage& p) { return p._powerItem.get(); },
     [] { return PlayerMgr::Instance().PowerLv(); }, [](Player& p, int lv) { p.powerLv = lv; }},
    {"interval", [](UIMainPage& p) { return p._intervalItem.get(); },
     [] { return PlayerMgr::Instance().IntervalLv(); }, [](Player& p, int lv) { p.intervalLv = lv; }},
    {"oil", [](UIMainPage& p) { return p._oilItem.get(); }, [] { return PlayerMgr::Instance().OilLv(); },
     [](Player& p, int lv) { p.oilLv = lv; }},
};

TEST_F(LobbyTest, AnAffordableUpgradeChargesItsPriceAndShowsTheNextLevel) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Each kind gets a new player, so the wallet is back at its full amount and the other two
        // levels are not carried over from the round before.
        preparePlayer([&](Player& p) {
            p.money = Long2(1000, 0);
            kind.setLevel(p, 3);
        });
        UIMainPage* page = openLobby();
        ASSERT_NE(page, nullptr);
        UIMainPageUpItem* item = kind.item(*page);
        ASSERT_NE(item, nullptr);
        // The price of going from level 3 to 4 stands in the row of level 3, the level the player
        // has now.
        const UpItemConfig* row = UpItemConfigMgr::Instance().GetConfigByLv(item->_itemType, 3);
        ASSERT_NE(row, nullptr);
        const Long2 price(row->price);
        EXPECT_EQ(item->BtnType(), MainPageBtnType::Coin);
        EXPECT_TRUE(active(item->_priceGo));
        EXPECT_FALSE(active(item->_freeGo));
        EXPECT_FALSE(active(item->_maxGo));
        EXPECT_EQ(text(item->_lvText), "Lv.3");
        EXPECT_EQ(text(item->_priceText), UnitConvertMgr::Instance().GetIntValue(price, 0));

        tap(&item->_selfBtn.get()->gameObject());
        // Checked with no wait after the tap: a coin upgrade takes effect with the press, unlike
        // one paid by an advertisement.
        EXPECT_EQ(kind.level(), 4);
        EXPECT_TRUE(PlayerMgr::Instance().Money() == Long2(1000, 0) - price);
        EXPECT_EQ(text(item->_lvText), "Lv.4");
        // The lobby's counter follows the wallet.
        EXPECT_EQ(text(page->_moneyText),
                  UnitConvertMgr::Instance().GetIntValue(PlayerMgr::Instance().Money(), 0));
        // The celebration ends by itself, even when the page closes under it.
        EXPECT_EQ(upgradeEffects(), 1u);
        // The page is closed while the effect is still alive. The effect has to end on its own
        // time, so the count reaches 0 within the three seconds that follow.
        UIController::Instance()->ClosePage<UIMainPage>();
        wait(3);
        EXPECT_EQ(upgradeEffects(), 0u);
    }
}

TEST_F(LobbyTest, ShortOfMoneyEachButtonGivesOneFreeLevelPerVisitThenShakes) {
    countShakes();
    // Ten is less than any of the three first prices, which is why all the buttons start in the
    // advertisement state.
    preparePlayer([](Player& p) { p.money = Long2(10, 0); });
    UIMainPage* page = openLobby();
    ASSERT_NE(page, nullptr);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        UIMainPageUpItem* item = kind.item(*page);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->BtnType(), MainPageBtnType::Ads);
        EXPECT_TRUE(active(item->_freeGo));
        EXPECT_FALSE(active(item->_priceGo));
        // Drops the calls made so far, so the analytics check below sees this button's
        // advertisement alone and not the one of the button before.
        DesktopSdk::takeCalls();

        tap(&item->_selfBtn.get()->gameObject());
        EXPECT_EQ(kind.level(), 1) << "the level comes with the advertisement's answer";
        // Long enough for the desktop SDK's simulated advertisement to answer.
        wait(0.6);
        EXPECT_EQ(kind.level(), 2);
        EXPECT_EQ(analytics("vq_ad_show"), std::vector<std::string>{R"({"ad_pos":"upgrade"})"});
        EXPECT_TRUE(item->IsAdsUp());
        // Now greyed: the coin state with its price, and a press only shakes.
        EXPECT_EQ(item->BtnType(), MainPageBtnType::Coin);
        EXPECT_TRUE(active(item->_priceGo));
        EXPECT_FALSE(active(item->_freeGo));
        EXPECT_FALSE(active(item->_upImg));
        // The counter runs on over the three buttons, so each round compares with its own starting
        // count: 0, then 1, then 2.
        const int shakes = moneyShakes_;
        tap(&item->_selfBtn.get()->gameObject());
        // The same wait as for an advertisement. Had the press started another one, its level
        // would have arrived by now and the check below would find 3.
        wait(0.6);
        EXPECT_EQ(kind.level(), 2);
        EXPECT_EQ(moneyShakes_, shakes + 1);
    }
    // Earning in the lobby makes the greyed buttons affordable at once.
    PlayerMgr::Instance().AddMoney(Long2(100000, 0));
    for (const Kind& kind : kKinds) EXPECT_FALSE(active(kind.item(*page)->_freeGo)) << kind.name;
    // Empties the wallet again. With money left, the buttons would stay in the coin state and the
    // new free level would not show.
    PlayerMgr::Instance().CutMoney(PlayerMgr::Instance().Money());
    // A new visit grants a new advertisement level.
    for (const Kind& kind : kKinds) {
        // InitData stands for the new visit here: it clears the used mark on the button without
        // closing and reopening the page.
        kind.item(*page)->InitData();
        EXPECT_EQ(kind.item(*page)->BtnType(), MainPageBtnType::Ads) << kind.name;
    }
}

TEST_F(LobbyTest, AFailedAdvertisementGivesNothingAndALateOneItsLevel) {
    // With nothing in the wallet, a press on any of the three buttons goes to an advertisement.
    preparePlayer([](Player& p) { p.money = Long2(0, 0); });
    UIMainPage* page = openLobby();
    ASSERT_NE(page, nullptr);
    DesktopSdk::setAds(DesktopSdk::Ads::Fail);
    tap(&page->_powerItem.get()->_selfBtn.get()->gameObject());
    wait(0.6);
    EXPECT_EQ(PlayerMgr::Instance().PowerLv(), 1);
    // A failure does not use up the visit's free level, so the player may try again.
    EXPECT_FALSE(page->_powerItem.get()->IsAdsUp());
    // Two presses before the answer still give one level.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    tap(&page->_intervalItem.get()->_selfBtn.get()->gameObject());
    tap(&page->_intervalItem.get()->_selfBtn.get()->gameObject());
    // Twice the usual wait, so that the answer to a second advertisement, had the second press
    // started one, would also be in. The level would then be 3 instead of 2.
    wait(1.2);
    EXPECT_EQ(PlayerMgr::Instance().IntervalLv(), 2);
    // An advertisement watched while the lobby went still pays its level.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    tap(&page->_oilItem.get()->_selfBtn.get()->gameObject());
    // Closed with the answer still on its way. The level must reach the player without the button
    // that asked for it, so the result is read from PlayerMgr and not from the page.
    UIController::Instance()->ClosePage<UIMainPage>();
    wait(0.6);
    EXPECT_EQ(PlayerMgr::Instance().OilLv(), 2);
}

TEST_F(LobbyTest, AtTheMaximalLevelAPressDoesNothingAndNoPriceShows) {
    // Taken from the table rather than written as a number, so the test still holds when rows are
    // added or removed.
    const int maxLv = UpItemConfigMgr::Instance().MaxLv(UpItemType::Power);
    preparePlayer([maxLv](Player& p) {
        p.money = Long2(1, 9);
        p.powerLv = maxLv;
    });
    UIMainPage* page = openLobby();
    UIMainPageUpItem* item = page->_powerItem.get();
    EXPECT_TRUE(active(item->_maxGo));
    EXPECT_FALSE(active(item->_priceGo));
    EXPECT_FALSE(active(item->_freeGo));
    tap(&item->_selfBtn.get()->gameObject());
    EXPECT_EQ(PlayerMgr::Instance().PowerLv(), maxLv);
    EXPECT_TRUE(PlayerMgr::Instance().Money() == Long2(1, 9));
}

// A saved level above its table's top (a later table dropped rows) has the top row's effect,
// and its button shows that row as maximal rather than the layout's placeholder.
TEST_F(LobbyTest, ALevelAboveItsTableShowsTheTopRowAsMaximal) {
    // Must keep the order of kKinds, because both are read with the same index below.
    const UpItemType types[] = {UpItemType::Power, UpItemType::Interval, UpItemType::Oil};
    // This reference outlives the reload of the player, since preparePlayer releases PlayerMgr and
    // leaves the upgrade tables alone.
    const UpItemConfigMgr& tables = UpItemConfigMgr::Instance();
    preparePlayer([&](Player& p) {
        p.money = Long2(1, 9);
        // One level past the last row. For a table that ends at 30, the record holds 31.
        for (int i = 0; i < 3; ++i) kKinds[i].setLevel(p, tables.MaxLv(types[i]) + 1);
    });
    UIMainPage* page = openLobby();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kKinds[i].name);
        UIMainPageUpItem* item = kKinds[i].item(*page);
        const int top = tables.MaxLv(types[i]);
        const UpItemConfig* row = tables.GetConfigByLv(types[i], top);
        ASSERT_NE(row, nullptr);
        // The label shows the table's top and not the saved number: with a top of 30 and a saved
        // 31 it reads "Lv.30".
        EXPECT_EQ(text(item->_lvText), "Lv." + std::to_string(top));
        EXPECT_EQ(text(item->_numText), Foundation::FormatComposite("{0}", {row->num}));
        EXPECT_TRUE(active(item->_maxGo));
        EXPECT_FALSE(active(item->_priceGo));
        tap(&item->_selfBtn.get()->gameObject());
        // The press changes nothing, and showing the top row has not lowered the saved level
        // either. It stays at top + 1.
        EXPECT_EQ(kKinds[i].level(), top + 1);
    }
    EXPECT_TRUE(PlayerMgr::Instance().Money() == Long2(1, 9));
}

TEST_F(LobbyTest, ANewPlayerGoesStraightIntoTheFirstStage) {
    preparePlayer([](Player& p) {
        p.currentStageNum = 1;
        // Removes the finished guide that preparePlayer puts in. Stage 1 alone is not enough for
        // the direct start, as the second half of this test shows.
        p.hadGuideIds.clear();
    });
    // Leaves out events from the setup, so that the join found below comes from opening the lobby.
    DesktopSdk::takeCalls();
    openLobby();
    EXPECT_EQ(analytics("level"), std::vector<std::string>{R"({"join":"1"})"});
    // Once the tutorial is done, the lobby waits for the play button.
    UIController::Instance()->ClosePage<UIMainPage>();
    preparePlayer([](Player& p) { p.currentStageNum = 1; });
    UIMainPage* page = openLobby();
    // This check also empties the log, so the join after the tap can only come from the play
    // button.
    EXPECT_TRUE(analytics("level").empty());
    tap(&page->_playBtn.get()->gameObject());
    EXPECT_EQ(analytics("level"), std::vector<std::string>{R"({"join":"1"})"});
}

TEST_F(LobbyTest, ShopButtonsFromTheThirdStageTheSmallOneOnlyWithAdvertisements) {
    // The three cases cover both conditions. Stage 2 shows neither button, stage 3 shows both, and
    // stage 3 with noAllAds keeps the large one and hides the small one.
    struct Case {
        int stage;
        bool noAllAds;
        bool shop, small;
    };
    for (const Case c :
         {Case{2, false, false, false}, Case{3, false, true, true}, Case{3, true, true, false}}) {
        preparePlayer([c](Player& p) {
            p.currentStageNum = c.stage;
            p.noAllAds = c.noAllAds;
        });
        UIMainPage* page = openLobby();
        // Reads the button's own switch and not its state in the hierarchy, so an inactive parent
        // can't pass for a hidden button.
        EXPECT_EQ(page->_shopBtn.get()->gameObject().activeSelf(), c.shop) << c.stage << c.noAllAds;
        EXPECT_EQ(page->_shopBtn_min.get()->gameObject().activeSelf(), c.small) << c.stage << c.noAllAds;
        UIController::Instance()->ClosePage<UIMainPage>();
        frame();
    }
}

TEST_F(LobbyTest, TheStripCountsWinsTowardTheBoxAndEndsWithIt) {
    // A progress of 0.4 toward a box of 5 is 2 wins. The strip therefore shows two passed cells,
    // the third as current, two still to come, and the box in a sixth cell.
    preparePlayer([](Player& p) {
        p.currentStageNum = 7;
        p.boxProgress = 0.4f;
    });
    UIMainPage* page = openLobby();
    EXPECT_EQ(text(page->_lvText), "Stage 7");
    const ConstantConfig& config = *ConstantMgr::Config;
    // The expected faces hold only for these table values. If the table changes, the test stops
    // here instead of failing later on a cell.
    ASSERT_EQ(config.boxMaxNum, 5);
    ASSERT_EQ(config.boxAddNum, 1);
    std::vector<UIMainPageLvItem*> cells;
    // The order of the children is the order of the cells on the strip. Children without the cell
    // component are passed over.
    for (engine::Transform* child : page->_lvContent.get()->children())
        if (auto* cell = child->gameObject().getComponent<UIMainPageLvItem>()) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 6u);
    const char* faces[] = {"CellPass", "CellPass", "CellCurrent", "CellNext", "CellNext"};
    for (int i = 0; i < 5; ++i) {
        // Checked on its own because two sprites that both failed to load would be null and
        // compare as equal.
        EXPECT_NE(cells[i]->SelfImg()->sprite(), nullptr);
        EXPECT_EQ(cells[i]->SelfImg()->sprite(),
                  engine::ui::Sprite::load(rt_->assets(), std::string("Textures/Lobby/") + faces[i]))
            << "cell " << i + 1;
        EXPECT_FALSE(cells[i]->SkillImg()->gameObject().activeSelf());
    }
    EXPECT_TRUE(cells[5]->SkillImg()->gameObject().activeSelf());
    // The last cell shows the skill image instead of a face: its own image stays in place with an
    // alpha of 0.
    EXPECT_EQ(cells[5]->SelfImg()->color().w, 0);
}

TEST_F(LobbyTest, TheTopBarStepsBelowTheUnsafeTopAndTheBottomMakesRoomForTheBanner) {
    const float h = engine::ui::Screen::height();
    // The area starts at the bottom and is 96 lower than the screen, so the strip it leaves out
    // lies at the top. It is set before the page opens.
    engine::ui::Screen::setSafeArea({0, 0, engine::ui::Screen::width(), h - 96});
    preparePlayer([](Player&) {});
    UIMainPage* page = openLobby();
    EXPECT_FLOAT_EQ(page->_topRect.get()->offsetMax().y, -96);
    // The default player still has banners, so the bottom bar sits at 170. Without advertisements
    // it comes down to 20, as checked below.
    EXPECT_EQ(page->_downRect.get()->anchoredPosition(), engine::Vec2(0, 170));
    UIController::Instance()->ClosePage<UIMainPage>();
    frame();
    preparePlayer([](Player& p) { p.noAds = true; });
    page = openLobby();
    EXPECT_EQ(page->_downRect.get()->anchoredPosition(), engine::Vec2(0, 20));
}

TEST_F(LobbyTest, TheBackKeyQuitsOnlyWithNoWindowOpen) {
    openLobby();
    // Calling Check directly opens the popup at once, without waiting for the timed watch.
    rt_->app().reachability = engine::Reachability::NotReachable;
    NetworkCtrl::Instance()->Check();
    wait(1);
    // With the popup open, this press must not reach the lobby's quit.
    pressKey("Escape");
    EXPECT_FALSE(rt_->app().quitRequested());
    rt_->app().reachability = engine::Reachability::ViaLocalArea;
    NetworkCtrl::Instance()->Check();
    wait(1);
    // The network is back and the popup gone, so this press reaches the lobby. Return is used
    // here, and it asks to quit as well.
    pressKey("Return");
    EXPECT_TRUE(rt_->app().quitRequested());
}

TEST_F(LobbyTest, WidgetsLeaveAndComeBackAndNoneStaysPut) {
    UIMainPage* page = openLobby();
    wait(1);
    auto* top = page->_topRect.get();
    // The animation sits on the counter's background or on one of its parents, so it is looked up
    // from there.
    UIMainPageItemAnimation* money = page->_moneyBg.get()->getComponentInParent<UIMainPageItemAnimation>();
    ASSERT_NE(money, nullptr);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&money->transform());
    const engine::Vec2 start = money->StartPos();
    EXPECT_EQ(rect->anchoredPosition(), start);
    // The first flag says whether the widgets come back or leave, the second whether they jump
    // there without a slide.
    auto raise = [](bool back, bool immediate) {
        EventDispatcher::Instance().TriggerEvent(
            EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, back, immediate));
    };
    raise(false, false);
    wait(1);
    // The widget leaves by half the screen height in whole pixels, and the cast repeats that
    // integer division. A height of 1335 moves it by 667, not 667.5.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y,
                    start.y + static_cast<float>(static_cast<int>(engine::ui::Screen::height()) / 2));
    // A back order right after a leave snaps it off screen and brings it in.
    raise(false, false);
    // One frame puts the widget in the middle of its slide, which is where the opposite order must
    // catch it.
    frame();
    raise(true, false);
    wait(1);
    EXPECT_EQ(rect->anchoredPosition(), start);
    raise(false, true);
    // No frame has passed since the order, so an immediate move has to happen inside the event
    // itself.
    EXPECT_NE(rect->anchoredPosition(), start);
    raise(true, true);
    EXPECT_EQ(rect->anchoredPosition(), start);
    // The top bar carries no animation and never moves.
    const engine::Vec2 topAt = top->anchoredPosition();
    raise(false, true);
    EXPECT_EQ(top->anchoredPosition(), topAt);
}

TEST_F(LobbyTest, TheMoneyCounterShakenDuringItsSlideStillEndsOffScreen) {
    UIMainPage* page = openLobby();
    engine::Transform& money = page->_moneyBg.get()->transform();
    auto raise = [](bool back) {
        EventDispatcher::Instance().TriggerEvent(
            EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, back, false));
    };
    raise(false);
    wait(1);
    // A first, undisturbed slide gives the resting place off screen, which the disturbed one is
    // compared with later.
    const engine::Vec3 away = money.position();
    raise(true);
    wait(1);
    // A short upgrade pressed late in the slide out: the shake and the slide both end.
    raise(false);
    // 18 frames of 1/30 s make 0.6 s, so the shake begins with the slide well under way.
    for (int i = 0; i < 18; ++i) frame(1.0 / 30);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_MainPageUpNotMoney));
    wait(1);
    // Compared by world position. A shake that put the counter back to where it began would leave
    // it short of this point.
    EXPECT_LT(glm::distance(money.position(), away), 0.01f);
    EXPECT_NEAR(money.localEulerAngles().z, 0, 1e-3);
}

TEST_F(LobbyTest, TheInGameLoadingPageWaitsItsMinimumThenOpensTheLobbyWithMusic) {
    TarnFramework::AudioCtrl::Instance().Init();
    const float minTime = ConstantMgr::Config->loadingMinTime;
    // Several frames of 0.1 s must fit into the minimum. With a value near zero, the time check
    // below would pass without proving a wait.
    ASSERT_GT(minTime, 0.5f);
    UILoadingPage* page =
        UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->LoadsStageScene());
    // The page may be destroyed when the loading ends. The reference then gives null, where the
    // raw pointer would dangle.
    const engine::Ref<UILoadingPage> ref(page);
    const float start = engine::Time::time();
    float endedAt = -1;
    // At most 600 frames, or 60 game seconds. If the loading hangs, endedAt stays at -1 and the
    // assertion after the loop fails, instead of the test running forever.
    for (int i = 0; i < 600 && endedAt < 0; ++i) {
        frameWhileLoading(0.1);
        if (!ref.get() || ref.get()->LoadEnded()) endedAt = engine::Time::time();
    }
    ASSERT_GE(endedAt, 0);
    // The small allowance is for rounding in the float clock.
    EXPECT_GE(endedAt - start, minTime - 1e-3f);
    frame();
    EXPECT_NE(dynamic_cast<UIMainPage*>(UIController::Instance()->CurrentPage()), nullptr);
    engine::AudioSource* music = TarnFramework::AudioCtrl::Instance().backgroundSource();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "mainBgm");
}

TEST_F(LobbyTest, AnyArgumentLoadsTheBuildingSceneAndTheStartUpBarFinishesOnALongFrame) {
    UILoadingPage* build =
        UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game, std::any(false));
    ASSERT_NE(build, nullptr);
    // The same page opened without an argument loads the stage scene, as the test above shows.
    EXPECT_FALSE(build->LoadsStageScene());
    UIController::Instance()->ClosePage<UILoadingPage>();
    frame();

    UILoadingPage* start = UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->_isStartLoading);
    const engine::Ref<UILoadingPage> ref(start);
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        // Frames of 0.2 s are long steps for the bar, which must still finish.
        frameWhileLoading(0.2);
        // Worked out before the bar is read, because the page may be gone after this frame and a
        // missing page counts as ended.
        ended = !ref.get() || ref.get()->LoadEnded();
        if (ref.get()) {
            // A full bar is allowed only once the loading has ended. A bar at 1 with loading still
            // under way fails here.
            EXPECT_TRUE(ended || ref.get()->CurrentProcess() < 1);
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_NE(dynamic_cast<UIMainPage*>(UIController::Instance()->CurrentPage()), nullptr);
}

TEST_F(LobbyTest, TheStartUpPageStartsTheConnectivityWatchWhenTheGameNeedsTheNetwork) {
    // The round without the network goes first. A timer started by the other round could still be
    // there and would spoil the check that none exists.
    for (const bool needed : {false, true}) {
        ConstantMgr::Config->isNetwork = needed;
        UILoadingPage* start =
            UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage);
        ASSERT_NE(start, nullptr);
        const engine::Ref<UILoadingPage> ref(start);
        for (int i = 0; i < 600 && ref.get() && !ref.get()->LoadEnded(); ++i) frameWhileLoading(0.1);
        EXPECT_EQ(Foundation::Timer::Instance()->GetIsExistTimer(NetworkCtrl::kTimerKey), needed);
        // The lobby of the first round makes way for the next loading page. The second one stays
        // open, as the popup has to appear over it.
        if (!needed) UIController::Instance()->ClosePage<UIMainPage>();
        frame();
    }
    // Offline, the next check opens the popup over the lobby.
    rt_->app().reachability = engine::Reachability::NotReachable;
    // One full period of the watch and half a second more, so at least one check falls within the
    // wait.
    wait(ConstantMgr::Config->networkTime + 0.5);
    EXPECT_TRUE(NetworkCtrl::Instance()->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    rt_->app().reachability = engine::Reachability::ViaCarrier;
    // The time scale is 0 during this wait and the check still comes, so the watch must not depend
    // on scaled time. A mobile connection counts as online too.
    wait(ConstantMgr::Config->networkTime + 0.5);
    EXPECT_FALSE(NetworkCtrl::Instance()->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LobbyTest, OfflineFreezesUnderThePopupAndARetryOnlineResumes) {
    NetworkCtrl* watch = NetworkCtrl::Instance();
    ASSERT_NE(watch, nullptr);
    rt_->app().reachability = engine::Reachability::NotReachable;
    watch->Check();
    frame();
    EXPECT_TRUE(watch->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    auto* popup = host()->GetWindowByType<UINetworkWindow>();
    ASSERT_NE(popup, nullptr);
    // The table writes its line breaks as a backslash and an n. The popup must show real line
    // breaks, with no such pair left in the text.
    EXPECT_EQ(popup->_descText.get()->text().find("\\n"), std::string::npos);
    EXPECT_NE(popup->_descText.get()->text().find('\n'), std::string::npos);
    // Something else resuming the game is held back while the popup is up.
    engine::Time::setTimeScale(1);
    // A single frame is enough for the watch to put the time scale back to 0.
    frame();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    popup->OnAgainBtnClick();
    // A retry while still offline leaves the popup open.
    EXPECT_TRUE(watch->IsOpen());
    rt_->app().reachability = engine::Reachability::ViaLocalArea;
    popup->OnAgainBtnClick();
    // The retry closes the popup and resumes the game inside the click, with no frame in between.
    EXPECT_FALSE(watch->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace screens_test
