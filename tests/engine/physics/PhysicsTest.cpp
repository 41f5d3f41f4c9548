/*
 * Runs the physics system against small scenes of boxes and spheres and checks its queries, its
 * hooks and the movement of bodies. Most tests build objects through the fixture, advance by fixed
 * steps of 1/60 second and then ask the world; the drawing test runs whole runtime frames on a
 * clock of its own instead. Listener records the names that trigger and collision hooks report,
 * and DrawProbe records the state at each half of a drawing. Layer names and collision pairs are
 * shared by the whole process, so the fixture resets them before and after each test.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/System.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The runtime owns the physics system and the objects; the pointers that the fixture and the tests
// hold are only borrowed and end with rt.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : rt({RUINFIELD_CONTENT, {}}) {
        Layers::reset();
        Layers::setName(8, "Building");
        Layers::setName(9, "Bullet");
        physics = &rt.addSystem<Physics>();
    }
    ~PhysicsTest() override { Layers::reset(); }

    // The size is the full edge length, not half of it: a box at z = 5 that is 0.5 deep has its
    // front face at 4.75. Without a Rigidbody added by the caller the box stays where it is put.
    GameObject* box(const std::string& name, Vec3 pos, Vec3 size, int layer = 0) {
        GameObject* o = rt.world().create(name);
        o->setLayer(layer);
        o->transform().setPosition(pos);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // Steps the physics alone, without a runtime frame, so no clock is involved and nothing is
    // drawn.
    void steps(int n) {
        for (int i = 0; i < n; ++i) physics->step(1.0f / 60);
    }

    Runtime rt;
    Physics* physics = nullptr;
};

// Counts the hooks it hears.
class Listener : public Component {
    RF_COMPONENT(Listener, Component)
public:
    // Names are kept rather than pointers, so the lists can be compared whole and stay readable
    // when an object is gone.
    void onTriggerEnter(Collider& c) override { entered.push_back(c.gameObject().name()); }
    void onTriggerExit(Collider& c) override { exited.push_back(c.gameObject().name()); }
    void onCollisionEnter(Collider& c) override { collided.push_back(c.gameObject().name()); }
    std::vector<std::string> entered, exited, collided;
};

// Notes, at each half of a drawing, which half, whether a step was simulating and where the ball stood.
class DrawProbe : public System {
public:
    // Keeps references to both arguments, so the ball must not be destroyed while the runtime
    // still draws.
    DrawProbe(const Physics& physics, const Transform& ball) : physics_(physics), ball_(ball) {}
    void render() override { note(false); }
    void renderRest() override { note(true); }
    struct Draw {
        bool rest;
        bool simulating;
        float y;
    };
    // Grows by two for each drawn frame, first half then rest, which is why the test reads the
    // entries in pairs.
    std::vector<Draw> draws;

private:
    void note(bool rest) { draws.push_back({rest, physics_.simulating(), ball_.position().y}); }
    const Physics& physics_;
    const Transform& ball_;
};

// A drawn frame goes out in two halves, the first while its first fixed step simulates, with the
// bodies where that step found them, the rest while the second does; the frame ends with its
// steps done. A half with no step to go beside is drawn after the steps, and a frame too short
// for a step is drawn all the same.
TEST_F(PhysicsTest, AFrameIsDrawnInHalvesWhileItsFirstTwoStepsSimulate) {
    // The clock is read through a reference to this local, so Time::reset() at the end takes it
    // away before the local is gone.
    double clock = 0;
    Time::setRealClock([&clock] { return clock; });
    GameObject* ball = box("ball", {0, 10, 0}, {1, 1, 1});
    ball->addComponent<Rigidbody>();
    auto& probe = rt.addSystem<DrawProbe>(*physics, ball->transform());
    rt.frame(false);
    // The starting height is read after an undrawn frame, so whatever that first frame does is not
    // part of the comparison.
    const float y0 = ball->transform().position().y;

    // The time left over carries on: 2.5 steps run two and leave 0.5; one more makes 1.5, runs one
    // and leaves 0.5; a quarter makes 0.75 and runs none. Staying well away from whole steps keeps
    // rounding from adding or losing one.
    clock += 2.5 / 60;  // two steps
    rt.frame(true);
    ASSERT_EQ(probe.draws.size(), 2u);
    EXPECT_FALSE(probe.draws[0].rest);
    EXPECT_TRUE(probe.draws[0].simulating);
    EXPECT_EQ(probe.draws[0].y, y0);
    EXPECT_TRUE(probe.draws[1].rest);
    EXPECT_TRUE(probe.draws[1].simulating);
    EXPECT_LT(probe.draws[1].y, y0) << "the first step is done when the second simulates";
    EXPECT_FALSE(physics->simulating());
    const float y2 = ball->transform().position().y;
    EXPECT_LT(y2, probe.draws[1].y);

    clock += 1.0 / 60;  // one step
    rt.frame(true);
    ASSERT_EQ(probe.draws.size(), 4u);
    EXPECT_TRUE(!probe.draws[2].rest && probe.draws[2].simulating);
    // With a single step only the first half has something to run beside; the rest is drawn when
    // that step is done, so it sees the final height.
    EXPECT_TRUE(probe.draws[3].rest && !probe.draws[3].simulating);
    const float y3 = ball->transform().position().y;
    EXPECT_EQ(probe.draws[3].y, y3);

    clock += 0.25 / 60;  // no step
    rt.frame(true);
    ASSERT_EQ(probe.draws.size(), 6u);
    EXPECT_TRUE(!probe.draws[4].rest && !probe.draws[4].simulating);
    EXPECT_TRUE(probe.draws[5].rest && !probe.draws[5].simulating);
    EXPECT_EQ(probe.draws[4].y, y3);
    // Time enough for a step, 0.75 + 1 = 1.75, so only the false passed to frame keeps the probe
    // silent.
    clock += 1.0 / 60;
    rt.frame(false);
    EXPECT_EQ(probe.draws.size(), 6u) << "an undrawn frame draws nothing";
    Time::reset();
}

TEST_F(PhysicsTest, RaycastFindsTheNearestOnTheAskedLayers) {
    box("far", {0, 0, 10}, {2, 2, 0.5f});
    box("near", {0, 0, 5}, {2, 2, 0.5f});
    box("building", {0, 0, 3}, {2, 2, 0.5f}, 8);
    steps(1);
    RaycastHit hit;
    // The mask has a bit for each layer. Bit 0 leaves out the building on layer 8, though it
    // stands in front at z = 3, and the hit is the face at 5 - 0.25 = 4.75.
    ASSERT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, 1u << 0, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 4.75f, 0.05f);
    EXPECT_NEAR(hit.point.z, 4.75f, 0.05f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    ASSERT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "building");
    // The building's face is at 2.75, beyond the length of 2.
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 2, Layers::kAll, hit));
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, -1}}, 100, Layers::kAll, hit));

    const auto all = physics->raycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll);
    ASSERT_EQ(all.size(), 3u);
    // The hits come sorted by distance, not in the order the boxes were made, in which the far one
    // was first.
    EXPECT_EQ(all[0].collider->gameObject().name(), "building");
    EXPECT_EQ(all[2].collider->gameObject().name(), "far");
}

// The broadphase walk that flyers share out meets the proxies Bullet's own meets, static and
// moving, also with several threads walking at once.
TEST_F(PhysicsTest, BroadphaseRaysMeetWhatBulletsOwnMeetsFromSeveralThreads) {
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 6; ++z) box("static", {float(x) * 3, 0, float(z) * 3}, {2.5f, 1, 2.5f});
    for (int i = 0; i < 6; ++i)
        box("moving", {float(i) * 3, 4, 7}, {2.5f, 1, 2.5f})->addComponent<Rigidbody>();
    steps(2);

    // Collects every proxy a ray meets. Bullet's tree walk reads the inverse direction, the signs
    // and the ray's length from the callback, so the constructor has to fill them before either
    // walk is called.
    struct Met final : btBroadphaseRayCallback {
        std::vector<const btBroadphaseProxy*> proxies;
        Met(const btVector3& from, const btVector3& to) {
            const btVector3 dir = (to - from).normalized();
            for (int i = 0; i < 3; ++i) {
                // A ray along an axis has parts of exactly 0; a huge number stands in for the
                // inverse and avoids the division by zero.
                m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = dir.dot(to - from);
        }
        bool process(const btBroadphaseProxy* proxy) override {
            proxies.push_back(proxy);
            // True tells the walk to go on, so the list is complete and not just the first
            // meeting.
            return true;
        }
        // The two walks may meet the proxies in different orders; sorted by address, equal sets
        // compare equal.
        std::vector<const btBroadphaseProxy*> sorted() const {
            auto out = proxies;
            std::sort(out.begin(), out.end());
            return out;
        }
    };
    std::vector<std::pair<btVector3, btVector3>> rays;
    for (int i = 0; i < 40; ++i)
        rays.push_back({btVector3(-2, float(i % 2) * 4, float(i) * 0.4f),
                        btVector3(18, float(i % 3) * 2, float(i) * 0.4f)});
    // Straight down, so both x and z of the direction are 0, where the slanted rays above have at
    // least an x part.
    rays.push_back({btVector3(7.5f, 10, 7), btVector3(7.5f, -3, 7)});
    std::vector<std::vector<const btBroadphaseProxy*>> bullets;
    std::size_t metAtAll = 0;
    for (const auto& [from, to] : rays) {
        Met met(from, to);
        physics->world().getBroadphase()->rayTest(from, to, met);
        bullets.push_back(met.sorted());
        metAtAll += met.proxies.empty() ? 0 : 1;
    }
    // Keeps the comparison from passing on empty lists: of the 41 rays at least 21 must meet
    // something.
    EXPECT_GT(metAtAll, rays.size() / 2);

    // All four lists exist before the first thread starts, so the outer vector does not move while
    // the threads hold pointers into it, and each thread writes to its own list.
    std::vector<std::vector<std::vector<const btBroadphaseProxy*>>> ours(4);
    std::vector<std::jthread> threads;
    for (auto& found : ours)
        threads.emplace_back([&, out = &found] {
            // The repeats keep the threads walking at the same time for longer; only the first
            // round is stored, as one list for each ray.
            for (int round = 0; round < 50; ++round)
                for (const auto& [from, to] : rays) {
                    Met met(from, to);
                    physics->broadphaseRayTest(from, to, met);
                    if (round == 0) out->push_back(met.sorted());
                }
        });
    // Destroying a jthread joins it, so the lists are complete and no longer written when they are
    // read below.
    threads.clear();
    for (const auto& found : ours) EXPECT_EQ(found, bullets);
}

// A swept sphere finds what lies beside the ray within its radius, and how far its centre went.
TEST_F(PhysicsTest, SphereCastFindsTheFirstTouchWithinItsRadius) {
    // The post spans x from 0.55 to 0.65: a sphere of radius 1 sweeping along the z axis touches
    // it, one of radius 0.4 passes by.
    box("post", {0.6f, 0, 5}, {0.1f, 0.1f, 0.5f});  // off the ray, within the sphere
    box("wall", {0, 0, 10}, {4, 4, 0.5f}, 8);
    steps(1);
    RaycastHit hit;
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, 1u << 0, hit));
    ASSERT_TRUE(physics->sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 1, 100, Layers::kAll, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "post");
    ASSERT_TRUE(physics->sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.4f, 100, Layers::kAll, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    // The distance is how far the centre travelled, 9.75 - 0.4 = 9.35, while the point lies on the
    // wall itself at 9.75. That is also why a length of 9 finds nothing further down.
    EXPECT_NEAR(hit.distance, 9.75f - 0.4f, 0.05f);
    EXPECT_NEAR(hit.point.z, 9.75f, 0.05f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-2f);
    EXPECT_FALSE(physics->sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.4f, 100, 1u << 0, hit));
    EXPECT_FALSE(physics->sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.4f, 9, Layers::kAll, hit));
}

TEST_F(PhysicsTest, OverlapSphereFillsAtMostTheBufferWithTheAskedLayers) {
    for (int i = 0; i < 80; ++i)
        box("b" + std::to_string(i), {float(i % 9) * 0.5f, float(i / 9) * 0.5f, 0}, Vec3(0.4f), 8);
    for (int i = 0; i < 20; ++i)
        box("d" + std::to_string(i), {float(i % 5) * 0.5f, float(i / 5) * 0.5f, 1}, Vec3(0.4f), 0);
    steps(1);
    std::array<Collider*, 50> results{};
    // A radius of 20 takes in all the boxes, so 50 is the buffer's size at work; the larger buffer
    // then gets all 80 of layer 8, and 100 with both layers.
    const int n = physics->overlapSphere({2, 2, 0}, 20, 1u << 8, results);
    EXPECT_EQ(n, 50);
    for (int i = 0; i < n; ++i) EXPECT_EQ(results[size_t(i)]->layer(), 8);
    std::array<Collider*, 200> big{};
    EXPECT_EQ(physics->overlapSphere({2, 2, 0}, 20, 1u << 8, big), 80);
    EXPECT_EQ(physics->overlapSphere({2, 2, 0}, 20, Layers::kAll, big), 100);
    // Only what the sphere really touches.
    EXPECT_EQ(physics->overlapSphere({0, 0, -0.35f}, 0.25f, Layers::kAll, big), 1);
    // The extents are halves: x runs from 0.6 to 1.4 and touches the boxes centred at 0.5, 1 and
    // 1.5. The next row starts at y = 0.3 and the other layer's boxes end at z = 0.2, both out of
    // reach.
    EXPECT_EQ(physics->overlapBox({1, 0, 1}, {0.4f, 0.1f, 0.1f}, Quat(1, 0, 0, 0), Layers::kAll, big), 3);
}

TEST_F(PhysicsTest, QueriesSeeTriggersOnlyWhenAsked) {
    GameObject* t = box("trigger", {0, 0, 5}, Vec3(1));
    t->getComponent<BoxCollider>()->setIsTrigger(true);
    steps(1);
    RaycastHit hit;
    EXPECT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit, QueryTriggers::Collide));
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit, QueryTriggers::Ignore));
    // The setting decides for queries that do not say what they want with triggers; the explicit
    // Collide in the last call overrides it.
    physics->queriesHitTriggers = false;
    std::array<Collider*, 4> r{};
    EXPECT_EQ(physics->overlapSphere({0, 0, 5}, 1, Layers::kAll, r), 0);
    EXPECT_EQ(physics->overlapSphere({0, 0, 5}, 1, Layers::kAll, r, QueryTriggers::Collide), 1);
}

TEST_F(PhysicsTest, FastTriggerDoesNotPassThroughAThinWall) {
    GameObject* wall = box("wall", {0, 0, 10}, {4, 4, 0.1f}, 8);
    wall->addComponent<Listener>();
    GameObject* bullet = rt.world().create("bullet");
    bullet->setLayer(9);
    auto* sphere = bullet->addComponent<SphereCollider>();
    sphere->setRadius(0.1f);
    sphere->setIsTrigger(true);
    auto* heard = bullet->addComponent<Listener>();
    // 500 units a second: over eight units a step, far more than the wall is thick.
    for (int i = 0; i < 10; ++i) {
        // The positions go 0, 8.33, 16.67: the wall at 10 lies between two of them and the sphere
        // never stands in it, so only a test along the path can find it.
        bullet->transform().setPosition({0, 0, float(i) * 500.0f / 60});
        steps(1);
    }
    ASSERT_EQ(heard->entered.size(), 1u);
    EXPECT_EQ(heard->entered[0], "wall");
    EXPECT_EQ(wall->getComponent<Listener>()->entered, std::vector<std::string>{"bullet"});
    // Having passed right through, the bullet must also report leaving, once.
    EXPECT_EQ(heard->exited, std::vector<std::string>{"wall"});

    // Layers that do not collide never meet.
    Layers::setCollides(8, 9, false);
    heard->entered.clear();
    // Starting again puts the bullet back from z = 75 to 0, across the wall, and that jump must
    // stay unheard too.
    for (int i = 0; i < 10; ++i) {
        bullet->transform().setPosition({0, 0, float(i) * 500.0f / 60});
        steps(1);
    }
    EXPECT_TRUE(heard->entered.empty());
}

TEST_F(PhysicsTest, DynamicBodyFallsAndLandsWithOneContactHook) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20})->addComponent<Listener>();
    GameObject* crate = box("crate", {0, 5, 0}, Vec3(1));
    auto* body = crate->addComponent<Rigidbody>();
    auto* heard = crate->addComponent<Listener>();
    // Three seconds, enough to fall 4.5 units and come to rest with the centre half an edge above
    // the ground.
    steps(180);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    // The crate lies on the ground for many steps, yet the hook is called only when the contact
    // begins.
    EXPECT_EQ(heard->collided, std::vector<std::string>{"ground"});
    EXPECT_LT(glm::length(body->velocity()), 0.1f);

    // A kinematic body follows its transform and is not moved by gravity.
    body->setIsKinematic(true);
    crate->transform().setPosition({3, 4, 0});
    steps(30);
    EXPECT_NEAR(crate->transform().position().y, 4, 1e-4f);

    // Forces in their modes.
    body->setIsKinematic(false);
    // Without gravity the velocities below come from the forces alone.
    body->setUseGravity(false);
    steps(1);
    body->setVelocity(Vec3(0));
    body->addForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().z, 2, 1e-4f);
    body->setMass(2);
    steps(1);
    body->setVelocity(Vec3(0));
    body->addForce({4, 0, 0}, ForceMode::Impulse);
    // An impulse is divided by the mass, 4 / 2 = 2, unlike the velocity change above.
    EXPECT_NEAR(body->velocity().x, 2, 1e-3f);
    body->setVelocity(Vec3(0));
    body->addExplosionForce(10, crate->transform().position() + Vec3(0, 0, -1), 4, 0,
                            ForceMode::VelocityChange);
    // The push fades linearly with distance: the centre is 1 away in a radius of 4, so 10 * (1 -
    // 1/4) = 7.5. As a velocity change it is not divided by the mass of 2.
    EXPECT_NEAR(body->velocity().z, 7.5f, 0.05f);
}

TEST_F(PhysicsTest, RemovedCollidersLeaveTheWorld) {
    GameObject* a = box("a", {0, 0, 5}, Vec3(1));
    steps(1);
    RaycastHit hit;
    EXPECT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
    a->setActive(false);
    // No step runs between switching the object off and this ray: the collider has to leave the
    // world at once, as it must after destroyImmediate below.
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
    a->setActive(true);
    a->transform().setPosition({0, 0, 7});
    steps(1);
    ASSERT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
    // The new place counts, 7 - 0.5 = 6.5, not the one where the collider was switched off.
    EXPECT_NEAR(hit.distance, 6.5f, 0.05f);
    rt.world().destroyImmediate(a);
    EXPECT_FALSE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
}

TEST_F(PhysicsTest, BodyShapeFollowsItsCollidersComingAndGoing) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = box("crate", {0, 3, 0}, Vec3(1));
    GameObject* arm = box("arm", {0, 3, 2}, Vec3(1));
    // The arm keeps its world position when it gets a parent, so it still stands at z = 2, where
    // the ray comes down.
    arm->transform().setParent(&crate->transform());
    auto* body = crate->addComponent<Rigidbody>();
    steps(2);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Ray{{0, 10, 2}, {0, -1, 0}}, 20, Layers::kAll, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "arm");
    // The arm has no body of its own; its collider is part of the crate's, while the hit still
    // names the arm's collider.
    EXPECT_EQ(hit.rigidbody(), body);
    // Losing a part mid-flight leaves the rest flying on its own shape.
    rt.world().destroyImmediate(arm);
    steps(120);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    // The ray ends at y = 0.5, above the ground, and the crate reaches only to z = 0.5, so a hit
    // could come only from a leftover of the arm.
    EXPECT_FALSE(physics->raycast(Ray{{0, 10, 2}, {0, -1, 0}}, 9.5f, Layers::kAll, hit));
}

TEST_F(PhysicsTest, MeshColliderTakesTheHullOfItsRenderersMesh) {
    GameObject* o = rt.world().create("hull");
    o->transform().setPosition({0, 0, 5});
    o->transform().setLocalScale(Vec3(2));
    o->addComponent<MeshRenderer>()->setMesh(Mesh::cube());
    o->addComponent<MeshCollider>();
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, Layers::kAll, hit));
    // The unit cube scaled by 2 reaches 1 from its centre, so the hull has to take in the
    // transform's scale: 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 4, 0.05f);
}

TEST_F(PhysicsTest, TriggersMeetTriggersAndReportLeaving) {
    GameObject* crate = box("crate", {0, 0, 5}, Vec3(1));
    crate->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* crateHeard = crate->addComponent<Listener>();
    GameObject* bullet = rt.world().create("bullet");
    auto* sphere = bullet->addComponent<SphereCollider>();
    sphere->setRadius(0.2f);
    sphere->setIsTrigger(true);
    bullet->addComponent<Rigidbody>()->setIsKinematic(true);
    // Sphere and crate overlap from z = 4.3 to 5.7, which holds the positions 4.5, 5 and 5.5:
    // three steps of touching, but one entry and, at 6, one exit.
    for (int i = 0; i <= 20; ++i) {
        bullet->transform().setPosition({0, 0, float(i) * 0.5f});
        steps(1);
    }
    EXPECT_EQ(crateHeard->entered, std::vector<std::string>{"bullet"});
    EXPECT_EQ(crateHeard->exited, std::vector<std::string>{"bullet"});
}

}  // namespace
