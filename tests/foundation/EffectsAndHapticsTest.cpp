/*
 * These tests check four helpers against the running engine: the playing length of a particle
 * effect, sprite and grey material loading, event lists looked up by name, and vibration requests.
 * Tests that need a world build their own Fixture, create objects in it and run a frame where
 * components have to start. Results are read back from engine state such as render batches or the
 * haptics request log. That log is shared by the whole process, so the vibration test clears it
 * before counting.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/ImageIO.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/FoundationComponents.h"
#include "foundation/PlayerTouch.h"
#include "foundation/ToolsUtil.h"
#include "foundation/Utils.h"
#include "foundation/VibrationCtrl.h"
#include "platform/Haptics.h"

#include "Fixture.h"

#include <gtest/gtest.h>

namespace {

// One particle system of a case. The cases fill these fields by position, so their order here is
// part of the table: {1, 10, 1, 2} is delay 1, rate 10, duration 1, lifetime 2, with the flags
// left at their defaults.
struct Effect {
    float delay = 0, rate = 10, duration = 2, lifetime = 3;
    bool looping = false, emission = true, active = true;
};

TEST(ParticleSystemLength, LongestOfTheCountedSystems) {
    struct Case {
        std::vector<Effect> effects;
        float expected;
    } cases[] = {
        {{}, 0},
        {{{0.5f, 10, 2, 3}}, 3.5f},                        // delay + the longer of duration and lifetime
        {{{0, 0, 5, 1}}, 1},                               // no rate: the lifetime alone
        {{{0, 10, 4, 1}, {1, 10, 1, 2}}, 4},               // the longest wins
        {{{0, 10, 4, 1}, {0, 10, 1, 1, true}}, -1},        // a looping one
        {{{0, 10, 4, 1}, {0, 10, 9, 9, true, false}}, 4},  // emission off: skipped
        {{{0, 10, 4, 1}, {0, 10, 9, 9, true, true, false}}, 4},  // on an inactive object: skipped
    };
    for (const Case& c : cases) {
        foundation::test::Fixture fx;
        engine::GameObject* root = fx.world().create("Fx");
        for (const Effect& e : c.effects) {
            // The systems sit on children, never on the root that is passed in, so the length has
            // to come from a walk down the hierarchy.
            engine::GameObject* o = fx.world().create("Part", &root->transform());
            auto* ps = o->addComponent<engine::ParticleSystem>();
            ps->startDelay = e.delay;
            ps->rateOverTime = e.rate;
            ps->duration = e.duration;
            // Both ends hold the same value, so a case has a single lifetime to reckon with.
            ps->startLifetime = {e.lifetime, e.lifetime};
            ps->looping = e.looping;
            ps->emissionEnabled = e.emission;
            o->setActive(e.active);
        }
        // In the fourth case the first system lasts 0 + max(4, 1) = 4 and the second 1 + max(1, 2)
        // = 3, so 4 is expected. A counted looping system has no end and turns the whole result
        // into -1.
        EXPECT_FLOAT_EQ(ToolsUtil::ParticleSystemLength(root->transform()), c.expected)
            << c.effects.size() << " effects";
    }
}

TEST(Utils, LoadSpriteReadsTheRuntimeSpritesFolder) {
    foundation::test::Fixture fx;
    // The sprite is found through the runtime's asset loaders, so they are registered before the
    // first load.
    engine::registerRenderAssetLoaders(fx.rt->assets());
    auto sprite = Utils::LoadSprite("dot");
    // A fatal check, because the next line dereferences the sprite.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size(), engine::Vec2(8, 4));
    EXPECT_EQ(Utils::LoadSprite("missing"), nullptr);
}

TEST(Utils, GreyMaterialIsCachedAndDrawsApart) {
    auto grey = Utils::uiGreyMat();
    ASSERT_NE(grey, nullptr);
    // Equal pointers show that the second call returns the same material and does not build
    // another.
    EXPECT_EQ(grey, Utils::uiGreyMat());
    EXPECT_EQ(grey->shaderName, "UI/UIGrey");
    // An unknown shader name yields null, not a material with a fallback shader.
    EXPECT_EQ(engine::ui::UiMaterial::create("UI/NoSuchShader"), nullptr);

    foundation::test::Fixture fx;
    engine::GameObject* canvasObject =
        fx.world().create("Canvas", nullptr, std::make_unique<engine::ui::RectTransform>());
    auto* canvas = canvasObject->addComponent<engine::ui::Canvas>();
    auto image = [&](const char* name, engine::Vec2 pos) {
        engine::GameObject* o = fx.world().create(name, &canvasObject->transform(),
                                                  std::make_unique<engine::ui::RectTransform>());
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(&o->transform());
        // Images 100 wide at x = 0, 200 and 400 do not overlap, so the batches below are split by
        // drawing order and material alone.
        rt->setSizeDelta({100, 100});
        rt->setAnchoredPosition(pos);
        return o->addComponent<engine::ui::Image>();
    };
    image("Plain", {0, 0});
    image("Grey", {200, 0})->setMaterial(grey);
    image("Plain2", {400, 0});
    engine::ui::CanvasRenderer renderer;
    // Layout runs before the build, so that the renderer works from placed rectangles.
    engine::ui::CanvasRenderer::layoutAll(fx.world());
    renderer.build(*canvas);
    // The two plain images could share a batch but are not joined across the grey one, which gives
    // 3 and not 2. The check is fatal because the batches are indexed next.
    ASSERT_EQ(renderer.batches().size(), 3u);  // the grey one splits the plain ones
    EXPECT_FALSE(renderer.batches()[0].grey);
    EXPECT_TRUE(renderer.batches()[1].grey);
    EXPECT_FALSE(renderer.batches()[2].grey);
}

TEST(Utils, EventListsByNameAndRemovalOfTheirHandlers) {
    foundation::test::Fixture fx;
    Foundation::RegisterComponents(fx.rt->registry());
    auto* touch = fx.world().create("Touch")->addComponent<ViredoVodededod::PlayerTouch>();
    fx.frame();  // started: each list holds the reader's own handler

    auto began = Utils::GetObjectEventList(*touch, "onTouchBegan");
    ASSERT_TRUE(began.has_value());
    ASSERT_EQ(began->size(), 1u);
    // The pointer form of any_cast gives null on a type mismatch, so this checks the stored
    // handler type without throwing.
    EXPECT_TRUE(std::any_cast<Foundation::TouchEventHandler>(&began->front()));
    EXPECT_FALSE(Utils::GetObjectEventList(*touch, "onNothing").has_value());

    touch->onTouchMoved.push_back(Foundation::TouchEventHandler([](engine::Vec3) {}));
    // The list now holds the reader's own handler and the one just added; removal by name drops
    // both and leaves the other two lists alone.
    Utils::RemoveEvent<Foundation::BaseTouch>(*touch, "onTouchMoved");
    EXPECT_TRUE(touch->onTouchMoved.empty());
    EXPECT_FALSE(Utils::GetObjectEventList(*touch, "onTouchMoved").has_value());  // holds none
    EXPECT_EQ(touch->onTouchBegan.size(), 1u);
    EXPECT_EQ(touch->onTouchEnded.size(), 1u);
}

TEST(VibrationCtrl, RecordsEveryRequestAndMapsStrengths) {
    foundation::test::Fixture fx;
    Haptics::clearRequests();
    Foundation::VibrationCtrl* v = Foundation::VibrationCtrl::Instance();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Haptics::prepared());

    v->TriggerVibrate(100, 5);
    v->TriggerVibrate();
    auto r = Haptics::requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, HapticKind::Timed);
    EXPECT_EQ(r[0].milliseconds, 100);
    EXPECT_EQ(r[0].amplitude, 5);
    EXPECT_EQ(r[1].kind, HapticKind::Default);

    using S = Foundation::Shockproofness;
    const std::pair<S, HapticKind> table[] = {
        {S::None, HapticKind::Device},
        {S::LightImpact, HapticKind::LightImpact},
        {S::MediumImpact, HapticKind::MediumImpact},
        {S::HeavyImpact, HapticKind::HeavyImpact},
        {S::Success, HapticKind::Success},
        {S::Warning, HapticKind::Warning},
        {S::Failure, HapticKind::Failure},
        {S::Default, HapticKind::Device},
    };
    for (const auto& [strength, kind] : table) {
        // Cleared on each pass, so exactly one request per strength can be expected.
        Haptics::clearRequests();
        v->VibrationStrength(strength);
        r = Haptics::requests();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kind, kind) << static_cast<int>(strength);
    }

    // The check follows one more frame, so the released instance has a frame in which to let go of
    // the haptics.
    Foundation::VibrationCtrl::ReleaseInstance();
    fx.frame();
    EXPECT_FALSE(Haptics::prepared());
}

}  // namespace
