#include "engine/destruction/ActivationVolume.h"
#include "engine/destruction/Bomb.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/ImpactGun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>

using namespace engine;

namespace {

// Two pillars under a deck, and a tower apart from them.
const char* kBridge = R"({ "seed": 3, "shapes": [
    { "type": "box", "position": [-3, 1.5, 0], "size": [1, 3, 1], "fragments": 12 },
    { "type": "box", "position": [3, 1.5, 0], "size": [1, 3, 1], "fragments": 12 },
    { "type": "box", "position": [0, 3.5, 0], "size": [8, 1, 1], "fragments": 30 },
    { "type": "box", "position": [10, 2, 0], "size": [2, 4, 2], "fragments": 30 } ] })";

class FracturedBodyTest : public ::testing::Test {
protected:
    FracturedBodyTest() : rt({RUINFIELD_CONTENT, {}}) {
        Layers::reset();
        Layers::setName(8, "Building");
        physics = &rt.addSystem<Physics>();
        GameObject* ground = rt.world().create("ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({100, 1, 100});
        GameObject* o = rt.world().create("bridge");
        o->setLayer(8);
        body = o->addComponent<FracturedBody>();
        body->setPlan(BuildingPlan::fromJson(nlohmann::json::parse(kBridge), "bridge"));
    }
    ~FracturedBodyTest() override { Layers::reset(); }

    std::vector<Fragment*> ofShape(int shape) const {
        std::vector<Fragment*> out;
        for (Fragment* f : body->fragments())
            if (f->geometry().shape == shape) out.push_back(f);
        return out;
    }
    int dynamicIn(int shape) const {
        int n = 0;
        for (Fragment* f : ofShape(shape)) n += f->state() == FragmentState::Dynamic ? 1 : 0;
        return n;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) physics->step(1.0f / 60);
    }

    Runtime rt;
    Physics* physics = nullptr;
    FracturedBody* body = nullptr;
};

TEST_F(FracturedBodyTest, StandsStillUntilHitAndCostsNoMotion) {
    ASSERT_EQ(body->fragments().size(), 84u);
    EXPECT_EQ(body->countInState(FragmentState::Static), 84);
    steps(60);
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), 0);
    EXPECT_EQ(body->movingCount(), 0);
    EXPECT_EQ(body->fragments()[0]->gameObject().layer(), 8);
}

TEST_F(FracturedBodyTest, DeckFallsOnlyWhenBothSupportsAreGone) {
    for (Fragment* f : ofShape(0)) f->activate(false);
    body->checkConnectivity();
    EXPECT_EQ(dynamicIn(0), 12);
    EXPECT_EQ(dynamicIn(2), 0) << "the other pillar still carries the deck";

    for (Fragment* f : ofShape(1)) f->activate(false);
    body->checkConnectivity();
    steps(2);  // more came loose than one step lets go
    EXPECT_EQ(dynamicIn(2), 30);
    EXPECT_EQ(dynamicIn(3), 0) << "the tower apart stands";

    // The deck comes down to the ground.
    steps(240);
    for (Fragment* f : ofShape(2)) EXPECT_LT(f->position().y, 2.0f);
    for (Fragment* f : ofShape(3)) EXPECT_TRUE(f->standing());
}

// More knocked at once than a step lets go: the rest wait, in the order knocked, and come loose in
// the next steps; of what lost its support the lowest go first. The whole collapse is not held back.
TEST_F(FracturedBodyTest, StandingFragmentsComeLooseAFewAStep) {
    body->setReleasePerStep(8);
    const std::vector<Fragment*> pillar = ofShape(0);
    for (Fragment* f : pillar) f->activate(false);
    for (std::size_t i = 0; i < pillar.size(); ++i)
        EXPECT_EQ(pillar[i]->state() == FragmentState::Dynamic, i < 8) << "fragment " << i;
    EXPECT_EQ(body->waitingCount(), 4);
    steps(1);
    EXPECT_EQ(dynamicIn(0), 8) << "the knocks spent the release up to this step";
    steps(1);
    EXPECT_EQ(dynamicIn(0), 12);
    EXPECT_EQ(body->waitingCount(), 0);
    EXPECT_EQ(dynamicIn(2), 0) << "the other pillar carries the deck";

    // The tower's foot goes at once; what it carried follows, eight a step, from below.
    const std::vector<Fragment*> tower = ofShape(3);
    std::vector<float> restY;
    for (Fragment* f : tower) restY.push_back(f->position().y);
    body->setReleasePerStep(100);
    int foot = 0;
    for (Fragment* f : tower)
        if (f->touchesGround()) {
            f->activate(false);
            ++foot;
        }
    ASSERT_GT(foot, 0);
    ASSERT_LT(foot, 22);
    body->setReleasePerStep(8);
    body->checkConnectivity();
    EXPECT_EQ(dynamicIn(3), foot) << "the foot spent the release up to the next step";
    std::vector<int> looseAt(tower.size(), -1);
    for (int s = 0; s < 8; ++s) {
        steps(1);
        int now = 0;
        for (std::size_t i = 0; i < tower.size(); ++i)
            if (looseAt[i] < 0 && tower[i]->state() == FragmentState::Dynamic) {
                looseAt[i] = s;
                ++now;
            }
        EXPECT_LE(now, 8) << "step " << s;
    }
    for (std::size_t i = 0; i < tower.size(); ++i) {
        ASSERT_GE(looseAt[i], 0) << "fragment " << i << " still stands";
        for (std::size_t j = 0; j < tower.size(); ++j) {
            if (looseAt[i] > 0 && looseAt[i] < looseAt[j]) {
                EXPECT_LE(restY[i], restY[j]) << i << " before " << j;
            }
        }
    }

    for (Fragment* f : ofShape(1)) f->activate(false);
    ASSERT_GT(body->waitingCount(), 0);
    body->activate(true);
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), 84);
    EXPECT_EQ(body->waitingCount(), 0);
}

TEST_F(FracturedBodyTest, LooseFragmentsStayDynamicAfterSettlingIntoStaticRubble) {
    body->activate(true);
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), 84);
    steps(600);
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), 84);
    EXPECT_EQ(body->movingCount(), 0) << "all settled";
    EXPECT_EQ(body->rubbleCount(), 84);
    // The rubble lies on the ground, not under it, and still answers queries.
    std::array<Collider*, 200> found{};
    EXPECT_GT(physics->overlapBox({0, 1, 0}, {20, 1, 5}, Quat(1, 0, 0, 0), 1u << 8, found), 0);
    for (Fragment* f : body->fragments()) EXPECT_GT(f->position().y, -0.2f);
    // A push wakes rubble.
    Fragment* f = body->fragments()[0];
    f->addForce({0, 50, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(f->moving());
    EXPECT_EQ(f->state(), FragmentState::Dynamic);
}

TEST_F(FracturedBodyTest, BudgetLimitsFullyCollidingFragments) {
    body->setFragmentBudget(10);
    body->activate(true);
    EXPECT_EQ(body->fullyCollidingCount(), 10);
    EXPECT_EQ(body->movingCount(), 84);
}

TEST_F(FracturedBodyTest, GunBlastsTheFragmentsAroundWhereItsRayMeetsTheBuilding) {
    GameObject* g = rt.world().create("gun");
    auto* gun = g->addComponent<ImpactGun>();
    gun->setRadius(0.8f);
    gun->setStrength(8);
    physics->step(1.0f / 60);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Ray{{10, 2, -10}, {0, 0, 1}}, 100, 1u << 8, hit));
    EXPECT_NE(Fragment::of(hit.collider), nullptr);
    EXPECT_NEAR(hit.point.z, -1, 0.05f);

    EXPECT_TRUE(gun->shoot({10, 2, -10}, {0, 0, 1}));
    const int broken = dynamicIn(3);
    EXPECT_GT(broken, 0);
    EXPECT_LT(broken, 30);
    EXPECT_EQ(dynamicIn(0) + dynamicIn(1) + dynamicIn(2), 0);
    for (Fragment* f : ofShape(3)) {
        if (f->state() == FragmentState::Dynamic) {
            EXPECT_TRUE(f->moving());
        }
    }
    // A miss does nothing.
    EXPECT_FALSE(gun->shoot({50, 2, -10}, {0, 0, 1}));
}

TEST_F(FracturedBodyTest, TurningTheBodyTurnsItsStandingGeometry) {
    body->transform().setEulerAngles({0, 90, 0});
    physics->step(1.0f / 60);
    RaycastHit hit;
    // The tower at x = 10 now stands at z = -10 (a quarter turn about y).
    ASSERT_TRUE(physics->raycast(Ray{{-5, 2, -10}, {1, 0, 0}}, 10, 1u << 8, hit));
    Fragment* f = Fragment::of(hit.collider);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->geometry().shape, 3);
    EXPECT_FALSE(physics->raycast(Ray{{10, 2, -10}, {0, 0, 1}}, 20, 1u << 8, hit));
}

TEST_F(FracturedBodyTest, HiddenFragmentsLeaveAndWhatTheyCarriedFalls) {
    for (Fragment* f : ofShape(0)) f->gameObject().setActive(false);
    for (Fragment* f : ofShape(1)) f->gameObject().setActive(false);
    steps(1);
    EXPECT_EQ(dynamicIn(2), 30);
    EXPECT_EQ(dynamicIn(0), 0) << "hiding changes no state";
    RaycastHit hit;
    EXPECT_FALSE(physics->raycast(Ray{{-3, 1, -5}, {0, 0, 1}}, 10, 1u << 8, hit));
}

TEST_F(FracturedBodyTest, VolumeAndBombWakeWhatTheyReach) {
    GameObject* v = rt.world().create("volume");
    v->transform().setPosition({-3, 0.5f, 0});
    auto* volume = v->addComponent<ActivationVolume>();
    volume->setSize({2, 1, 2});
    steps(1);
    EXPECT_GT(volume->wake(), 0);
    EXPECT_GT(dynamicIn(0), 0);
    EXPECT_LT(dynamicIn(0), 12);
    EXPECT_EQ(dynamicIn(1) + dynamicIn(3), 0);
    rt.world().destroyImmediate(v);

    GameObject* b = rt.world().create("bomb");
    b->transform().setPosition({10, 2, -1.5f});
    auto* bomb = b->addComponent<Bomb>();
    bomb->setRange(1.5f);
    bomb->explode(0);
    EXPECT_GT(bomb->lastReach(), 0);
    EXPECT_EQ(dynamicIn(3), bomb->lastReach());
}

TEST_F(FracturedBodyTest, AFastBodyBreaksWhatItStrikesAndASlowOneDoesNot) {
    GameObject* ball = rt.world().create("ball");
    ball->addComponent<SphereCollider>()->setRadius(0.6f);
    ball->addComponent<Rigidbody>()->setIsKinematic(true);
    // Slowly into the tower apart: it only rests against it.
    for (int i = 0; i < 30; ++i) {
        ball->transform().setPosition({10, 2, -1.9f + float(i) * 0.01f});
        steps(1);
    }
    EXPECT_EQ(dynamicIn(3), 0);
    // Fast through it.
    for (int i = 0; i < 30; ++i) {
        ball->transform().setPosition({10, 2, -2 + float(i) * 0.15f});
        steps(1);
    }
    EXPECT_GT(dynamicIn(3), 0);
    EXPECT_EQ(dynamicIn(0) + dynamicIn(1) + dynamicIn(2), 0);
}

TEST_F(FracturedBodyTest, DestroyingTheBodyCleansUp) {
    body->activate(true);
    steps(5);
    // One loose fragment's object goes: the body forgets it.
    const int moving = body->movingCount();
    rt.world().destroyImmediate(&body->fragments()[0]->gameObject());
    EXPECT_EQ(body->fragments().size(), 83u);
    EXPECT_EQ(body->movingCount(), moving - 1);
    steps(5);
    rt.world().destroyImmediate(&body->gameObject());
    steps(5);
    RaycastHit hit;
    EXPECT_FALSE(physics->raycast(Ray{{0, 1, -10}, {0, 0, 1}}, 20, 1u << 8, hit));
}

}  // namespace

namespace {

// A world with physics over a wide ground whose top is at y = 0; the layer table is reset around it.
struct RubbleWorld {
    Runtime rt{{RUINFIELD_CONTENT, {}}};
    Physics& physics = (Layers::reset(), rt.addSystem<Physics>());
    RubbleWorld() {
        GameObject* ground = rt.world().create("ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({100, 1, 100});
    }
    ~RubbleWorld() { Layers::reset(); }
};

// A plan of one box of `fragments` cells.
std::shared_ptr<BuildingPlan> boxPlan(Vec3 position, Vec3 size, int fragments) {
    auto plan = std::make_shared<BuildingPlan>();
    plan->shapes.push_back({});
    plan->shapes.back().position = position;
    plan->shapes.back().size = size;
    plan->shapes.back().fragments = fragments;
    return plan;
}

// The height of a fragment's lowest corner where it is now.
float lowestCorner(const Fragment& f) {
    const FragmentGeometry& g = f.geometry();
    float low = 1e9f;
    for (const Vec3& v : g.vertices) low = std::min(low, (f.position() + f.rotation() * (v - g.centroid)).y);
    return low;
}

}  // namespace

// Towers far past the budget collapse at once: the fully colliding pieces and those that fly on
// their own alike come to rest on the ground or on other rubble, never under the ground and not in
// the air, and they pile rather than lie in one flat layer. A settling piece comes down until its
// hull meets something, now and then a neighbour's edge with its own lower corners clear: fewer
// than one piece in two hundred rests so, over towers of five sizes.
TEST(FracturedBodyRubble, CollapsedTowerPilesOnTheGroundWithNothingInTheAir) {
    int unsupported = 0, fragments = 0;
    for (const int perStorey : {70, 75, 80, 85, 90}) {
        SCOPED_TRACE(perStorey);
        RubbleWorld w;
        Runtime& rt = w.rt;
        Physics& physics = w.physics;
        auto plan = std::make_shared<BuildingPlan>();
        for (int y = 0; y < 6; ++y) {
            BuildingShape s;
            s.position = Vec3(0, float(y) * 3 + 1.5f, 0);
            s.size = Vec3(4, 3, 4);
            s.fragments = perStorey;
            plan->shapes.push_back(s);
        }
        FracturedBody* body = rt.world().create("tower")->addComponent<FracturedBody>();
        body->setFragmentBudget(100);
        body->setPlan(plan);
        body->activate(true);
        for (int i = 0; i < 900 && body->movingCount() > 0; ++i) physics.step(1.0f / 60);
        ASSERT_EQ(body->movingCount(), 0) << "everything came to rest";

        float top = 0;
        fragments += int(body->fragments().size());
        for (Fragment* f : body->fragments()) {
            const FragmentGeometry& g = f->geometry();
            std::vector<Vec3> corners;
            float low = 1e9f, high = -1e9f;
            for (const Vec3& v : g.vertices) {
                corners.push_back(f->position() + f->rotation() * (v - g.centroid));
                low = std::min(low, corners.back().y);
                high = std::max(high, corners.back().y);
            }
            EXPECT_GT(low, -0.1f) << "fragment " << f->index() << " sank into the ground";
            top = std::max(top, high);
            // Something other than the fragment itself lies just under one of its lower corners.
            bool held = false;
            for (const Vec3& c : corners) {
                if (c.y > low + 0.3f * (high - low)) continue;
                std::array<Collider*, 16> found{};
                const int n =
                    physics.overlapBox(c - Vec3(0, 0.1f, 0), Vec3(0.08f), Quat(1, 0, 0, 0), ~0u, found);
                for (int k = 0; k < std::min(n, int(found.size())); ++k)
                    held = held || found[std::size_t(k)] != f;
            }
            unsupported += held ? 0 : 1;
        }
        EXPECT_GT(top, 1.5f) << "the rubble piles higher than one layer of fragments";
    }
    EXPECT_LT(unsupported * 200, fragments) << unsupported << " of " << fragments << " hang in the air";
}

// Debris past the budget flies on its own and lands on the standing fragments of another, turned
// building: on its roof, neither through it nor above it, and the building stands untouched.
TEST(FracturedBodyRubble, DebrisThatFliesOnItsOwnLandsOnAStandingRoof) {
    RubbleWorld w;
    Runtime& rt = w.rt;
    Physics& physics = w.physics;
    GameObject* base = rt.world().create("base");
    base->transform().setPosition({1, 0, 0.5f});
    base->transform().setEulerAngles({0, 30, 0});
    FracturedBody* building = base->addComponent<FracturedBody>();
    building->setPlan(boxPlan(Vec3(0, 1, 0), Vec3(6, 2, 6), 40));
    FracturedBody* debris = rt.world().create("debris")->addComponent<FracturedBody>();
    debris->setFragmentBudget(0);
    debris->setPlan(boxPlan(Vec3(1, 4.5f, 0.5f), Vec3(2, 1, 2), 8));
    debris->activate(false);
    ASSERT_EQ(debris->fullyCollidingCount(), 0);
    for (int i = 0; i < 600 && debris->movingCount() > 0; ++i) physics.step(1.0f / 60);
    ASSERT_EQ(debris->movingCount(), 0) << "the debris came to rest";

    EXPECT_EQ(building->standingCount(), 40);
    // The roof's top is at 2; a piece that came down over another rests on it, within the block's height.
    int onRoof = 0;
    for (Fragment* f : debris->fragments()) {
        const float low = lowestCorner(*f);
        EXPECT_GT(low, 1.97f) << "fragment " << f->index() << " sank into the roof";
        EXPECT_LT(low, 3.0f) << "fragment " << f->index() << " rests above the roof";
        onRoof += low < 2.06f ? 1 : 0;
    }
    EXPECT_GE(onRoof, 6) << "the debris lies on the roof";
}

// Debris that has come to rest on another building's roof, not yet settled into the rubble, lies
// still only while nothing changes: it falls once what it rests on goes, and a push moves it on.
TEST(FracturedBodyRubble, DebrisLyingOnARoofFollowsWhatBecomesOfIt) {
    struct Case {
        const char* name;
        void (*change)(FracturedBody& building, FracturedBody& debris);
        bool falls;  // to the ground, else pushed along the roof
    };
    const Case cases[] = {
        {"the roof is knocked loose", [](FracturedBody& b, FracturedBody&) { b.activate(false); }, true},
        {"the building is switched off",
         [](FracturedBody& b, FracturedBody&) { b.gameObject().setActive(false); }, true},
        {"a push",
         [](FracturedBody&, FracturedBody& d) {
             for (Fragment* f : d.fragments()) f->addForce(Vec3(3, 2, 0), ForceMode::VelocityChange);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RubbleWorld w;
        FracturedBody* building = w.rt.world().create("base")->addComponent<FracturedBody>();
        building->setPlan(boxPlan(Vec3(0, 1, 0), Vec3(6, 2, 6), 40));
        FracturedBody* debris = w.rt.world().create("debris")->addComponent<FracturedBody>();
        debris->setFragmentBudget(0);
        debris->setSettleTime(60);  // it lies on the roof and never settles here
        debris->setPlan(boxPlan(Vec3(0, 3, 0), Vec3(2, 1, 2), 8));
        debris->activate(false);
        auto lowest = [&] {
            float low = 1e9f;
            for (Fragment* f : debris->fragments()) low = std::min(low, lowestCorner(*f));
            return low;
        };
        auto xs = [&] {
            float x = 0;
            for (Fragment* f : debris->fragments()) x += f->position().x;
            return x;
        };
        for (int i = 0; i < 120; ++i) w.physics.step(1.0f / 60);
        ASSERT_EQ(debris->movingCount(), 8);
        ASSERT_GT(lowest(), 1.97f) << "the debris lies on the roof";
        ASSERT_LT(lowest(), 2.06f) << "the debris lies on the roof";
        const float x0 = xs();

        c.change(*building, *debris);
        float low = lowest();
        for (int i = 0; i < 90; ++i) {
            w.physics.step(1.0f / 60);
            low = std::min(low, lowest());
        }
        if (c.falls) {
            EXPECT_LT(low, 1.5f) << "the debris fell when its roof went";
        } else {
            EXPECT_GT(low, 1.97f) << "the debris stays on the roof";
            EXPECT_GT(xs() - x0, 8 * 0.5f) << "the push moved the debris";
        }
    }
}
