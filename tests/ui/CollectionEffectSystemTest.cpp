// The flying-reward effect: staggering on game time, flights on real time, one credit.
#include "ui/CollectionEffectSystem.h"

#include "UiFixture.h"
#include "engine/anim/Tweens.h"
#include "engine/canvas/Button.h"
#include "engine/render/ParticleSystem.h"
#include "ui/UIServices.h"

namespace uitest {

using TarnFramework::CollectionEffectSystem;

// Plays a five-image reward effect towards a counter and checks when images appear, when sounds
// are asked for and how often the completion runs. SetUp gives the effect short round times and
// puts a recorder in the static sound hook, so the length of sounds_ tells how many images have
// landed. runUntil steps frames and adds them to elapsed_, which measures time since the play as
// long as it stood at 0 when Play was called.
class CollectionEffectSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Tweens::get();
        counter_ = image("Counter", nullptr, Vec2(-300, 800), Vec2(120, 120), Color(1, 0.8f, 0.2f, 1));
        GameObject* fx = rect("Fx", nullptr, Vec2(0), Vec2(10, 10));
        effect_ = fx->addComponent<CollectionEffectSystem>();
        effect_->m_BaseSprite = "UI/Coin";
        effect_->m_ParticlesCount = 5;
        // For image 0 the times add up to a landing at 0.1 + 0.3 + 0.5 = 0.9 s, which the checks
        // at 0.85 and 0.95 enclose.
        effect_->m_ExplosionQueuingTime = 0.1f;
        effect_->m_ExplosionTime = 0.3f;
        effect_->m_MoveQueuingTime = 0.1f;
        effect_->m_MoveTime = 0.5f;
        effect_->m_GatherAudioName = "Audio/gatherCoin";
        effect_->SetDestination(rectOf(&counter_->gameObject()));
        ruinfield::ui::UIServices::playSingleSound2D = [this](const std::string& path, bool, float) {
            sounds_.push_back(path);
        };
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture's pointer, so it must be cleared
        // before the fixture goes away.
        ruinfield::ui::UIServices::playSingleSound2D = nullptr;
        UiFixture::TearDown();
    }
    // Runs frames of 0.01 s until `t` seconds have passed since the play.
    void runUntil(double t) {
        // The target is counted from the play and not from the last call: after runUntil(0.85),
        // runUntil(0.95) runs ten frames. The 1e-6 absorbs the rounding of the summed steps, which
        // could otherwise cost an extra frame.
        while (elapsed_ < t - 1e-6) {
            frame(0.01);
            elapsed_ += 0.01;
        }
    }

    Image* counter_ = nullptr;
    CollectionEffectSystem* effect_ = nullptr;
    std::vector<std::string> sounds_;
    double elapsed_ = 0;
};

TEST_F(CollectionEffectSystemTest, ATapFliesCoinsAndCreditsOnceWhenTheFirstArrives) {
    frame();
    int credits = 0;
    double creditedAt = -1;
    // A reward button, pressed through the event system, plays the effect.
    Image* buttonImage = image("Claim", nullptr, Vec2(0, -500), Vec2(400, 150));
    auto* button = buttonImage->gameObject().addComponent<Button>();
    button->onClick.add(Action<>([&] {
        effect_->Play(root(), Vec3(0, -400, 0), Action<>([&] {
                          ++credits;
                          // runUntil adds to elapsed_ after the frame returns, so the time noted
                          // here is one step of 0.01 behind, well inside the tolerance of 0.05.
                          creditedAt = elapsed_;
                      }),
                      false);
        // The clock starts at the click, so the frames spent on pressing the button do not count.
        elapsed_ = 0;
    }));
    // Pointer input is in pixels, while layout positions are logical offsets from the screen's
    // centre; hence the half screen added and the scale applied.
    const Vec2 tap = (Screen::size() * 0.5f + Vec2(0, -500)) * Screen::pixelScale();
    input().pointerDown(0, tap);
    frame(0.01);
    input().pointerUp(0, tap);
    frame(0.01);
    ASSERT_EQ(effect_->transform().childCount(), 5u) << credits << " " << elapsed_;
    // Each image carries the sparkle.
    EXPECT_NE(effect_->GetChild(0)->gameObject().getComponentInChildren<ParticleSystem>(true), nullptr);

    // Image 0 bursts at 0.1, sets off home at 0.4 and arrives at 0.9; the pulse ends 0.3 later.
    runUntil(0.08);
    EXPECT_FALSE(effect_->GetChild(0)->gameObject().activeSelf());
    runUntil(0.15);
    EXPECT_TRUE(effect_->GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(effect_->GetChild(1)->gameObject().activeSelf());
    runUntil(0.85);
    EXPECT_EQ(sounds_.size(), 0u);
    runUntil(0.95);
    EXPECT_EQ(sounds_.size(), 1u);
    // The landing has made its sound, but the credit waits for the counter's pulse to end at 0.9 +
    // 0.3 = 1.2 s.
    EXPECT_EQ(credits, 0);
    runUntil(3.0);
    EXPECT_EQ(credits, 1);
    EXPECT_NEAR(creditedAt, 1.2, 0.05);
    EXPECT_EQ(sounds_.size(), 5u);
    EXPECT_FLOAT_EQ(counter_->transform().localScale().x, 1);
}

TEST_F(CollectionEffectSystemTest, StaggeringStandsStillAtTimeScaleZeroButFlightsFinish) {
    frame();
    int credits = 0;
    effect_->Play(root(), Vec3(0), Action<>([&] { ++credits; }), false);
    runUntil(0.45);  // image 0 is on its way home
    // Image 0 left at 0.4 s, so at 0.45 its flight is under way and goes on in real time, while
    // the queue behind it stops.
    Time::setTimeScale(0);
    runUntil(3.0);
    // Image 0 landed (real time) but nothing else burst or left.
    EXPECT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(credits, 1);
    EXPECT_FALSE(effect_->GetChild(4)->gameObject().activeSelf());
    Time::setTimeScale(1);
    runUntil(6.0);
    // The one landing during the pause and the four after it make five; the later ones bring no
    // second credit.
    EXPECT_EQ(sounds_.size(), 5u);
    EXPECT_EQ(credits, 1);
}

TEST_F(CollectionEffectSystemTest, ASecondPlayReplacesTheCompletionAndNoResponseMeansNoCompletion) {
    frame();
    int first = 0, second = 0;
    effect_->Play(root(), Vec3(0), Action<>([&] { ++first; }), false);
    // Called before any frame has run, so the first play's completion is replaced before it could
    // be due.
    effect_->Play(root(), Vec3(0), Action<>([&] { ++second; }), false);
    runUntil(4.0);
    EXPECT_EQ(first, 0);
    EXPECT_GE(second, 1);

    effect_->m_IsTargetResponse = false;
    int third = 0;
    // elapsed_ is already about 4 here; without the reset the next runUntil(4.0) would return
    // without running a frame.
    elapsed_ = 0;
    effect_->Play(root(), Vec3(0), Action<>([&] { ++third; }), false);
    runUntil(4.0);
    EXPECT_EQ(third, 0);
}

TEST_F(CollectionEffectSystemTest, ADestinationDestroyedInFlightRaisesNoCompletion) {
    frame();
    int credits = 0;
    effect_->Play(root(), Vec3(0), Action<>([&] { ++credits; }), false);
    runUntil(0.3);
    // At 0.3 s image 0 has burst but does not set off until 0.4, so nothing has landed yet and
    // both counts must stay at 0. counter_ must not be used after this.
    world().destroy(&counter_->gameObject());
    runUntil(4.0);
    EXPECT_EQ(credits, 0);
    EXPECT_EQ(sounds_.size(), 0u);
}

}  // namespace uitest
