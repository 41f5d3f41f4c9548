/*
 * Covers easing curves, tweens and sequences: loops, callbacks, ids, pausing, killing and the
 * death of a target. A test makes a tween through Tweens, which sets it going without a further
 * call, then moves the clock in small frames and compares the value with one worked out from
 * duration and ease. A returned handle can be dropped and the tween still runs; activeCount()
 * shows what is left.
 */
#include "AnimTestClock.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Ease, EndpointsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The value of each curve half way. InQuart gives 0.5^4 = 0.0625 and OutQuart 1 - 0.0625 =
    // 0.9375; InExpo gives 2^-5 = 0.03125. Back and Elastic curves may leave the range 0 to 1,
    // hence -0.0877 and 1.0877.
    const Case cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InSine, 0.29289f},      {Ease::OutSine, 0.70711f},
        {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},     {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.13397f},      {Ease::OutCirc, 0.86603f},
        {Ease::InBack, -0.08770f},     {Ease::OutBack, 1.08770f},     {Ease::InOutBack, 0.5f},
        {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InBounce, 0.23438f},
        {Ease::OutBounce, 0.76563f},   {Ease::InOutBounce, 0.5f},     {Ease::InOutElastic, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)));
        EXPECT_NEAR(evaluateEase(c.ease, 0), 0, 1e-5);
        EXPECT_NEAR(evaluateEase(c.ease, 1), 1, 1e-5);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.mid, 1e-4);
    }
    // Every curve has a name that reads back, in any case.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // The cast relies on the enumerators running without gaps from 0 to InOutBounce; a curve
        // placed after InOutBounce would not be checked here.
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
    EXPECT_EQ(easeFromName("outquint"), Ease::OutQuint);
    EXPECT_FALSE(easeFromName("Wobbly").has_value());
}

class TweenTest : public ::testing::Test {
protected:
    animtest::ManualClock clock;
    World& world() { return clock.rt->world(); }
};

TEST_F(TweenTest, MovesToEndWithDefaultOutQuadAndCompletesOnce) {
    auto* o = world().create("box");
    int completes = 0, kills = 0;
    Tween t = Tweens::localMove(o->transform(), {10, 0, 0}, 1.0f);
    t.onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    EXPECT_EQ(t.ease(), Ease::OutQuad);
    clock.run(0.5f, 0.05f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 7.5 of 10.
    EXPECT_NEAR(o->transform().localPosition().x, 7.5f, 0.3f);  // out-quad is ahead of linear
    clock.run(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 10);
    EXPECT_EQ(completes, 1);
    // A tween that ends by itself also runs onKill, and its handle is then no longer active.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.isActive());
    t.kill();  // a stale handle is harmless
    t.setEase(Ease::Linear);
}

TEST_F(TweenTest, YoyoLoopsReturnAndCountSteps) {
    auto* o = world().create("box");
    int steps = 0;
    Tween t = Tweens::localMoveX(o->transform(), 4, 1.0f).setEase(Ease::Linear).setLoops(3, LoopType::Yoyo);
    t.onStepComplete([&] { ++steps; });
    clock.run(1.5f, 0.05f);
    EXPECT_NEAR(o->transform().localPosition().x, 2, 1e-3);  // half way back
    clock.run(0.5f, 0.05f);
    EXPECT_NEAR(o->transform().localPosition().x, 0, 1e-3);
    EXPECT_EQ(steps, 2);
    // The third pass runs forward again and ends at 3 s, so an odd number of yoyo loops finishes
    // at the end value.
    clock.run(1.5f, 0.05f);
    EXPECT_NEAR(o->transform().localPosition().x, 4, 1e-4);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    auto* a = world().create("a");
    auto* b = world().create("b");
    Tweens::localMoveX(a->transform(), 1, 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Restart);
    Tweens::localMoveX(b->transform(), 1, 0.5f).setEase(Ease::Linear).setLoops(3, LoopType::Incremental);
    clock.run(0.75f, 0.05f);
    // 0.75 s is half way through the second loop: Restart begins again from 0 and stands at 0.5,
    // Incremental goes on from 1 and stands at 1.5.
    EXPECT_NEAR(a->transform().localPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(b->transform().localPosition().x, 1.5f, 1e-3);
    clock.run(1.0f, 0.05f);
    EXPECT_NEAR(a->transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().x, 3, 1e-4);
}

TEST_F(TweenTest, KillByIdCompletesOnlyWhenAsked) {
    auto* o = world().create("box");
    int completeA = 0, completeB = 0;
    Tweens::localMoveX(o->transform(), 5, 1).setId("slide").onComplete([&] { ++completeA; });
    Tweens::scale(o->transform(), 2.0f, 1).setId(7).onComplete([&] { ++completeB; });
    Tween other = Tweens::localMoveY(o->transform(), 3, 1).setId("other");
    clock.run(0.1f, 0.05f);
    EXPECT_EQ(Tweens::kill("slide"), 1);
    // With true the tween first jumps to its end: the scale becomes 2 at once and onComplete runs.
    EXPECT_EQ(Tweens::kill(7, true), 1);
    EXPECT_EQ(Tweens::kill("slide"), 0);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(completeB, 1);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    const float x = o->transform().localPosition().x;
    clock.run(1.5f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, x);  // killed: moved no further
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 3);
    EXPECT_FALSE(other.isActive());
}

TEST_F(TweenTest, DestroyedTargetNeverRunsCallbacks) {
    auto* o = world().create("box");
    int calls = 0;
    Tween t = Tweens::localMoveX(o->transform(), 5, 0.2f);
    // None of these may run once the target is destroyed, onKill included, since a callback might
    // reach into the dead object.
    t.onUpdate([&] { ++calls; }).onComplete([&] { ++calls; }).onKill([&] { ++calls; });
    Sequence s =
        Tweens::sequence().append(Tweens::scale(o->transform(), 3.0f, 0.2f)).onComplete([&] { ++calls; });
    // Ties the sequence itself to o, as the transform given to the Action below ties the delayed
    // call, so their callbacks are dropped with the object too.
    s.setTarget(*o);
    Tweens::delayedCall(0.1f, Action<>(o->transform(), [&] { ++calls; }));
    world().destroy(o);
    clock.run(1.0f, 0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(Tweens::get().activeCount(), 0u);
}

TEST_F(TweenTest, RealTimeRunsWhileTimeScaleIsZero) {
    auto* a = world().create("a");
    auto* b = world().create("b");
    int called = 0;
    Time::setTimeScale(0);
    Tweens::scale(a->transform(), 0.5f, 0.3f).setIgnoreTimeScale();
    Tweens::scale(b->transform(), 0.5f, 0.3f);
    // The last argument picks the clock: true counts real time, false game time. Adding 1 or 10
    // tells which call has run: 1 while game time stands still, 11 at the end.
    Tweens::delayedCall(
        0.2f, [&] { ++called; }, true);
    Tweens::delayedCall(
        0.2f, [&] { called += 10; }, false);
    clock.run(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
    EXPECT_EQ(called, 1);
    Time::setTimeScale(1);
    clock.run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.5f);
    EXPECT_EQ(called, 11);
}

TEST_F(TweenTest, PauseRelativeFromAndCompleteControls) {
    auto* o = world().create("box");
    o->transform().setLocalPosition({1, 0, 0});
    // Relative: 2 is added to the start at 1, so the end is 3 and half time gives 2.
    Tween t = Tweens::localMoveX(o->transform(), 2, 1).setRelative().setEase(Ease::Linear);
    clock.run(0.5f, 0.05f);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    const float paused = o->transform().localPosition().x;
    EXPECT_NEAR(paused, 2, 1e-3);
    clock.run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, paused);
    t.play();
    t.complete();
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 3);
    EXPECT_FALSE(t.isActive());

    o->transform().setLocalScale(Vec3{1});
    // from() swaps the ends: the tween starts at the given 0 and runs to the current scale of 1.
    // Keeping it after completion is what lets rewind() below still work on the handle.
    Tween f = Tweens::scale(o->transform(), 0.0f, 1).from().setEase(Ease::Linear).setKeepAfterComplete();
    clock.run(0.05f, 0.05f);
    EXPECT_NEAR(o->transform().localScale().x, 0.05f, 1e-3);  // starts at the given value
    clock.run(1.0f, 0.05f);
    EXPECT_TRUE(f.isActive());
    EXPECT_TRUE(f.isComplete());
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 1);
    f.rewind();
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0);
}

TEST_F(TweenTest, SequenceOrdersStepsAndCallbacks) {
    auto* o = world().create("box");
    std::vector<std::string> log;
    auto& t = o->transform();
    Sequence seq = Tweens::sequence();
    seq.appendCallback([&] { log.push_back("begin"); })
        .append(Tweens::localRotate(t, {0, 0, 10}, 0.1f).onComplete([&] { log.push_back("rot"); }))
        .join(Tweens::localMoveY(t, 20, 0.15f).onComplete([&] { log.push_back("up"); }))
        .appendInterval(0.1f)
        .appendCallback([&] { log.push_back("mid"); })
        .append(Tweens::localMoveY(t, 0, 0.1f).onStart([&] { log.push_back("down-start"); }))
        .insertCallback(0.05f, [&] { log.push_back("at0.05"); })
        .onComplete([&] { log.push_back("done"); });
    // The joined move starts with the rotation and is the longer, so that step takes 0.15 s; 0.1 s
    // of interval and 0.1 s of move make it 0.35 s. The inserted callback has a time of its own
    // and adds nothing.
    EXPECT_NEAR(seq.duration(), 0.35f, 1e-5);
    clock.run(1.0f, 1.0f / 30);
    // In time order: 0, 0.05, 0.1, 0.15, 0.25, 0.25, 0.35. The two at 0.25 keep the order in which
    // they were appended. 0.05 and 0.25 fall between frames of 1/30 s and must still fire in their
    // place.
    const std::vector<std::string> want{"begin", "at0.05", "rot", "up", "mid", "down-start", "done"};
    EXPECT_EQ(log, want);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4);
    EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-3);
}

TEST_F(TweenTest, LoopingSequenceRestartsFromFirstStep) {
    auto* o = world().create("finger");
    auto& t = o->transform();
    int loops = 0;
    Sequence seq = Tweens::sequence()
                       .append(Tweens::localMove(t, {-10, 20, 0}, 0.25f).setEase(Ease::Linear))
                       .append(Tweens::localMove(t, {10, -20, 0}, 0.45f).setEase(Ease::Linear))
                       .setLoops(-1)
                       .onStepComplete([&] { ++loops; });
    // One lap is 0.25 + 0.45 = 0.7 s; the other 0.125 s are half of the first move.
    clock.run(0.7f + 0.125f, 1.0f / 40);
    EXPECT_EQ(loops, 1);
    // Half way through the first move again, which starts from the rest position.
    EXPECT_NEAR(t.localPosition().x, -5, 0.3f);
    EXPECT_NEAR(t.localPosition().y, 10, 0.6f);
    seq.kill();
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(Tweens::get().activeCount(), 0u);
}

TEST_F(TweenTest, RotationModesAndPaths) {
    auto* a = world().create("a");
    auto* b = world().create("b");
    auto* c = world().create("c");
    // Beyond 360 turns every degree; the short way from 0 to 360 does not move at all.
    Tweens::localRotate(a->transform(), {0, 0, 360}, 1, RotateMode::Full).setEase(Ease::Linear);
    Tweens::localRotate(b->transform(), {0, 0, 360}, 1).setEase(Ease::Linear);
    Tweens::localPath(c->transform(), {{0, 10, 0}, {0, -10, 0}, {0, 0, 0}}, 1).setEase(Ease::Linear);
    clock.run(0.5f, 0.05f);
    EXPECT_NEAR(a->transform().localEulerAngles().z, 180, 0.01f);
    EXPECT_NEAR(glm::length(glm::eulerAngles(b->transform().localRotation())), 0, 1e-3);
    EXPECT_NEAR(c->transform().localPosition().y, 0, 1e-3);  // 20 of 40 units along: back at the middle
    clock.run(0.125f, 0.025f);
    // At 0.625 s, 25 of the path's 10 + 20 + 10 = 40 units are done: 10 up, then 15 down, which is
    // y = -5.
    EXPECT_NEAR(c->transform().localPosition().y, -5, 1e-3);
    clock.run(0.5f, 0.05f);
    EXPECT_NEAR(c->transform().localPosition().y, 0, 1e-4);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    auto* o = world().create("btn");
    // Values other than the defaults, so that ending at scale 1 or at the origin would be noticed.
    o->transform().setLocalScale(Vec3{2});
    o->transform().setLocalPosition({1, 2, 3});
    Tweens::punchScale(o->transform(), Vec3{0.5f}, 0.4f);
    Tweens::shakePosition(o->transform(), Vec3{3}, 0.4f, 20);
    clock.run(0.1f, 0.05f);
    EXPECT_NE(o->transform().localScale().x, 2);
    clock.run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    EXPECT_NEAR(glm::length(o->transform().localPosition() - Vec3{1, 2, 3}), 0, 1e-5);
}

// Being Trackable is what lets a tween notice that this target is gone; IFadeable gives it the
// value to read and write.
struct FakeGroup : Trackable, IFadeable {
    float a = 1;
    float alpha() const override { return a; }
    void setAlpha(float v) override { a = v; }
};

TEST_F(TweenTest, FadeAndGenericValueTweens) {
    FakeGroup g;
    Tweens::fade(g, 0, 0.5f).setEase(Ease::Linear);
    Vec2 v{0};
    // Tweens a plain local: the start is read through the first function and new values are
    // written through the second. Both hold references, so v must outlive the tween.
    Tweens::to(Delegate<Vec2()>([&] { return v; }), Action<Vec2>([&](Vec2 n) { v = n; }), Vec2{4, 8}, 0.5f);
    clock.run(0.25f, 0.05f);
    EXPECT_NEAR(g.a, 0.5f, 1e-3);
    clock.run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(g.a, 0);
    EXPECT_EQ(v, (Vec2{4, 8}));
    {
        FakeGroup gone;
        int updates = 0;
        // The callback refers to updates, which dies with this block just as gone does, so it must
        // not run afterwards.
        Tweens::fade(gone, 0, 1).onUpdate([&] { ++updates; });
        (void)updates;
    }
    clock.run(0.1f, 0.05f);  // its target is gone: dropped without touching freed memory
    EXPECT_EQ(Tweens::get().activeCount(), 0u);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwardWithoutRefiringCallbacks) {
    auto* o = world().create("box");
    int calls = 0, steps = 0;
    Sequence seq = Tweens::sequence()
                       .append(Tweens::localMoveX(o->transform(), 4, 1).setEase(Ease::Linear))
                       .insertCallback(0.5f, [&] { ++calls; })
                       .setLoops(3, LoopType::Yoyo)
                       .onStepComplete([&] { ++steps; });
    clock.run(1.5f, 0.05f);
    EXPECT_NEAR(o->transform().localPosition().x, 2, 1e-3);
    // Called once on the way out at 0.5 s; the backward pass, which comes to the same mark at 1.5
    // s, must not call it.
    EXPECT_EQ(calls, 1);
    clock.run(0.5f, 0.05f);
    EXPECT_NEAR(o->transform().localPosition().x, 0, 1e-3);
    EXPECT_EQ(steps, 2);
    clock.run(1.0f, 0.05f);  // forward again: the callback runs once more
    EXPECT_NEAR(o->transform().localPosition().x, 4, 1e-4);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(seq.isActive());
}

struct FakeRect : Trackable, IAnchored {
    Vec2 p{0};
    Vec2 anchoredPosition() const override { return p; }
    void setAnchoredPosition(Vec2 v) override { p = v; }
};

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    auto* o = world().create("box");
    FakeRect rect;
    int later = 0;
    // Declared ahead of the assignment because the callback holds a reference to it; the callback
    // first runs in a later frame, when the handle is set.
    Tween self;
    self = Tweens::localMoveX(o->transform(), 10, 1).onUpdate([&] {
        if (o->transform().localPosition().x > 1) self.kill();
    });
    // A sequence killed from inside one of its own steps stops there.
    Sequence seq;
    seq = Tweens::sequence()
              .append(Tweens::anchorPosY(rect, 50, 0.2f).onComplete([&] {
                  seq.kill();
                  Tweens::anchorPosX(rect, 30, 0.2f).setEase(Ease::Linear).onComplete([&] { ++later; });
              }))
              .append(Tweens::anchorPosY(rect, -50, 0.2f));
    clock.run(1.0f, 0.05f);
    EXPECT_FALSE(self.isActive());
    // Out-quad over 1 s gives about 0.98 after the first 0.05 s frame and 1.9 after the second,
    // where the callback kills the tween and x stays.
    EXPECT_LT(o->transform().localPosition().x, 3);
    EXPECT_FALSE(seq.isActive());
    // The step towards -50 never began. The tween made inside the callback is not part of the
    // killed sequence, so x still gets to 30.
    EXPECT_FLOAT_EQ(rect.p.y, 50);
    EXPECT_FLOAT_EQ(rect.p.x, 30);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Tweens::get().activeCount(), 0u);
}

TEST_F(TweenTest, PauseAndKillByIdOrTarget) {
    auto* a = world().create("a");
    auto* b = world().create("b");
    Tweens::localMoveX(a->transform(), 1, 1).setId(3);
    Tweens::localMoveX(b->transform(), 1, 1).setId(3);
    Tweens::scale(b->transform(), 2.0f, 1);
    // Holds both tweens with id 3, on two different objects; the scale on b has no id and goes on.
    EXPECT_EQ(Tweens::pause(3), 2);
    clock.run(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0);
    EXPECT_GT(b->transform().localScale().x, 1);
    EXPECT_EQ(Tweens::play(3), 2);
    // Ends what is left on b, the resumed move and the scale, so b stays at x = 0 while a finishes
    // its move.
    EXPECT_EQ(Tweens::killTarget(b->transform()), 2);
    clock.run(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 0);
}
