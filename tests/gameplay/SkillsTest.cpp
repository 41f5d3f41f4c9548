// Skills fired through the trigger: which types exist, and the nuclear strike, the meteorite
// and the pendulum ball in a real stage; a meteorite or bomb that lands on a reward crate.
#include "StageFixture.h"

#include "engine/core/Time.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/scene/GameObject.h"
#include "foundation/ResourceManager.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/DensityBombingSkill.h"
#include "gameplay/skills/MeteoriteSkill.h"
#include "gameplay/skills/NuclearSkill.h"
#include "gameplay/skills/PendulumBobSkill.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/RewardItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

class SkillsTest : public ::testing::Test, public StageFixture {
protected:
    int inUse(const char* path) {
        const Pool* p = ResourceManager::Instance()->FindPool(path);
        return p ? p->ObjectsInUse() : 0;
    }
};

TEST_F(SkillsTest, OnlyTheBuiltSkillsAreMadeAndLockedOnesWaitForTheirUnlock) {
    SkillTrigger& trigger = SkillTrigger::Instance();
    EXPECT_EQ(trigger.GetSkill(SkillType::Skill_4), nullptr);
    EXPECT_EQ(trigger.GetSkill(SkillType::Skill_5), nullptr);
    EXPECT_EQ(trigger.CachedCount(), 0u);
    ASSERT_FALSE(PlayerMgr::Instance().IsSkillUnlock(SkillType::PendulumBob));
    EXPECT_EQ(trigger.GetSkill(SkillType::PendulumBob), nullptr);  // its row needs an unlock
    SkillBase* nuclear = trigger.GetSkill(SkillType::Nuclear);     // its row does not
    ASSERT_NE(nuclear, nullptr);
    EXPECT_EQ(nuclear->Type, SkillType::Nuclear);
    EXPECT_EQ(trigger.GetSkill(SkillType::Nuclear), nuclear);
    PlayerMgr::Instance().UnlockSkill(SkillType::PendulumBob);
    EXPECT_NE(trigger.GetSkill(SkillType::PendulumBob), nullptr);
    EXPECT_EQ(trigger.CachedCount(), 2u);
    trigger.Dispose();  // nothing running: nothing happens
    EXPECT_EQ(trigger.CachedCount(), 2u);
}

TEST_F(SkillsTest, TheNuclearBombFallsThroughTheTowerAndGoesOffOnTheGround) {
    ASSERT_TRUE(loadScene("Scenes/Stage_London"));
    auto* body = world().findObjectOfType<engine::FracturedBody>();
    ASSERT_NE(body, nullptr);
    inGaming = false;  // its release does not ask whether the stage runs
    SkillTrigger::Instance().TriggerSkill(SkillType::Nuclear);
    auto* skill = static_cast<NuclearSkill*>(SkillTrigger::Instance().GetSkill(SkillType::Nuclear));
    Nuclear* bomb = skill->Current();
    ASSERT_NE(bomb, nullptr);
    float lowest = bomb->transform().position().y;
    while (bomb->Alive() && lowest > 1) {
        frame();
        lowest = std::min(lowest, bomb->transform().position().y);
        // It passes through the tower without a blast.
        if (lowest > 3) {
            ASSERT_EQ(body->countInState(engine::FragmentState::Dynamic), 0);
        }
        ASSERT_LT(engine::Time::time(), 10.0f);
    }
    frame();
    EXPECT_FALSE(bomb->Alive());
    EXPECT_EQ(skill->Current(), nullptr);
    EXPECT_EQ(inUse(FxPrefabPath::fx_nuclearHit), 1);
    frames(20);
    EXPECT_GT(body->countInState(engine::FragmentState::Dynamic), 300);
}

// Two strikes in the air at once (the fuel-out offer's and the button's): the teardown ends both,
// also once the first has landed, so none goes off in the next scene.
TEST_F(SkillsTest, TeardownEndsEveryNuclearBombStillFalling) {
    ASSERT_TRUE(loadScene("Scenes/Stage_London"));
    auto* skill = static_cast<NuclearSkill*>(SkillTrigger::Instance().GetSkill(SkillType::Nuclear));
    ASSERT_NE(skill, nullptr);
    for (const bool firstLands : {false, true}) {
        SCOPED_TRACE(firstLands ? "the first has landed" : "both falling");
        skill->Trigger();
        Nuclear* first = skill->Current();
        ASSERT_NE(first, nullptr);
        frames(firstLands ? 20 : 2);
        skill->Trigger();
        Nuclear* second = skill->Current();
        ASSERT_NE(second, first);
        if (firstLands) {
            ASSERT_TRUE(runUntil([&] { return !first->Alive(); }, 10));
        }
        ASSERT_TRUE(second->Alive());
        EXPECT_EQ(skill->Current(), second);
        SkillTrigger::Instance().Dispose();
        EXPECT_FALSE(first->Alive());
        EXPECT_FALSE(second->Alive());
        EXPECT_EQ(inUse(PrefabName::nuclear), 0);
    }
}

TEST_F(SkillsTest, TeardownEndsAFallingMeteoriteWithoutCallingTheSkillBack) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Paris"));
    PlayerMgr::Instance().UnlockSkill(SkillType::Meteorite);
    SkillTrigger::Instance().TriggerSkill(SkillType::Meteorite);
    auto* skill = static_cast<MeteoriteSkill*>(SkillTrigger::Instance().GetSkill(SkillType::Meteorite));
    Meteorite* rock = skill->Current();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(skill->StopTimerRunning());
    frames(5);
    ASSERT_TRUE(rock->Alive());
    SkillTrigger::Instance().Dispose();
    EXPECT_FALSE(rock->Alive());
    EXPECT_EQ(skill->Current(), nullptr);
    EXPECT_FALSE(skill->StopTimerRunning());
    EXPECT_EQ(inUse(PrefabName::meteorite), 0);
    // A second one strikes: a blast where it lands.
    SkillTrigger::Instance().TriggerSkill(SkillType::Meteorite);
    rock = skill->Current();
    ASSERT_TRUE(runUntil([&] { return !rock->Alive(); }, 5));
    EXPECT_EQ(inUse(PrefabName::meteorite), 0);
    EXPECT_EQ(inUse(FxPrefabPath::fx_normalBulletHit), 1);
}

TEST_F(SkillsTest, ThePendulumSwingsOnceFromItsStartAngleToSixtyDegrees) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    PlayerMgr::Instance().UnlockSkill(SkillType::PendulumBob);
    inGaming = false;
    SkillTrigger::Instance().TriggerSkill(SkillType::PendulumBob);
    auto* skill = static_cast<PendulumBobSkill*>(SkillTrigger::Instance().GetSkill(SkillType::PendulumBob));
    EXPECT_EQ(skill->Current(), nullptr);  // only while the stage runs
    inGaming = true;
    SkillTrigger::Instance().TriggerSkill(SkillType::PendulumBob);
    PendulumBob* bob = skill->Current();
    ASSERT_NE(bob, nullptr);
    const float startAngle = bob->ChildTrans()->localEulerAngles().z;
    EXPECT_NEAR(startAngle > 180 ? startAngle - 360 : startAngle, -60, 0.01);
    const float start = engine::Time::time();
    ASSERT_TRUE(runUntil([&] { return !bob->Alive(); }, 3));
    // (60 + 60) degrees at the attack row's 90 a second.
    EXPECT_NEAR(engine::Time::time() - start, 120.0f / bob->Speed(), 0.1f);
    EXPECT_EQ(skill->Current(), nullptr);
    EXPECT_TRUE(bob->HasHit());
    EXPECT_GT(world().findObjectOfType<engine::FracturedBody>()->countInState(engine::FragmentState::Dynamic),
              0);
}

// A crate removes the projectile that touches it; when the projectile's own strike on that
// crate has ended it in the same step, there is nothing left to remove: one strike, one effect.
TEST_F(SkillsTest, AMeteoriteOrBombLandingOnACrateStrikesOnce) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    const engine::Vec3 spot{-30, 0, -25};  // open ground beside the plot
    RewardItemConfig sturdy;
    sturdy.health = 100;
    AttackData data;
    data.speed = 20;
    data.attackRadius = 2;
    const struct {
        const char* what;
        bool meteorite;
        const char* effect;
    } cases[] = {
        {"meteorite", true, FxPrefabPath::fx_normalBulletHit},
        {"bomb", false, "Prefabs/Effect/Fx_densityBombingHit"},
    };
    engine::Trackable receiver;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* crateGo =
            ModelCreater::CreateObject(std::string(PrefabPath::rewardItemPath) + "CrateWood", nullptr);
        ASSERT_NE(crateGo, nullptr);
        crateGo->transform().setPosition(spot);
        auto* crate = crateGo->getComponent<RewardItem>();
        ASSERT_NE(crate, nullptr);
        crate->Init(sturdy);
        frame();
        int told = 0;
        const engine::Vec3 above = spot + engine::Vec3(0, 8, 0);
        std::function<bool()> alive;
        if (c.meteorite) {
            auto* rock = ModelCreater::CreateModel<Meteorite>(PrefabName::meteorite);
            ASSERT_NE(rock, nullptr);
            rock->transform().setPosition(above);
            rock->Init({0, -1, 0}, data, engine::Action<Meteorite*>(receiver, [&](Meteorite*) { ++told; }));
            alive = [rock] { return rock->Alive(); };
        } else {
            auto* bomb = ModelCreater::CreateModel<DensityBombingBullet>(PrefabName::densityBombingBullet);
            ASSERT_NE(bomb, nullptr);
            bomb->transform().setPosition(above);
            bomb->Init(
                data, spot,
                engine::Action<DensityBombingBullet*>(receiver, [&](DensityBombingBullet*) { ++told; }));
            alive = [bomb] { return bomb->Alive(); };
        }
        ASSERT_TRUE(runUntil([&] { return !alive(); }, 5));
        frame();
        EXPECT_EQ(told, 1);
        EXPECT_LT(crate->CurrentHealth(), sturdy.health);  // it was the crate that was struck
        EXPECT_EQ(inUse(c.effect), 1);
        ModelCreater::DestroyModel(crateGo);
    }
}

}  // namespace
}  // namespace gameplay_test
