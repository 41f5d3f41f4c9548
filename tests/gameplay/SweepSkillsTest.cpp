// The tornado, the UFO, the lightning storm and the carpet bombing in a real stage: what each
// release runs, what breaks, and that stopping and teardown leave nothing flying.
#include "StageFixture.h"

#include "engine/core/Time.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "foundation/ResourceManager.h"
#include "foundation/UpdateManager.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/DensityBombingSkill.h"
#include "gameplay/skills/LightningStormSkill.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/skills/TornadoSkill.h"
#include "gameplay/skills/UFOSkill.h"
#include "gameplay/stage/ModelCreater.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

class SweepSkillsTest : public ::testing::Test, public StageFixture {
protected:
    int inUse(const char* path) {
        const Pool* p = ResourceManager::Instance()->FindPool(path);
        return p ? p->ObjectsInUse() : 0;
    }
    template <class T>
    T* fire(SkillType type) {
        PlayerMgr::Instance().UnlockSkill(type);
        SkillTrigger::Instance().TriggerSkill(type);
        return static_cast<T*>(SkillTrigger::Instance().GetSkill(type));
    }
    int loose() {
        return world().findObjectOfType<engine::FracturedBody>()->countInState(
            engine::FragmentState::Dynamic);
    }
};

TEST_F(SweepSkillsTest, TwoTornadoesCircleAndTheFirstStopEndsBoth) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    inGaming = false;
    auto* skill = fire<TornadoSkill>(SkillType::Tornado);
    EXPECT_TRUE(skill->AliveTornadoes().empty());  // only while the stage runs
    inGaming = true;
    const float released = engine::Time::time();
    SkillTrigger::Instance().TriggerSkill(SkillType::Tornado);
    frames(15);
    SkillTrigger::Instance().TriggerSkill(SkillType::Tornado);
    ASSERT_EQ(skill->AliveTornadoes().size(), 2u);
    Tornado* first = skill->AliveTornadoes()[0].get();
    const engine::Vec3 start = first->transform().position();
    const float radius = PlayerMgr::Instance().CurrentSceneConfig()->targetRadius;
    EXPECT_NEAR(glm::length(engine::Vec3(start.x, 0, start.z)), radius, 0.01);
    EXPECT_LE(start.z, 0.01f);  // on the near side
    EXPECT_GT(first->Height(), 0);
    frames(30);
    EXPECT_GT(loose(), 0);
    // The first release's stop timer ends both, a little before the second one's would.
    ASSERT_TRUE(runUntil([&] { return skill->AliveTornadoes().empty(); }, skill->StayTime() + 1));
    EXPECT_NEAR(engine::Time::time() - released, skill->StayTime(), 0.1f);
    EXPECT_EQ(inUse(PrefabName::tornado), 0);
}

TEST_F(SweepSkillsTest, ASecondUFOEndsTheFirstAndTeardownTheLast) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* skill = fire<UFOSkill>(SkillType::UFO);
    UFO* first = skill->Current();
    ASSERT_NE(first, nullptr);
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    EXPECT_NEAR(first->transform().position().y, scene->UFOHeight, 1e-3);
    frames(20);
    // It wanders over the target disc at its height.
    const engine::Vec3 target = first->CurrentTarget();
    EXPECT_NEAR(target.y, scene->UFOHeight, 1e-3);
    EXPECT_LE(glm::length(engine::Vec3(target.x, 0, target.z)), scene->targetRadius + 1e-3);
    SkillTrigger::Instance().TriggerSkill(SkillType::UFO);
    EXPECT_EQ(inUse(PrefabName::ufo), 1);  // the first went back to the pool: one flies
    ASSERT_TRUE(skill->Current() && skill->Current()->Alive());
    frames(30);
    EXPECT_GT(loose(), 0);
    SkillTrigger::Instance().Dispose();
    EXPECT_EQ(skill->Current(), nullptr);
    EXPECT_EQ(inUse(PrefabName::ufo), 0);
}

TEST_F(SweepSkillsTest, AStandingFragmentThatTouchesTheUFOVanishesAndCountsAsBroken) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* body = world().findObjectOfType<engine::FracturedBody>();
    auto* skill = fire<UFOSkill>(SkillType::UFO);
    UFO* ufo = skill->Current();
    ASSERT_NE(ufo, nullptr);
    // Set it down on a standing fragment of the roof.
    engine::Fragment* roof = nullptr;
    for (engine::Fragment* f : body->fragments())
        if (f->standing() && (!roof || f->position().y > roof->position().y)) roof = f;
    ASSERT_NE(roof, nullptr);
    ufo->transform().setPosition(roof->position());
    frames(2);
    EXPECT_FALSE(roof->gameObject().activeSelf());
    EXPECT_EQ(roof->state(), engine::FragmentState::Dynamic);
    SkillTrigger::Instance().Dispose();
}

// Whatever of the building the beam takes vanishes, also a piece that is no fragment.
TEST_F(SweepSkillsTest, ABuildingColliderWithoutAFragmentVanishesUnderTheUFO) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* skill = fire<UFOSkill>(SkillType::UFO);
    UFO* ufo = skill->Current();
    ASSERT_NE(ufo, nullptr);
    engine::GameObject* piece = world().create("Piece");
    piece->setLayer(engine::Layers::nameToLayer("Building"));
    piece->transform().setPosition(ufo->transform().position());
    piece->addComponent<engine::BoxCollider>();
    frames(2);
    EXPECT_FALSE(piece->activeSelf());
    SkillTrigger::Instance().Dispose();
}

TEST_F(SweepSkillsTest, BoltsBlastHalfASecondAfterTheyStrikeAndTheStormStopsSpawning) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* skill = fire<LightningStormSkill>(SkillType::LightningStorm);
    ASSERT_EQ(skill->AliveLightning().size(), 0u);
    frame();
    ASSERT_EQ(skill->AliveLightning().size(), 1u);  // the first bolt comes on the first frame
    Lightning* bolt = skill->AliveLightning()[0].get();
    const float struck = engine::Time::time();
    ASSERT_TRUE(runUntil([&] { return !bolt->Alive(); }, 1));
    EXPECT_NEAR(engine::Time::time() - struck, 0.5f, 0.05f);
    frames(5);
    EXPECT_GT(loose(), 0);
    skill->Stop();
    EXPECT_FALSE(skill->Spawning());
    const std::size_t live = skill->AliveLightning().size();
    frames(20);  // the bolts already there finish, and no new one comes
    EXPECT_LE(skill->AliveLightning().size(), live);
    EXPECT_TRUE(skill->AliveLightning().empty());
    SkillTrigger::Instance().TriggerSkill(SkillType::LightningStorm);
    frame();
    EXPECT_EQ(skill->AliveLightning().size(), 1u);
    SkillTrigger::Instance().Dispose();
    EXPECT_EQ(inUse(PrefabName::lightning), 0);
}

TEST_F(SweepSkillsTest, FourVolleysOfFourAndNoneOnceTheStageHasStopped) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* skill = fire<DensityBombingSkill>(SkillType::DensityBombing);
    EXPECT_EQ(skill->AliveBullets().size(), 4u);
    EXPECT_EQ(skill->RestCount(), 12);
    frames(16);  // a little past the second volley
    EXPECT_EQ(skill->RestCount(), 8);
    inGaming = false;
    frames(40);
    EXPECT_EQ(skill->RestCount(), 8);  // the volleys left fired nothing
    inGaming = true;
    SkillTrigger::Instance().TriggerSkill(SkillType::DensityBombing);
    ASSERT_FALSE(skill->AliveBullets().empty());
    SkillTrigger::Instance().Dispose();
    EXPECT_TRUE(skill->AliveBullets().empty());
    EXPECT_EQ(inUse(PrefabName::densityBombingBullet), 0);
    frames(30);
    EXPECT_EQ(skill->RestCount(), 12);  // the volley timer went with the teardown
}

// A second release within the first one's volleys adds its own: the first one's still come.
TEST_F(SweepSkillsTest, ASecondBombingReleaseLeavesTheFirstOnesVolleysDue) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* skill = fire<DensityBombingSkill>(SkillType::DensityBombing);
    frames(21);  // 0.7 s: two volleys of the first release are out
    EXPECT_EQ(skill->RestCount(), 8);
    SkillTrigger::Instance().TriggerSkill(SkillType::DensityBombing);
    EXPECT_EQ(skill->RestCount(), 12);
    // The first release's volleys at 1.0 and 1.5 s and the second's at 1.2 s share the count.
    frames(26);
    EXPECT_EQ(skill->RestCount(), 0);
    SkillTrigger::Instance().Dispose();
    EXPECT_EQ(inUse(PrefabName::densityBombingBullet), 0);
}

// Every bomb comes down: also one whose target lies level with it, or straight above or below.
TEST_F(SweepSkillsTest, EveryBombFliesAFiniteArcAndBlasts) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    AttackData data;
    data.speed = 35;
    data.attackRadius = 2;
    data.force = 20;
    const struct {
        const char* what;
        engine::Vec3 start, target;
    } cases[] = {
        {"below and ahead", {0, 20, -40}, {0, 0, -10}},    {"level", {-30, 6, -20}, {-10, 6, -20}},
        {"straight below", {-30, 20, -25}, {-30, 0, -25}}, {"straight above", {-30, 8, -25}, {-30, 30, -25}},
        {"on the spot", {-30, 8, -25}, {-30, 8, -25}},
    };
    for (const auto& c : cases) {
        auto* bomb = ModelCreater::CreateModel<DensityBombingBullet>(PrefabName::densityBombingBullet);
        ASSERT_NE(bomb, nullptr);
        bomb->transform().setPosition(c.start);
        bomb->Init(data, c.target, {});
        EXPECT_TRUE(std::isfinite(bomb->Acceleration()) && std::isfinite(bomb->VelocityV())) << c.what;
        EXPECT_LT(bomb->Acceleration(), 0.0f) << c.what;
        EXPECT_TRUE(runUntil([&] { return !bomb->Alive(); }, 10)) << c.what;
        EXPECT_GE(bomb->transform().position().y, -1.0f) << c.what;
    }
    EXPECT_EQ(inUse(PrefabName::densityBombingBullet), 0);
}

}  // namespace
}  // namespace gameplay_test
