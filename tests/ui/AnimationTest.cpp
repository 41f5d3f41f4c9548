// The panel animations: where each puts its element, where it moves it, its duration and
// whether it follows the time scale.
#include "UiCoreFixture.h"
#include "engine/canvas/CanvasGroup.h"

#include <functional>

namespace uicoretest {

// Plays panel animations on one box, 200 by 100 at (10, 20) under the controller's content root,
// and checks where the box ends, how long the play took and whether the input blocker came down.
// playToEnd drives a play by stepping frames until the animation's callback fires, so its result
// can be set against a duration or a limit. SetUp runs the base set-up first and then makes the
// box again for each test, so no placement carries over from one test to the next. The time scale
// is static state, and the test that stops it sets it back to 1 itself.
class AnimationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ctrl = UIController::Instance();
        GameObject* o = world().create("Box", ctrl->UIContent(), std::make_unique<ui::RectTransform>());
        box = dynamic_cast<ui::RectTransform*>(&o->transform());
        box->setSizeDelta(Vec2(200, 100));
        box->setAnchoredPosition(Vec2(10, 20));
    }
    // Plays until done or `limit` seconds, returning the seconds it took (limit when not done).
    double playToEnd(UIAnimation& a, double limit = 2) {
        bool done = false;
        a.callback().add(Action<>([&done] { done = true; }));
        a.Play();
        double t = 0;
        // The limit turns an animation that does not complete into a return value instead of an
        // endless loop. A callback raised inside Play leaves done true before the first check, so
        // the loop is skipped and the result is 0.
        while (!done && t < limit) {
            frame(0.025);
            t += 0.025;
        }
        // Returns the limit itself and not t, whose repeated additions of 0.025 need not sum to it
        // exactly; callers can then test for "not finished" with an exact comparison.
        return done ? t : limit;
    }
    UIController* ctrl = nullptr;
    ui::RectTransform* box = nullptr;
};

TEST_F(AnimationTest, MovesFromTheirPlacementToTheirEnd) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<UIAnimation>(ui::RectTransform*)> make;
        Vec2 end;
    };
    const Vec2 c = UIVariable::ScreenCenterPos();
    // Relative moves are fractions of the box's own size added to its placement: up by 0.5 ends at
    // 20 + 0.5 * 100 = 70, left by 1.0 at 10 - 200 = -190.
    const std::vector<Case> cases = {
        {"up",
         [](auto* r) { return std::make_unique<MoveUpAnimation>(r, 0.5f, Ease::Linear, 1.0f); },
         {10, 70}},
        {"down",
         [](auto* r) { return std::make_unique<MoveDownAnimaiton>(r, 1.0f, Ease::Linear, 1.0f); },
         {10, -80}},
        {"left",
         [](auto* r) { return std::make_unique<MoveLeftAnimaion>(r, 1.0f, Ease::Linear, 1.0f); },
         {-190, 20}},
        {"right",
         [](auto* r) { return std::make_unique<MoveRightAnimaion>(r, 0.5f, Ease::Linear, 1.0f); },
         {110, 20}},
        {"up from centre",
         [](auto* r) { return std::make_unique<MoveUpFromCenterAnimation>(r, 0.5f, Ease::Linear, 1.0f); },
         {c.x, 120}},
        {"down from centre",
         [](auto* r) { return std::make_unique<MoveDownFromCenterAnimaiton>(r, 1.0f, Ease::Linear, 1.0f); },
         {c.x, c.y - 100}},
        {"left from centre",
         [](auto* r) { return std::make_unique<MoveLeftFromCenterAnimaion>(r, 1.0f, Ease::Linear, 1.0f); },
         {c.x - 200, c.y}},
        {"right from centre",
         [](auto* r) { return std::make_unique<MoveRightFromCenterAnimaion>(r, 1.0f, Ease::Linear, 1.0f); },
         {c.x + 200, c.y}},
        {"up from down",
         [](auto* r) { return std::make_unique<MoveUpFromDownAnimation>(r, Ease::Linear, 1.0f); },
         {10, 20}},
        {"to centre",
         [](auto* r) { return std::make_unique<MoveToCenterAnimation>(r, Ease::Linear, 1.0f); },
         {10, 20}},
        {"from centre",
         [](auto* r) { return std::make_unique<MoveFromCenterAnimation>(r, Ease::Linear, 1.0f); },
         {-190, 120}},
        {"to point",
         [](auto* r) {
             // An absolute target: neither the start (10, 20) nor the box's size enters the
             // expected end.
             return std::make_unique<MoveToAnchorPosAnimation>(r, Vec2(300, -40), Ease::Linear, 0.2f);
         },
         {300, -40}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one box, so it goes back before each animation is made; whether an
        // animation reads the placement when made or when played, it finds (10, 20).
        box->setAnchoredPosition(Vec2(10, 20));
        auto a = k.make(box);
        // An unfinished play would return the limit of 2, so this bound also proves that the
        // animation completed.
        EXPECT_LT(playToEnd(*a), 1.0);
        EXPECT_NEAR(box->anchoredPosition().x, k.end.x, 0.5f);
        EXPECT_NEAR(box->anchoredPosition().y, k.end.y, 0.5f);
    }
}

TEST_F(AnimationTest, ReturningAnimationsStartFromTheCapturedPlaceEveryTime) {
    MoveUpFromDownAnimation slide(box, Ease::Linear, 1.0f);
    for (int i = 0; i < 2; ++i) {
        slide.Play();
        // Read before any frame has run: Play itself puts the box one height below its place, 20 -
        // 100 = -80.
        EXPECT_EQ(box->anchoredPosition(), Vec2(10, -80));
        // playToEnd calls Play once more, so the slide is restarted at its low point and must
        // still end at 20, not at -80.
        playToEnd(slide);
        EXPECT_NEAR(box->anchoredPosition().y, 20, 0.5f);
    }
    // A relative move goes on from where the element is.
    MoveDownAnimaiton down(box, 1.0f, Ease::Linear, 1.0f);
    // Nothing puts the box back between the two plays, so the moves add up: 20 - 100 - 100 = -180.
    playToEnd(down);
    playToEnd(down);
    EXPECT_NEAR(box->anchoredPosition().y, -180, 0.5f);
}

TEST_F(AnimationTest, DurationsAndPercentClamps) {
    MoveLeftFromRightAnimation given(box, Ease::Linear, 0.1f);
    // 0.1 s is four frames of 0.025; the tolerance of 0.06 leaves room for two frames more or
    // less.
    EXPECT_NEAR(playToEnd(given), 0.1, 0.06);
    MoveRightFromLeftAnimation fixed(box, Ease::Linear, 0.1f);
    // This one is also given 0.1, yet its play is measured against the fixed NORMAL duration, so
    // the argument does not set its length.
    EXPECT_NEAR(playToEnd(fixed), UIAnimationSpeed::NORMAL, 0.06);
    EXPECT_EQ(MoveUpAnimation(box, 1.5f, Ease::Linear, 1).percent(), 1.0f);
    EXPECT_EQ(MoveUpAnimation(box, -0.2f, Ease::Linear, 1).percent(), 0.0f);
    EXPECT_EQ(MoveDownAnimaiton().percent(), 1.0f);
}

TEST_F(AnimationTest, UnscaledOnesFinishWhileTheGameIsPaused) {
    auto* group = box->gameObject().addComponent<ui::CanvasGroup>();
    // frame still passes real time at scale 0, so an animation that follows the time scale stands
    // still while the unscaled ones run on.
    Time::setTimeScale(0);
    ScaleInOutAnimation scale(box, 0, 1, Ease::OutQuint, 0.3f);
    FadeInOutAnimation fade(group, 0, 1, 0.3f);
    MoveDownAnimaiton down(box, 1, Ease::Linear, 1);
    MoveUpFromDownAnimation up(box, Ease::Linear, 1);
    MoveDownFromUpAnimaiton scaled(box, Ease::Linear, 1);
    EXPECT_LT(playToEnd(scale), 1);
    EXPECT_NEAR(box->localScale().x, 1, 1e-3f);
    EXPECT_LT(playToEnd(fade), 1);
    EXPECT_NEAR(group->alpha(), 1, 1e-3f);
    EXPECT_LT(playToEnd(down), 1);
    EXPECT_LT(playToEnd(up), 1);
    // 2 is playToEnd's default limit, which means that the scaled move did not finish.
    EXPECT_EQ(playToEnd(scaled), 2);
    // The blocker is still up because the scaled move was started and has not completed.
    EXPECT_TRUE(ctrl->IsBlocking());
    Time::setTimeScale(1);
}

TEST_F(AnimationTest, MissingTargetsCompleteAtOnceAndLowerTheBlocker) {
    ScaleInOutAnimation scale(nullptr, 0, 1, Ease::OutQuint, 0.3f);
    FadeInOutAnimation fade(nullptr, 0, 1, 0.3f);
    DownAndUpAnimation two(box, nullptr, box, Ease::Linear, 0.3f);
    // No frame runs in this loop, so the callback has to come inside Play. For the last animation
    // one missing element out of its three is enough, though the box is given twice.
    for (UIAnimation* a : std::vector<UIAnimation*>{&scale, &fade, &two}) {
        int done = 0;
        a->callback().add(Action<>([&done] { ++done; }));
        a->Play();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(ctrl->IsBlocking());
    }
}

TEST_F(AnimationTest, TwoElementsComeTogetherAndLeave) {
    auto make = [this](const char* name, Vec2 pos) {
        GameObject* o = world().create(name, &box->transform(), std::make_unique<ui::RectTransform>());
        auto* r = dynamic_cast<ui::RectTransform*>(&o->transform());
        r->setAnchoredPosition(pos);
        return r;
    };
    auto* top = make("Top", Vec2(0, 30));
    auto* down = make("Down", Vec2(0, -30));
    DownAndUpAnimation in(box, top, down, Ease::Linear);
    in.Play();
    // Play has already set both elements 50 outwards, before any frame: 30 + 50 = 80 and -30 - 50
    // = -80.
    EXPECT_EQ(top->anchoredPosition().y, 80);
    EXPECT_EQ(down->anchoredPosition().y, -80);
    // Play runs again here while Top stands at 80; the end must still be the 30 it had when the
    // animation was made.
    playToEnd(in);
    EXPECT_NEAR(top->anchoredPosition().y, 30, 0.5f);
    DownAndUpLeaveAnimation out(box, top, down, Ease::Linear);
    playToEnd(out);
    EXPECT_NEAR(top->anchoredPosition().y, 80, 0.5f);
    EXPECT_NEAR(down->anchoredPosition().y, -80, 0.5f);
}

TEST_F(AnimationTest, FloatingLoopsAndStayWaits) {
    FloatUpAndDownAnimation floating(box, 30, Ease::Linear, 0.4f);
    const Vec3 start = box->localPosition();
    // A looping animation raises no completion, so the whole limit is used up and returned
    // exactly.
    EXPECT_EQ(playToEnd(floating, 1.5), 1.5);
    EXPECT_NEAR(box->localPosition().x, start.x, 1e-3f);
    // A missing target does not end this one at once, as it does the scale and the fade: it has
    // nothing to move and just lets its time pass.
    StayAnimaiton stay(nullptr, Ease::Linear, 0.3f);
    EXPECT_NEAR(playToEnd(stay), 0.3, 0.06);
}

// A panel's list: the blocker goes down with the first to finish, the after-event comes with
// the last in the list.
class ListPanel : public UIPanel {
    RF_COMPONENT(ListPanel, UIPanel)
};

TEST_F(AnimationTest, PanelListRaisesItsEventWithTheLastAnimation) {
    auto* panel = box->gameObject().addComponent<ListPanel>();
    panel->OpenAnimation.push_back(std::make_unique<StayAnimaiton>(nullptr, Ease::Linear, 0.2f));
    panel->OpenAnimation.push_back(std::make_unique<StayAnimaiton>(nullptr, Ease::Linear, 0.5f));
    int opened = 0;
    panel->AfterOpen.add(Action<>([&opened] { ++opened; }));
    panel->Open();
    EXPECT_TRUE(ctrl->IsBlocking());
    // 0.3 s lies between the two lengths, so the 0.2 s animation is over and the 0.5 s one still
    // runs; the second wait brings the total to 0.6 s, past both.
    wait(0.3);
    EXPECT_FALSE(ctrl->IsBlocking());
    EXPECT_EQ(opened, 0);
    wait(0.3);
    EXPECT_EQ(opened, 1);

    // Without animations the after-event comes inside Open.
    panel->OpenAnimation.clear();
    // The handler is still attached, so the count goes from 1 to 2 with no frame between Open and
    // the check.
    panel->Open();
    EXPECT_EQ(opened, 2);
}

}  // namespace uicoretest
