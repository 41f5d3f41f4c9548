// The firing pattern of a held finger, and the shooter's teardown.
#include "StageFixture.h"

#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/scene/Template.h"
#include "foundation/ResourceManager.h"
#include "game/config/ConstantConfig.h"
#include "gameplay/stage/Bullet.h"
#include "gameplay/stage/PlayerInputManager.h"
#include "gameplay/stage/Shooter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

class ShooterTest : public ::testing::Test, public StageFixture {
protected:
    // Holds the first finger for `seconds` of game time and lifts it; the shots fired.
    int hold(Shooter& shooter, float seconds) {
        takeEvents();
        rt->input().pointerDown(0, {270, 480});
        frame();
        const int n = static_cast<int>(seconds * 30 + 0.5f);
        frames(n - 1);
        rt->input().pointerUp(0, {270, 480});
        frame();
        (void)shooter;
        return count(takeEvents(), 64);
    }
};

TEST_F(ShooterTest, HoldingFiresAtTheIntervalAndLiftingFiresOnlyWhenOneIsDue) {
    // The gun's interval at the first interval level; every hold below is timed in it.
    Shooter shooter;
    shooter.Init();
    const float cd = shooter.AttackCD();
    ASSERT_GT(cd, 0.1f);
    struct Case {
        float holdIntervals;
        float restIntervals;  // wait before the touch
        int shots;
    };
    const Case cases[] = {
        {0.2f, 2, 1},  // a tap fires once, at the release
        {0.2f, 0, 0},  // a second tap right after it: refused
        {3.5f, 2, 3},  // three timer shots, the release lies half an interval after the last
        {1.2f, 0, 1},  // one timer shot, a whole interval after the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdIntervals);
        frames(static_cast<int>(c.restIntervals * cd * 30));
        EXPECT_EQ(hold(shooter, c.holdIntervals * cd), c.shots) << "interval " << cd;
    }
    shooter.Dispose();
}

TEST_F(ShooterTest, DisposeEndsEveryBulletInFlightWithoutItsCallback) {
    Shooter shooter;
    shooter.Init();
    for (int i = 0; i < 3; ++i) {
        hold(shooter, 0.05f);
        frames(static_cast<int>(shooter.AttackCD() * 30) + 2);
    }
    ASSERT_EQ(shooter.AliveBullets().size(), 3u);  // flying toward the origin, far from everything
    std::vector<Bullet*> bullets;
    for (auto& b : shooter.AliveBullets()) bullets.push_back(b.get());
    shooter.Dispose();
    EXPECT_TRUE(shooter.AliveBullets().empty());
    for (Bullet* b : bullets) EXPECT_FALSE(b->Alive());
    const Pool* pool = ResourceManager::Instance()->FindPool(shooter.BulletPrefabPath());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ObjectsInUse(), 0);
    // No longer listening: a touch fires nothing.
    EXPECT_EQ(hold(shooter, 0.1f), 0);
}

TEST_F(ShooterTest, WithoutItsAttackRowTheGunStaysUnarmed) {
    const int kept = ConstantMgr::Config->normalAttackId;
    ConstantMgr::Config->normalAttackId = 987654;
    Shooter shooter;
    shooter.Init();
    ConstantMgr::Config->normalAttackId = kept;
    EXPECT_EQ(hold(shooter, 1.0f), 0);
    EXPECT_TRUE(shooter.AliveBullets().empty());
    shooter.Dispose();
}

TEST_F(ShooterTest, ATouchThatBeginsOnTheUiNeverFiresNorDoesASecondFinger) {
    engine::ui::registerCanvasComponents(rt->registry());
    const auto layout = nlohmann::json::parse(R"({"name": "Hud", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Button", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 0.25], "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]})");
    engine::TemplateBuilder builder(rt->assets(), rt->registry());
    ASSERT_NE(builder.instantiate(layout, "Hud"), nullptr);
    frame();
    engine::ui::CanvasRenderer::layoutAll(world());
    Shooter shooter;
    shooter.Init();
    frames(30);
    takeEvents();
    const float h = 960;  // without a window the screen is 540 x 960
    ASSERT_TRUE(PlayerInputManager::Instance()->PointerOverUI({270, h * 0.1f}));
    ASSERT_FALSE(PlayerInputManager::Instance()->PointerOverUI({270, h * 0.6f}));
    // Begun on the button, then slid up onto the scene and lifted there: nothing.
    rt->input().pointerDown(0, {270, h * 0.1f});
    frame();
    rt->input().pointerMove(0, {270, h * 0.6f});
    frames(40);
    rt->input().pointerUp(0, {270, h * 0.6f});
    frame();
    EXPECT_EQ(count(takeEvents(), 64), 0);
    // Begun on the scene: the release fires.
    frames(30);
    rt->input().pointerDown(0, {270, h * 0.6f});
    frame();
    rt->input().pointerUp(0, {270, h * 0.6f});
    frame();
    EXPECT_EQ(count(takeEvents(), 64), 1);
    // A second finger taps the button while the first holds the scene, and outlasts it: the
    // first one's release fires, the second one's lift, now the only touch, does not.
    frames(static_cast<int>(shooter.AttackCD() * 30) + 2);
    rt->input().pointerDown(0, {270, h * 0.6f});
    frame();
    rt->input().pointerDown(1, {270, h * 0.1f});
    frame();
    rt->input().pointerUp(0, {270, h * 0.6f});
    frame();
    EXPECT_EQ(count(takeEvents(), 64), 1);
    frames(static_cast<int>(shooter.AttackCD() * 30) + 2);
    rt->input().pointerMove(1, {270, h * 0.12f});
    frame();
    rt->input().pointerUp(1, {270, h * 0.12f});
    frame();
    EXPECT_EQ(count(takeEvents(), 64), 0);
    shooter.Dispose();
}

}  // namespace
}  // namespace gameplay_test
