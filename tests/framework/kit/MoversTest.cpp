/*
 * Steps the movers by hand against a bare transform and checks position, arrival and the numbers
 * worked out on the way. A mover is tied to the body by Init before its first MoveToTarget, and
 * that call returns true once the body stands on the target. No frames run, so the time step
 * passed in is the only clock. The last test needs no body: it checks that the listed kind names
 * and the factory agree.
 */
#include "framework/kit/movers/CurveMoveSettings.h"
#include "framework/kit/movers/LineMove.h"
#include "framework/kit/movers/ParabolaMove.h"

#include "../../foundation/Fixture.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ViredoVodededod;
using engine::Vec3;

namespace {
class Movers : public ::testing::Test, public foundation::test::Fixture {
protected:
    // The tests count on the body starting at the origin, so the expected distances equal the
    // target's coordinates.
    engine::Transform& body = world().create("body")->transform();
};
}  // namespace

TEST_F(Movers, AStraightFlightEndsOnTheTargetWhenItsTimeIsUp) {
    LineMove m;
    m.Init(&body);
    const Vec3 target{5, 0, 0};
    int calls = 0;
    bool arrived = false;
    // The cap of 100 calls ends the loop when arrival is never reported; the count check below
    // then fails instead of the test hanging.
    while (!arrived && calls < 100) {
        arrived = m.MoveToTarget(target, 0.1f);
        ++calls;
        // At 10 units a second a 0.1 s call adds one unit, so x is near 3 after three calls. The
        // arriving call is left to the exact comparison below.
        if (!arrived) {
            EXPECT_NEAR(body.position().x, 1.0f * calls, 1e-4f);
        }
    }
    EXPECT_EQ(calls, 5) << "10 units a second over 5 units: 0.5 s";
    EXPECT_EQ(body.position(), target);

    EXPECT_TRUE(m.MoveToTarget(target, 0.1f)) << "a target already reached arrives at once";
}

TEST_F(Movers, AMovingTargetDragsTheFlightAlong) {
    LineMove m;
    m.Init(&body);
    EXPECT_FALSE(m.MoveToTarget({10, 0, 0}, 0.1f));
    EXPECT_NEAR(body.position().x, 1, 1e-5f);
    // The target moved by 1 and the step is 1, so x goes from 1 to 1 + 1 + 1 = 3.
    EXPECT_FALSE(m.MoveToTarget({11, 0, 0}, 0.1f));
    EXPECT_NEAR(body.position().x, 3, 1e-5f) << "its own step plus the target's";
}

TEST_F(Movers, AnArcRisesAboveTheHigherEndAndLandsOnTheTarget) {
    ParabolaMove m;
    m.Init(&body);
    // A step of zero time plans the flight without advancing it, so its duration and starting
    // velocity can be read.
    EXPECT_FALSE(m.MoveToTarget({10, 0, 0}, 0.0f));
    // The numbers fit an apex 1 above the higher end and a gravity of 10: rise and fall each take
    // sqrt(2 * 1 / 10) = 0.447 s, and the upward speed is 10 * 0.447 = 4.47.
    EXPECT_NEAR(m.TotalMoveTime(), 2 * std::sqrt(0.2f), 1e-5f);
    EXPECT_NEAR(m.Velocity().y, std::sqrt(20.0f), 1e-4f);
    EXPECT_NEAR(m.Velocity().x, 10 / (2 * std::sqrt(0.2f)), 1e-3f);
    float top = 0;
    bool arrived = false;
    // A thousand steps of 1 ms cover 1 s, longer than the flight of about 0.894 s.
    for (int i = 0; i < 1000 && !arrived; ++i) {
        arrived = m.MoveToTarget({10, 0, 0}, 0.001f);
        top = std::max(top, body.position().y);
    }
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(top, 1.0f, 0.01f);
    EXPECT_EQ(body.position(), Vec3(10, 0, 0));

    body.setPosition(Vec3(0));
    ParabolaMove up;
    up.Init(&body);
    up.MoveToTarget({0, 3, 4}, 0);
    // The target is 3 up, so the apex is at 4: sqrt(2 * 4 / 10) = 0.894 s to rise and sqrt(2 * 1 /
    // 10) = 0.447 s to fall the last unit.
    EXPECT_NEAR(up.TotalMoveTime(), std::sqrt(0.8f) + std::sqrt(0.2f), 1e-5f);
}

TEST(CurveMoveSettings, ListsTheConcreteKinds) {
    const auto kinds = CurveMoveSettings::GetFilteredTypeList();
    EXPECT_EQ(kinds, (std::vector<std::string>{"LineMoveSetting", "ParabolaMoveSetting"}));
    for (const auto& k : kinds) EXPECT_EQ(CurveMoveSettings::Create(k)->TypeName(), k);
    // A name that is not in the list gives null rather than an object.
    EXPECT_EQ(CurveMoveSettings::Create("CurveMoveSettingBase"), nullptr);
}
