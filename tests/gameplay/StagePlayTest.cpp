// The three city stages, played headless: the rig flies in, a shot from the gun breaks the
// landmark, the share reaches the stage controller, and the win brings everything down.
#include "StageFixture.h"

#include "engine/anim/TimelinePlayer.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ResourceManager.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/StageMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/Building.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/Explosive.h"
#include "gameplay/stage/Shooter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

// Callers take the first element with at(0), which throws when the scene has none, so the test
// fails there instead of reading past the end.
template <class T>
std::vector<T*> all(engine::World& world) {
    return world.findObjectsOfType<T>(true);
}

class StagePlayTest : public ::testing::Test, public StageFixture {};

// The scenes are loaded one after another into the same runtime. A failed ASSERT ends the whole
// test, so the stages after it go unchecked; the trace names the scene that failed.
TEST_F(StagePlayTest, EveryCityStageHasItsRigLandmarkAndBarrels) {
    int cities = 0;
    for (const StageConfig& stage : StageMgr::Instance().StageList()) {
        if (stage.stageType != StageType::Normal) continue;
        ++cities;
        const std::string scene = "Scenes/" + stage.sceneName;
        SCOPED_TRACE(scene);
        ASSERT_TRUE(loadScene(scene));
        EXPECT_TRUE(rt->assets().takeMissing().empty());
        auto rigs = all<CameraFunc>(world());
        auto buildings = all<Building>(world());
        auto bodies = all<engine::FracturedBody>(world());
        ASSERT_EQ(rigs.size(), 1u);
        ASSERT_EQ(buildings.size(), 1u);
        ASSERT_EQ(bodies.size(), 1u);
        const auto fragments = bodies[0]->fragments().size();
        EXPECT_GE(fragments, 800u);
        EXPECT_LE(fragments, 4000u);
        EXPECT_GE(all<Explosive>(world()).size(), 2u);
        ASSERT_NE(rigs[0]->ShootPos(), nullptr);
        ASSERT_NE(rigs[0]->GunTrans(), nullptr);

        int ended = 0;
        // The limit of 7 seconds is 210 frames, as runUntil counts 30 to a second. A counter is
        // used instead of a flag so that a continuation called twice in the last frame would show.
        rigs[0]->PlayMoveAnim(engine::Action<>([&ended] { ++ended; }));
        EXPECT_TRUE(runUntil([&] { return ended > 0; }, 7));
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(rigs[0]->Director()->isPaused());
        // The gun has slid into the lower half of the view, and the muzzle lies in front of it.
        const engine::Vec2 gun = screenOf(rigs[0]->GunTrans()->position());
        // Builds (width, height) from the z and w of the rect: 540 by 960 gives (540, 0) + (0,
        // 960). Screen y counts upward from the bottom, so the lower half is y below height / 2.
        const engine::Vec2 size = engine::Camera::main()->pixelRect().z * engine::Vec2(1, 0) +
                                  engine::Vec2(0, engine::Camera::main()->pixelRect().w);
        EXPECT_GT(gun.x, 0);
        EXPECT_LT(gun.x, size.x);
        EXPECT_GT(gun.y, 0);
        EXPECT_LT(gun.y, size.y / 2);
        // The landmark stands in view from its foot to its top once the flight ends.
        float top = 0;
        // The highest upper bound among the planned fragments is the landmark's height over its
        // own origin. It is added to the foot's world position below, which holds as long as the
        // body is neither scaled nor tilted.
        for (const auto& f : bodies[0]->plan()->fragments()) top = std::max(top, f.boundsMax.y);
        const engine::Vec3 foot = bodies[0]->transform().position();
        for (const engine::Vec2 p : {screenOf(foot), screenOf(foot + engine::Vec3(0, top, 0))}) {
            EXPECT_GT(p.x, 0);
            EXPECT_LT(p.x, size.x);
            EXPECT_GT(p.y, 0);
            EXPECT_LT(p.y, size.y);
        }
    }
    // Without this count the test would also pass on an empty stage list, where the loop checks
    // nothing.
    EXPECT_EQ(cities, 16);
}

TEST_F(StagePlayTest, AShotBreaksTheTowerAndTheWinBringsItDown) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Paris"));
    CameraFunc* rig = all<CameraFunc>(world()).at(0);
    engine::FracturedBody* body = all<engine::FracturedBody>(world()).at(0);
    bool started = false;
    rig->PlayMoveAnim(engine::Action<>([&started] { started = true; }));
    ASSERT_TRUE(runUntil([&] { return started; }, 7));
    // The fixture answers ShootPos() and GunPos() from these fields, so they must be copied from
    // the rig once it has arrived; otherwise they would stay at the default (0, 12, -40).
    shootPos = rig->ShootPos()->position();
    gunPos = rig->GunTrans()->position();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    Shooter shooter;
    shooter.Init();
    // Throws away the start event and whatever came before it, so that the counts after the tap
    // cover the shot alone.
    takeEvents();
    // Nothing has moved yet: the checks report nothing, and the plot turns.
    Building* building = all<Building>(world()).at(0);
    // 45 frames are 1.5 seconds, the same time in which a report is expected after the hit. The
    // silence here therefore means that nothing broke, not that the wait was too short.
    frames(45);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(building->Rotating());
    EXPECT_EQ(building->TotalFragment(), static_cast<int>(body->fragments().size()));

    // A tap on the tower: one shot at the release.
    engine::Vec2 aim{0};
    // Climbs the tower's axis from y = 4 in steps of 1, projects each point to the screen and
    // casts a ray back through it. The first point whose ray meets a fragment becomes the aim; (0,
    // 0) stands for none yet and keeps the loop going.
    for (float y = 4; y < 30 && aim == engine::Vec2(0); y += 1) {
        engine::RaycastHit hit;
        const engine::Ray ray = engine::Camera::main()->screenPointToRay(screenOf({0, y, 0}));
        if (engine::Physics::instance()->raycast(ray, hit) && engine::Fragment::of(hit.collider))
            aim = screenOf({0, y, 0});
    }
    ASSERT_NE(aim, engine::Vec2(0));
    // The press is held for two frames, and the frame after the release lets the shooter see it;
    // only then is the one bullet expected.
    rt->input().pointerDown(0, aim);
    frames(2);
    rt->input().pointerUp(0, aim);
    frame();
    ASSERT_EQ(shooter.AliveBullets().size(), 1u);
    const engine::Vec3 gunForward = rig->GunTrans()->forward();
    // For a unit vector, z above 0.8 means within about 37 degrees of the +z axis.
    EXPECT_GT(gunForward.z, 0.8f);  // the gun turned toward the shot
    ASSERT_TRUE(runUntil([&] { return shooter.AliveBullets().empty(); }, 3));
    auto events = takeEvents();
    EXPECT_EQ(count(events, 64), 1);  // shot
    EXPECT_EQ(count(events, 10), 1);
    EXPECT_EQ(count(events, 65), 1);  // on the building
    EXPECT_GT(engine::CameraShakeListener::activeImpulses(), 0);
    EXPECT_GT(body->countInState(engine::FragmentState::Dynamic), 0);
    ASSERT_TRUE(runUntil([&] { return !reported.empty(); }, 1.5f));
    EXPECT_GT(reported.back(), 0.0f);
    EXPECT_LT(reported.back(), 1.0f);

    // The win: the timeline goes on, the building collapses, and the close-up ends.
    inGaming = false;
    shooter.Dispose();
    frame();
    EXPECT_FALSE(building->Rotating());  // the turn ends with the stage, the checks go on
    EXPECT_TRUE(building->Checking());
    rig->PlayFocusAnim();
    // This take reaches back to the one after the hit, so event 35 must have come exactly once in
    // all that time.
    events = takeEvents();
    EXPECT_EQ(count(events, 35), 1);
    EXPECT_TRUE(rig->Director()->isPlaying());
    ASSERT_TRUE(runUntil([&] { return !reported.empty() && reported.back() == 1.0f; }, 2));
    // Each try empties the event list, so this asks for exactly one event 24 within a single take.
    // One raised during the wait above is still found, on the first try; afterwards these events
    // are gone.
    ASSERT_TRUE(runUntil([&] { return count(takeEvents(), 24) == 1; }, 6));
    // Strictly greater: a share that has not changed must not be reported again, so 0.4 followed
    // by 0.4 would fail.
    for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_GT(reported[i], reported[i - 1]);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_End));
    // After the end event two more seconds must bring no further report.
    const std::size_t reports = reported.size();
    frames(60);
    EXPECT_EQ(reported.size(), reports);
}

TEST_F(StagePlayTest, ABarrelGoesOffOnceAndItsEffectGoesBackToThePool) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    Explosive* barrel = all<Explosive>(world()).at(0);
    engine::FracturedBody* body = all<engine::FracturedBody>(world()).at(0);
    barrel->Hit();
    EXPECT_FALSE(barrel->gameObject().activeSelf());
    const Pool* fx = ResourceManager::Instance()->FindPool("Prefabs/Effect/Fx_ExplosiveHit");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->ObjectsInUse(), 1);
    // A second hit on the barrel, now inactive, must not take another effect from the pool.
    barrel->Hit();
    EXPECT_EQ(fx->ObjectsInUse(), 1);
    frames(30);
    EXPECT_GT(body->countInState(engine::FragmentState::Dynamic), 0);  // the barrels stand by the tower
    frames(90);                                                        // its stay time is real time
    EXPECT_EQ(fx->ObjectsInUse(), 0);
}

TEST_F(StagePlayTest, FromTheSecondStageOnTheFlightSkipsItsFirstTwoSeconds) {
    PlayerMgr::Instance().OnPassStage();
    ASSERT_EQ(PlayerMgr::Instance().CurrentStageNum(), 2);
    ASSERT_TRUE(loadScene("Scenes/Stage_London"));
    CameraFunc* rig = all<CameraFunc>(world()).at(0);
    rig->PlayMoveAnim({});
    frame();
    // One frame is about 0.03 seconds, so a flight that starts at 2 stands near 2.03 here, while
    // one played from its beginning would stand near 0.03.
    EXPECT_GE(rig->Director()->time(), 2.0f);
    EXPECT_LT(rig->Director()->time(), 2.2f);
    // Without a continuation the end of the flight only pauses.
    ASSERT_TRUE(runUntil([&] { return rig->Director()->isPaused(); }, 5));
}

TEST_F(StagePlayTest, AFirstPlayerWinsParisWithinTheFuelOfTheFirstOilLevel) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Paris"));
    CameraFunc* rig = all<CameraFunc>(world()).at(0);
    engine::FracturedBody* body = all<engine::FracturedBody>(world()).at(0);
    bool started = false;
    rig->PlayMoveAnim(engine::Action<>([&started] { started = true; }));
    ASSERT_TRUE(runUntil([&] { return started; }, 7));
    shootPos = rig->ShootPos()->position();
    gunPos = rig->GunTrans()->position();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    Shooter shooter;
    shooter.Init();
    // Every interval a tap on the lowest standing fragment in view, for the 20 seconds of fuel
    // that the first oil level gives.
    const int shots = static_cast<int>(20 / shooter.AttackCD());
    // Each round lasts one attack interval: with 0.5 seconds there are 40 shots, each of 1 + 14 =
    // 15 frames, which makes 600 frames or 20 seconds.
    for (int shot = 0; shot < shots; ++shot) {
        engine::Vec2 aim{0};
        // Goes row by row from the bottom, and in each row from x = -6 to 6, so the first match is
        // the lowest. Both loops stop as soon as aim is set. If nothing stands in view, aim stays
        // (0, 0) and the tap goes there.
        for (float y = 1; y < 40 && aim == engine::Vec2(0); y += 0.5f)
            for (float x = -6; x <= 6 && aim == engine::Vec2(0); x += 1.5f) {
                engine::RaycastHit hit;
                const engine::Vec2 p = screenOf({x, y, 0});
                // The ray reports what it meets first, so a loose piece in front of a standing one
                // rules that point out.
                const bool standing =
                    engine::Physics::instance()->raycast(engine::Camera::main()->screenPointToRay(p), hit) &&
                    engine::Fragment::of(hit.collider) &&
                    engine::Fragment::of(hit.collider)->state() != engine::FragmentState::Dynamic;
                if (standing) aim = p;
            }
        rt->input().pointerDown(0, aim);
        frame();
        rt->input().pointerUp(0, aim);
        frames(static_cast<int>(shooter.AttackCD() * 30) - 1);
    }
    // Gives the last bullet time to land and the share time to be reported before the result is
    // read.
    frames(20);
    const float target = PlayerMgr::Instance().CurrentSceneConfig()->targetPercent;
    ASSERT_FALSE(reported.empty());
    EXPECT_GE(reported.back(), target);
    // More than half of the fragments must be loose, whatever share was reported; the halving
    // drops a remainder, so 801 fragments need at least 401.
    EXPECT_GT(body->countInState(engine::FragmentState::Dynamic),
              static_cast<int>(body->fragments().size()) / 2);
    shooter.Dispose();
}

}  // namespace
}  // namespace gameplay_test
