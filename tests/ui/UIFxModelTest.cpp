// The pooled UI effect models, the sprite animator and the touch kit's stick.
#include "ui/UIFxModel.h"

#include "UiFixture.h"
#include "engine/canvas/Text.h"
#include "foundation/InputManager.h"
#include "foundation/ResourceManager.h"
#include "ui/UIServices.h"
#include "ui/VirtualRockerCtrl.h"
#include "ui/VuxiSpriteAnimation.h"

namespace uitest {

using TarnFramework::UIFxEffectModel;
using TarnFramework::UIMoneyFxModel;
using TarnFramework::VuxiSpriteAnimation;

class UIFxModelTest : public UiFixture {};

TEST_F(UIFxModelTest, EffectModelRunsForItsParticlesOrTheGivenTime) {
    struct Case {
        float time;
        bool loop;
        float stopsBy;  // -1: never
    };
    // A time of -1 takes the measured 1.5 s and a positive one replaces it. Looping, or a time of
    // 0, means that the callback is never called.
    for (Case c : {Case{-1, false, 1.6f}, Case{2, false, 2.1f}, Case{2, true, -1}, Case{0, false, -1}}) {
        SCOPED_TRACE(c.time);
        GameObject* fx = rect("Fx", nullptr, Vec2(0), Vec2(10, 10));
        auto* ps = world().create("Sparks", &fx->transform())->addComponent<ParticleSystem>();
        ps->duration = 1;
        ps->looping = false;
        ps->startLifetime = {0.2f, 0.5f};
        ps->rateOverTime = 10;  // emits over time: delay + duration + lifetime
        auto* burstOnly = world().create("Burst", &fx->transform())->addComponent<ParticleSystem>();
        burstOnly->startDelay = 0.2f;
        burstOnly->duration = 0.3f;
        burstOnly->startLifetime = {1, 1.2f};
        burstOnly->rateOverTime = 0;  // delay + max(duration, lifetime) = 1.4
        auto* model = fx->addComponent<UIFxEffectModel>();
        // The longest system decides: Sparks needs 0 + 1 + 0.5 = 1.5 s, Burst 0.2 + max(0.3, 1.2)
        // = 1.4 s. Of a lifetime range the upper end counts.
        EXPECT_FLOAT_EQ(model->MaxTime(), 1.5f);
        int done = 0;
        model->Init({root(), Action<>([&done] { ++done; }), c.loop, c.time});
        if (c.stopsBy < 0) {
            // 120 frames are four seconds, well past both the measured time and the 2 s given.
            frames(120);
            EXPECT_EQ(done, 0);
        } else {
            // Stops 0.2 s before the limit and then runs six frames up to it. For the first case
            // that is about 1.4 s and then 1.6 s, on either side of the 1.5 s end.
            frames(static_cast<int>((c.stopsBy - 0.2f) * 30));
            EXPECT_EQ(done, 0);
            frames(6);
            EXPECT_EQ(done, 1);
            // Another second, to show that the callback comes once only.
            frames(30);
            EXPECT_EQ(done, 1);
        }
        world().destroy(fx);
        frame();
    }
}

// The measure looks at the emission rate only, whether or not emission is switched on.
TEST_F(UIFxModelTest, EffectModelMeasuresByTheEmissionRateAlone) {
    GameObject* fx = rect("Fx", nullptr, Vec2(0), Vec2(10, 10));
    auto* ps = world().create("Sparks", &fx->transform())->addComponent<ParticleSystem>();
    ps->duration = 1;
    ps->startLifetime = {0.2f, 0.5f};
    ps->rateOverTime = 10;
    ps->emissionEnabled = false;
    // With emission off the result is still 1 + 0.5. Were the rate taken as zero, it would be
    // max(1, 0.5) = 1.
    EXPECT_FLOAT_EQ(fx->addComponent<UIFxEffectModel>()->MaxTime(), 1.5f);
}

TEST_F(UIFxModelTest, MoneyLabelRisesAndFadesAndThreeEntriesShowNoIcon) {
    GameObject* parent = rect("FxLayer", nullptr, Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    GameObject* label = rect("Money", &parent->transform(), Vec2(0), Vec2(200, 80));
    GameObject* txt = rect("txt", &label->transform(), Vec2(12, 0), Vec2(200, 80));
    auto* text = txt->addComponent<Text>();
    auto* icon = image("icon", &txt->transform(), Vec2(-120, 0), Vec2(60, 60));
    auto* model = label->addComponent<UIMoneyFxModel>();
    // Parent, position and text only; the sprite is the optional fourth entry, and without it the
    // icon is switched off.
    model->Init({rectOf(parent), Vec3(100, 200, 0), std::string("+1.5K")});
    EXPECT_FALSE(icon->enabled());
    EXPECT_EQ(text->text(), "+1.5K");
    EXPECT_TRUE(model->IsRunning());
    EXPECT_NEAR(rectOf(label)->anchoredPosition().x, 100, 1e-3f);
    // The label starts 30 above the position it was given: 200 + 30.
    EXPECT_NEAR(rectOf(label)->anchoredPosition().y, 230, 1e-3f);
    float peak = 0;
    for (int i = 0; i < 24; ++i) {
        frame();
        // The colour is sampled once a frame, so the highest value seen can fall a little short of
        // full, hence the wide tolerance below.
        peak = std::max(peak, text->color().w);
    }
    EXPECT_NEAR(peak, 1, 0.07f);
    EXPECT_FALSE(model->IsRunning());
    EXPECT_NEAR(text->color().w, 0, 1e-3f);
    // The rise is made by the inner text object, which ends 50 up, while the label itself stays
    // where Init() put it.
    EXPECT_NEAR(txt->transform().localPosition().y, 50, 1e-3f);

    auto sprite = Sprite::load(rt_->assets(), "UI/Coin");
    // The same model is used a second time after it has finished: the icon has to come back on,
    // and the text has to keep the x of 12 from its layout.
    model->Init({rectOf(parent), Vec3(0), std::string("+2"), sprite});
    EXPECT_TRUE(icon->enabled());
    EXPECT_NEAR(rectOf(txt)->anchoredPosition().x, 12, 1e-3f);
}

TEST_F(UIFxModelTest, SpriteAnimationStepsAndStopsAtTheEndWhenNotLooping) {
    // Negative indices wrap from the end, larger ones from the start (9 is 1 past two rounds of
    // 4), and a length of zero gives 0 instead of a division by zero.
    EXPECT_EQ(VuxiSpriteAnimation::RepeatIndex(-1, 4), 3);
    EXPECT_EQ(VuxiSpriteAnimation::RepeatIndex(9, 4), 1);
    EXPECT_EQ(VuxiSpriteAnimation::RepeatIndex(5, 0), 0);
    Image* img = image("Anim", nullptr, Vec2(0), Vec2(64, 64));
    auto* anim = img->gameObject().addComponent<VuxiSpriteAnimation>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Two pictures alternate, so frames 0 and 2 look the same and only FrameIndex() tells them
    // apart.
    for (int i = 0; i < 4; ++i)
        sprites.push_back(Sprite::load(rt_->assets(), i % 2 ? "UI/Coin" : "UI/StickKnob"));
    anim->SetFrames(sprites);
    anim->loop = false;
    // A negative rate plays backwards, which is why Play() begins at the last frame, 3, and the
    // run ends at 0.
    anim->framerate = -10;
    anim->Pause();
    anim->Play();
    EXPECT_EQ(anim->FrameIndex(), 3);
    // Three steps at ten a second need 0.3 s; the 1.5 s given here would show up any wrapping past
    // the end.
    frames(30, 0.05);
    EXPECT_EQ(anim->FrameIndex(), 0);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(img->sprite(), sprites[0]);

    anim->loop = true;
    anim->framerate = 20;
    anim->Play();
    // Each frame is just longer than the 0.05 s step, so five frames make five steps: 0, 1, 2, 3,
    // 0, 1.
    frames(5, 0.051);
    EXPECT_EQ(anim->FrameIndex(), 1);  // five steps round four frames
}

TEST_F(UIFxModelTest, RockerFollowsTheTouchPointsAndStaysInsideItsRadius) {
    using ruinfield::ui::UIServices;
    using ViredoVodededod::VirtualRockerCtrl;
    auto* input = ViredoVodededod::InputManager::Instance();
    ASSERT_NE(input, nullptr);
    // The touch events are raised directly, so neither the pointer input nor the event system
    // takes part.
    auto begin = [input](Vec2 p) { input->OnPlayerTouchBegin().Trigger(p); };
    auto move = [input](Vec2 p) { input->OnPlayerTouchMove().Trigger(p); };
    auto end = [input](Vec2 p) { input->OnPlayerTouchEnd().Trigger(p); };
    GameObject* layer = rect("UIGameRoot", nullptr, Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    // The function holds a pointer to this test's layer and is shared by the whole process, so it
    // is cleared at the end before the layer goes.
    UIServices::gameRoot = [layer] { return rectOf(layer); };
    VirtualRockerCtrl& ctrl = VirtualRockerCtrl::Instance();
    ctrl.Init();
    ASSERT_NE(ctrl.Rocker(), nullptr);
    EXPECT_FALSE(ctrl.Rocker()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ctrl.Rocker()->Radius(), 150);
    // Layout units times the pixel scale give screen pixels; the touch lands 300 units below the
    // middle, and the stick's base has to appear there.
    begin(Vec2(540, 960) * Screen::pixelScale() + Vec2(0, -300) * Screen::pixelScale());
    EXPECT_TRUE(ctrl.Rocker()->gameObject().activeSelf());
    EXPECT_NEAR(ctrl.Rocker()->_bottom->anchoredPosition().y, -300, 1e-3f);
    // Moves are given as an offset from the first touch. 90 and 120 give a length of exactly 150,
    // the radius.
    move(Vec2(90, 120));  // exactly on the rim: kept
    EXPECT_NEAR(ctrl.Rocker()->_center->anchoredPosition().x, 90, 1e-3f);
    // The length is 500, so the offset is scaled by 150 / 500 = 0.3 and lands on (90, 120): the
    // direction is kept and only the reach is cut.
    move(Vec2(300, 400));
    EXPECT_NEAR(ctrl.Rocker()->_center->anchoredPosition().x, 90, 1e-3f);
    EXPECT_NEAR(ctrl.Rocker()->_center->anchoredPosition().y, 120, 1e-3f);
    end(Vec2(0));
    EXPECT_FALSE(ctrl.Rocker()->gameObject().activeSelf());
    ctrl.Dispose();
    // Dispose() has to drop the stick and its listeners, since the controller is a single shared
    // instance and would otherwise still answer touches after this test.
    EXPECT_EQ(ctrl.Rocker(), nullptr);
    EXPECT_TRUE(input->OnPlayerTouchBegin().listeners().empty());
    EXPECT_TRUE(input->OnPlayerTouchEnd().listeners().empty());
    UIServices::gameRoot = nullptr;
}

}  // namespace uitest
