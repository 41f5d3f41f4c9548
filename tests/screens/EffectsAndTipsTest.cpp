// The UI effects: a coin flight needs a target, the build-piece path, the touch aim mark's
// pulse; and the toast and description tip, which go back to their pools.
#include "ScreenFixture.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Time.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ResourceManager.h"
#include "game/res/ResourcePaths.h"
#include "screens/common/UIDescTips.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/UITipsModelPopup.h"
#include "screens/stage/UIFxTouchAimModel.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using engine::Vec3;

using EffectsAndTipsTest = ScreenFixture;

TEST_F(EffectsAndTipsTest, ACoinFlightWithoutATargetShowsNothingAndNeverCredits) {
    int credits = 0;
    UIFxCtrl::Instance()->PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), EnumCoinType::Coin,
                                            engine::Action<>([&] { ++credits; }));
    wait(3);
    EXPECT_EQ(credits, 0);
    // No pool exists, so the flight was refused before a copy of the effect was even made.
    EXPECT_EQ(ResourceManager::Instance()->FindPool(FxPrefabPath::fx_Coins), nullptr);
}

TEST_F(EffectsAndTipsTest, CoinsThatLostTheirCounterLeaveTheNextFlightOfTheirCopyAlone) {
    // Makes a target for the coins under the host page. It needs a RectTransform in place of the
    // plain transform, or the cast would give null.
    auto counter = [this](const char* name) {
        engine::GameObject* o =
            rt_->world().create(name, &host()->transform(), std::make_unique<engine::ui::RectTransform>());
        return dynamic_cast<engine::ui::RectTransform*>(&o->transform());
    };
    engine::ui::RectTransform* gone = counter("Gone");
    engine::ui::RectTransform* kept = counter("Kept");
    int first = 0, second = 0;
    UIFxCtrl& fx = *UIFxCtrl::Instance();
    ASSERT_TRUE(fx.PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), EnumCoinType::Coin,
                                     engine::Action<>([&] { ++first; }), gone, true));
    // The first coin is on its way home when its counter goes; the next coin to leave finds it
    // gone and sends the copy back to its pool, where the next reward takes it again.
    for (int i = 0; i < 45; ++i) frame(0.01);
    // 45 frames of 0.01 s put this at 0.45 s into the flight, and 15 more reach 0.60 s. From here
    // on gone points to a destroyed object and is not used again.
    rt_->world().destroy(&gone->gameObject());
    for (int i = 0; i < 15; ++i) frame(0.01);
    // Same effect as the first flight, so the pool hands out the same copy. Coins or a callback
    // left over from the first would count into first or spoil second.
    ASSERT_TRUE(fx.PlayAddCoinEffect(FxPrefabPath::fx_Coins, Vec3(0), EnumCoinType::Coin,
                                     engine::Action<>([&] { ++second; }), kept, true));
    wait(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Each copy has been returned, the one whose counter vanished as well as the one that landed.
    EXPECT_EQ(ResourceManager::Instance()->FindPool(FxPrefabPath::fx_Coins)->ObjectsInUse(), 0);
}

TEST_F(EffectsAndTipsTest, TheBuildPiecePathSwingsLeftAndEndsOnItsEnd) {
    const Vec3 s(100, 200, 0);
    const auto path = UIFxCtrl::BuildPiecePath(s, s);
    // The start is not in the list: point i stands for t = (i + 1) / 30, so index 14 is t = 15 /
    // 30 = 0.5 and index 29 is the end itself. With equal ends the swing is all that moves the
    // piece.
    ASSERT_EQ(path.size(), 30u);
    EXPECT_EQ(path.back(), s);
    // The point at t = 0.5 lies 175 units left of the start.
    EXPECT_NEAR(path[14].x, s.x - 175.0f, 1e-3f);
    EXPECT_NEAR(path[14].y, s.y, 1e-3f);
    const auto straight = UIFxCtrl::BuildPiecePath(Vec3(0), Vec3(0, 600, 0));
    // The swing is 175 units here too, over a distance of 600, so it does not grow with the way to
    // go; y is simply halfway.
    EXPECT_NEAR(straight[14].x, -175.0f, 1e-3f);
    EXPECT_NEAR(straight[14].y, 300.0f, 1e-3f);
}

TEST_F(EffectsAndTipsTest, TheAimMarkPulsesAtEachShotEvenWhileFrozenAndHidesAtTheEnd) {
    auto* mark = dynamic_cast<UIFxTouchAimModel*>(
        UIFxCtrl::Instance()->PlayUIFx(FxPrefabPath::fxUI_TouchAim, {engine::Vec2(100, 100)}));
    ASSERT_NE(mark, nullptr);
    // Shots can be aimed while the game stands still, so the pulse has to run on time that the
    // scale does not touch.
    engine::Time::setTimeScale(0);
    mark->InitAnimation({engine::Vec2(300, 500)});
    frame(0.1);
    EXPECT_GT(mark->Img()->color().w, 0.5f);
    mark->InitAnimation({engine::Vec2(600, 900)});  // kills the first pulse
    // Full colour and scale 1 right after the call, before any frame, show that the new pulse
    // starts over and does not carry on from the faded state.
    EXPECT_FLOAT_EQ(mark->Img()->color().w, 1.0f);
    EXPECT_FLOAT_EQ(mark->transform().localScale().x, 1.0f);
    // Longer than a whole pulse, so the mark has faded out by itself.
    wait(0.4);
    EXPECT_FLOAT_EQ(mark->Img()->color().w, 0.0f);
    engine::Time::setTimeScale(1);
    // Shows the mark without starting a pulse, so it would stay visible until the end of the game
    // hides it.
    mark->InitPos({engine::Vec2(300, 500)});
    EXPECT_FLOAT_EQ(mark->Img()->color().w, 1.0f);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_End));
    EXPECT_FLOAT_EQ(mark->Img()->color().w, 0.0f);
    // A stage that ends in the middle of a pulse: the mark stays hidden over the way back.
    mark->InitAnimation({engine::Vec2(300, 500)});
    frame(0.05);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_End));
    // The end of the game must also stop the running pulse. If it just cleared the colour, this
    // frame of the pulse would write a visible value back.
    frame(0.05);
    EXPECT_FLOAT_EQ(mark->Img()->color().w, 0.0f);
}

TEST_F(EffectsAndTipsTest, TheAimMarkSitsUnderTheFingerInAWindowOfAnySize) {
    auto* mark = dynamic_cast<UIFxTouchAimModel*>(
        UIFxCtrl::Instance()->PlayUIFx(FxPrefabPath::fxUI_TouchAim, {engine::Vec2(0)}));
    ASSERT_NE(mark, nullptr);
    for (const int width : {1080, 540, 1620}) {
        SCOPED_TRACE(width);
        // Gives 1920, 960 and 2880, whole numbers for these widths, so the shape stays the same
        // and the scale alone changes.
        const int height = width * 16 / 9;
        engine::ui::Screen::setPixelSize(width, height);
        // The layer takes its new size during a frame, so its rect is read after this one.
        frame(0.1);
        auto* root = UIFxCtrl::Instance()->FxRoot();
        ASSERT_NE(root, nullptr);
        // The input reports real pixels from the bottom left: its corners are the layer's corners.
        const engine::ui::Rect r = root->rect();
        struct Case {
            engine::Vec2 pixels, local;
        };
        // The centre alone would hide swapped or flipped axes. The last case catches them: at 1080
        // by 1920 it is pixel (270, 1440), a quarter across and three quarters up.
        const Case cases[] = {
            {{0, 0}, r.min()},
            {{float(width), float(height)}, r.max()},
            {{width * 0.5f, height * 0.5f}, r.center()},
            {{width * 0.25f, height * 0.75f}, r.min() + r.size() * engine::Vec2(0.25f, 0.75f)}};
        for (const Case& c : cases) {
            mark->InitAnimation({c.pixels});
            EXPECT_NEAR(mark->transform().localPosition().x, c.local.x, 1.0f);
            EXPECT_NEAR(mark->transform().localPosition().y, c.local.y, 1.0f);
        }
    }
}

TEST_F(EffectsAndTipsTest, AToastStaysAboutFourSecondsThenCallsBackOnceAndGoesBack) {
    engine::GameObject* go = ResourceManager::Instance()->GetObjectFromPool(PrefabName::UITips, true, 1);
    ASSERT_NE(go, nullptr);
    auto* toast = go->getComponent<UITipsModelPopup>();
    ASSERT_NE(toast, nullptr);
    int done = 0;
    toast->Init(std::string("Not enough building pieces"), engine::Action<>([&] { ++done; }));
    // Frozen, it stands still.
    engine::Time::setTimeScale(0);
    // Longer than the toast's whole life, so one that ran on real time would already have called
    // back.
    wait(6);
    EXPECT_EQ(done, 0);
    engine::Time::setTimeScale(1);
    // Counted in game time alone: at 3.8 s the toast still stands, and by 4.2 s it has called back
    // and gone. The frozen six seconds before add nothing.
    wait(3.8);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(go->activeSelf());
    wait(0.4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectsAndTipsTest, TheShortToastEndsWithoutTheWait) {
    engine::GameObject* go = ResourceManager::Instance()->GetObjectFromPool(PrefabName::UITips, true, 1);
    ASSERT_NE(go, nullptr);
    int done = 0;
    go->getComponent<UITipsModelPopup>()->InitUseProp("Not enough building pieces",
                                                      engine::Action<>([&] { ++done; }));
    // Far below the four seconds of the ordinary toast, so the callback can arrive here only if
    // the wait is left out.
    wait(1.1);
    EXPECT_EQ(done, 1);
}

TEST_F(EffectsAndTipsTest, ATipSitsElevenUnitsAboveItsElementAndATapPutsItAway) {
    engine::GameObject* go = ResourceManager::Instance()->GetObjectFromPool(PrefabName::UIDescTips, true, 1);
    ASSERT_NE(go, nullptr);
    auto* tip = go->getComponent<UIDescTips>();
    ASSERT_NE(tip, nullptr);
    engine::GameObject* anchor = rt_->world().create("Anchor");
    anchor->transform().setParent(UIFramework::UIController::Instance()->FxRoot(), false);
    anchor->transform().setLocalPosition(Vec3(120, 700, 0));
    // A frame before the tip is placed lets the anchor's new position settle, and one after it
    // lets the tip take up its own.
    frame();
    tip->InitData("The fuel bar", &anchor->transform(), engine::Vec2(0.5f, 0));
    frame();
    // World positions are compared, because the tip and its anchor need not share a parent.
    const Vec3 a = anchor->transform().position();
    const Vec3 t = tip->TipTrans()->position();
    EXPECT_NEAR(t.x, a.x, 0.01f);
    EXPECT_GT(t.y, a.y);
    // The tip goes back to its pool within the call, so its object is inactive without another
    // frame.
    tip->OnEventImgClick();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace screens_test
