/*
 * Builds a tower of fractured blocks and times its collapse step by step, once in a plain Bullet
 * world and once in the engine's own physics. Both runs take a plan such as towerOf makes and
 * record their times in StepTimes. Each counts the release of the fragments in its first timed
 * step, so the two can be compared.
 */
#include "CollapseBench.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace engine;

namespace ruinfield::bench {

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
constexpr float kStep = 1.0f / 60;
constexpr int kPerBlock = 125;  // fragments of one 6 x 4 x 6 block: cells about a unit across
}  // namespace

// Picks the nearest rank from a sorted copy, which leaves the times in the order they were taken.
// With five steps, 0.5 gives ceil(2.5) - 1 = 2, the third smallest. No steps give 0.
double StepTimes::percentile(double p) const {
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const auto at = std::size_t(std::ceil(p * double(sorted.size()))) - (p > 0 ? 1 : 0);
    return sorted[std::min(at, sorted.size() - 1)];
}

std::shared_ptr<BuildingPlan> towerOf(int fragments) {
    auto plan = std::make_shared<BuildingPlan>();
    plan->seed = 11;
    // A floor is four blocks of 125, so 500 fragments. 1200 asked for gives two floors and 1000
    // fragments; 300 still gives one whole floor.
    const int floors = std::max(1, fragments / (4 * kPerBlock));
    for (int y = 0; y < floors; ++y)
        for (int x = 0; x < 2; ++x)
            for (int z = 0; z < 2; ++z) {
                BuildingShape s;
                // Block centres at -3 and 3 make the 6-unit blocks meet at 0, and the lowest
                // floor, centred at 2, stands on the ground at 0.
                s.position = Vec3(float(x) * 6 - 3, float(y) * 4 + 2, float(z) * 6 - 3);
                s.size = Vec3(6, 4, 6);
                s.fragments = kPerBlock;
                plan->shapes.push_back(s);
            }
    plan->fracture();
    return plan;
}

StepTimes stockCollapse(const BuildingPlan& plan, int steps) {
    // The world points to the four objects above it and is declared after them, so it is destroyed
    // first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));

    btBoxShape groundShape(btVector3(40, 0.5f, 40));
    btRigidBody ground(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape, btVector3(0, 0, 0)));
    // Half a unit thick each way, so its top is at height 0. The mass of 0 makes it static.
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&ground);

    std::vector<std::unique_ptr<btConvexHullShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto release = [&] {
        for (std::size_t i = 0; i < plan.fragments().size(); ++i) {
            const FragmentGeometry& g = plan.fragments()[i];
            auto hull = std::make_unique<btConvexHullShape>();
            // Bullet takes a body's origin as its centre of mass, so the points are shifted to lie
            // around the centroid. The bounds are worked out once, after the last point.
            for (const Vec3& v : g.vertices)
                hull->addPoint(btVector3(v.x - g.centroid.x, v.y - g.centroid.y, v.z - g.centroid.z), false);
            hull->recalcLocalAabb();
            const float mass = g.volume * plan.materialOf(g).density;
            btVector3 inertia(0, 0, 0);
            hull->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, hull.get(), inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), btVector3(g.centroid.x, g.centroid.y, g.centroid.z));
            auto body = std::make_unique<btRigidBody>(info);
            // The world keeps only a plain pointer; the two vectors own the hull and the body.
            world.addRigidBody(body.get());
            shapes.push_back(std::move(hull));
            bodies.push_back(std::move(body));
        }
    };

    StepTimes out;
    for (int i = 0; i < steps; ++i) {
        const auto t0 = Clock::now();
        if (i == 0) release();
        world.stepSimulation(kStep);
        out.ms.push_back(msSince(t0));
    }
    // The bodies leave the world before their owners free them.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(&ground);
    return out;
}

OurCollapse ourCollapse(std::shared_ptr<BuildingPlan> plan, int steps, const std::string& content) {
    Runtime rt({content, {}});
    Physics& physics = rt.addSystem<Physics>();
    GameObject* plot = rt.world().create("plot");
    GameObject* ground = rt.world().create("ground", &plot->transform());
    ground->transform().setLocalPosition({0, -0.5f, 0});
    // This takes the full size, where the Bullet box above takes half extents, so both grounds
    // measure 80 x 1 x 80.
    ground->addComponent<BoxCollider>()->setSize({80, 1, 80});
    GameObject* o = rt.world().create("tower", &plot->transform());
    auto* body = o->addComponent<FracturedBody>();
    body->setPlan(std::move(plan));

    OurCollapse out;
    // The environment turns all through a stage; a standing building turns with it.
    constexpr int kStanding = 60;
    auto t0 = Clock::now();
    for (int i = 0; i < kStanding; ++i) {
        plot->transform().setEulerAngles({0, float(i) * 0.1f, 0});
        physics.step(kStep);
    }
    // The average covers turning the plot as well as the physics step.
    out.standingMs = msSince(t0) / kStanding;

    for (int i = 0; i < steps; ++i) {
        t0 = Clock::now();
        if (i == 0) body->activate(true);
        physics.step(kStep);
        out.collapse.ms.push_back(msSince(t0));
    }
    out.piled = body->rubbleCount();
    return out;
}

}  // namespace ruinfield::bench
