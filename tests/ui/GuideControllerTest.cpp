// The tutorial highlight, advanced by real taps on the lifted buttons.
#include "ui/GuideController.h"

#include "UiFixture.h"
#include "engine/canvas/Button.h"
#include "engine/core/Log.h"

namespace uitest {

using UIFramework::GuideController;

// Drives the tutorial guide with pointer presses on a screen that holds two buttons, Play below
// the centre and Shop above it. The fixture builds the buttons and notes the name of each one
// clicked in clicks_. The tests start a guide by number with Init, step frames until a button is
// lifted, and then tap. Clicks and the guide's state together show whether a tap reached a button
// or was stopped by the mask.
class GuideControllerTest : public UiFixture {
protected:
    // The order matters: buttons_ is parented to screen_, and button() hangs its image under
    // buttons_. The closing frame lets the new objects settle before a guide looks for them.
    void SetUp() override {
        UiFixture::SetUp();
        screen_ = rect("Screen", nullptr, Vec2(0), Vec2(0), Vec2(0), Vec2(1));
        buttons_ = rect("Buttons", &screen_->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
        play_ = button("Play", Vec2(0, -300));
        shop_ = button("Shop", Vec2(0, 300));
        frame();
    }
    // The click handler captures name as a bare pointer, so callers must pass text that outlives
    // the button, such as a string literal.
    GameObject* button(const char* name, Vec2 pos) {
        Image* img = image(name, &buttons_->transform(), pos, Vec2(300, 120));
        img->gameObject().addComponent<Button>()->onClick.add(
            Action<>([this, name] { clicks_.push_back(name); }));
        return &img->gameObject();
    }
    // Takes an offset from the screen's centre in logical units and turns it into pixels. On a
    // 1080 x 1920 screen (0, -300) becomes (540, 660) times the pixel scale. Press and release
    // each get a frame of their own, so both are seen as separate events.
    void tap(Vec2 logicalFromCentre) {
        const Vec2 p = (Screen::size() * 0.5f + logicalFromCentre) * Screen::pixelScale();
        input().pointerDown(0, p);
        frame();
        input().pointerUp(0, p);
        frame();
    }
    GameObject* screen_ = nullptr;
    GameObject* buttons_ = nullptr;
    GameObject* play_ = nullptr;
    GameObject* shop_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(GuideControllerTest, TwoStepsLiftEachButtonInTurnThenTheMaskGoes) {
    GuideController* g = GuideController::Instance();
    // The main guide reads script and mask 0 whatever its number.
    ASSERT_TRUE(g->Init(&screen_->transform(), 5, true, root()));
    ASSERT_EQ(g->Steps().size(), 2u);
    EXPECT_EQ(g->Steps()[1].speak, "Open the shop");
    ASSERT_NE(g->Mask(), nullptr);
    // Twelve frames at 30 a second are 0.4 s, enough to pass the 0.3 s a step waits before it
    // lifts its button.
    frames(12);
    EXPECT_EQ(g->Lifted(), play_);
    // The mask covers the shop button, so a tap there reaches the mask, not the button.
    tap(Vec2(0, 300));
    EXPECT_TRUE(clicks_.empty());
    tap(Vec2(0, -300));
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Play"}));
    frames(12);
    EXPECT_EQ(g->Lifted(), shop_);
    // The first button no longer advances the guide.
    tap(Vec2(0, -300));
    // The index already reads 2 while the second step is showing, so an unchanged 2 means the tap
    // on Play was ignored.
    EXPECT_EQ(g->NowIndex(), 2);
    EXPECT_NE(g->Mask(), nullptr);
    tap(Vec2(0, 300));
    frame();
    EXPECT_EQ(g->Mask(), nullptr);
}

// A step whose object is there from the start still waits its first 0.3 s, and says so.
TEST_F(GuideControllerTest, EveryStepWaitsItsFirstThirdOfASecond) {
    int waits = 0;
    // The listener holds a reference to the local counter, so the previous one has to be put back
    // before the test returns.
    const auto previous = Log::setListener([&waits](LogLevel, std::string_view line) {
        if (line.find("wait") != std::string_view::npos) ++waits;
    });
    GuideController* g = GuideController::Instance();
    ASSERT_TRUE(g->Init(&screen_->transform(), 5, true, root()));
    frames(7);  // 0.23 s
    EXPECT_EQ(g->Lifted(), nullptr);
    EXPECT_EQ(waits, 0);
    // With the seven frames before, this makes twelve, or 0.4 s, so the 0.3 s mark falls within
    // these five.
    frames(5);
    EXPECT_EQ(g->Lifted(), play_);
    Log::setListener(previous);
    EXPECT_EQ(waits, 1);
}

// Thirty frames are a full second, well past the first wait, so it is the missing object alone
// that holds the step back.
TEST_F(GuideControllerTest, AStepWaitsUntilItsObjectAppears) {
    GuideController* g = GuideController::Instance();
    ASSERT_TRUE(g->Init(&screen_->transform(), 7, false, nullptr));
    frames(30);
    EXPECT_EQ(g->Lifted(), nullptr);
    GameObject* later = button("Later", Vec2(0, 0));
    frames(12);
    EXPECT_EQ(g->Lifted(), later);
}

TEST_F(GuideControllerTest, EmptyAndBrokenScripts) {
    GuideController* g = GuideController::Instance();
    // An empty script is accepted and leaves no mask after a frame, while 9 and 42 are refused by
    // Init itself.
    ASSERT_TRUE(g->Init(&screen_->transform(), 8, false, nullptr));
    frame();
    EXPECT_EQ(g->Mask(), nullptr);
    EXPECT_FALSE(g->Init(&screen_->transform(), 9, false, nullptr));
    EXPECT_FALSE(g->Init(&screen_->transform(), 42, false, nullptr));

    // A key with no value gets "1", but a value already stored is kept, as the "7" shows.
    g->GuideAnalytics("guide_1");
    rt_->prefs().setString("guide_2", "7");
    g->GuideAnalytics("guide_2");
    EXPECT_EQ(rt_->prefs().getString("guide_1"), "1");
    EXPECT_EQ(rt_->prefs().getString("guide_2"), "7");
}

}  // namespace uitest
