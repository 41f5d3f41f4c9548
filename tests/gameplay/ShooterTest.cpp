// The firing pattern of a held finger, and the shooter's teardown.
#include "StageFixture.h"

#include "foundation/ResourceManager.h"
#include "gameplay/stage/Bullet.h"
#include "gameplay/stage/Shooter.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gameplay_test
