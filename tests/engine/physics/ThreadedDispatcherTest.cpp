#include "engine/physics/ThreadedDispatcher.h"

#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using engine::ThreadedDispatcher;

namespace {

// A wall of hull bricks in one static compound, and a heap of boxes and hulls dropped on and
// against it: thousands of pairs once the heap has landed. Bricks go and bodies are taken out
// on the way, so that manifolds are let go inside the narrow phase and outside it.
class Heap {
public:
    explicit Heap(int workers) {
        if (workers > 0)
            dispatcher_ = std::make_unique<ThreadedDispatcher>(&config_, workers);
        else
            dispatcher_ = std::make_unique<btCollisionDispatcher>(&config_);
        world_ =
            std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), &broadphase_, &solver_, &config_);
        world_->setGravity({0, -9.81f, 0});
        for (const btVector3& c :
             {btVector3(0.3f, 0, 0), btVector3(-0.3f, 0.1f, 0), btVector3(0, 0.35f, 0.1f),
              btVector3(0, -0.3f, 0.2f), btVector3(0.1f, 0, 0.4f), btVector3(0, 0.1f, -0.35f),
              btVector3(0.2f, 0.2f, 0.2f)})
            hull_.addPoint(c);

        ground_.setCollisionShape(&groundShape_);
        ground_.setUserIndex(-1);
        ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -1, 0}));
        world_->addCollisionObject(&ground_, btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 8; ++y) {
                auto brick = std::make_unique<btConvexHullShape>();
                for (int c = 0; c < 8; ++c)
                    brick->addPoint({(c & 1 ? 0.5f : -0.5f) + 0.03f * float(y), (c & 2 ? 0.4f : -0.4f),
                                     (c & 4 ? 0.6f : -0.6f) - 0.02f * float(x)});
                wall_.addChildShape(
                    btTransform(btQuaternion::getIdentity(), {float(x) - 6, 0.4f + 0.8f * float(y), 0}),
                    brick.get());
                bricks_.push_back(std::move(brick));
            }
        wallObject_.setCollisionShape(&wall_);
        wallObject_.setUserIndex(-2);
        world_->addCollisionObject(&wallObject_, btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

        for (int i = 0; i < 420; ++i) {
            btCollisionShape* shape = i % 3 ? static_cast<btCollisionShape*>(&box_) : &hull_;
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            const btVector3 at(float(i % 10) * 0.9f - 4.5f, 7.0f + 0.7f * float(i / 60),
                               float((i / 10) % 6) * 0.9f - 2.0f);
            auto body = std::make_unique<btRigidBody>(1.0f, nullptr, shape, inertia);
            body->setWorldTransform(
                btTransform(btQuaternion(0.1f * float(i % 7), 0.2f, 0.05f * float(i % 5)), at));
            body->setUserIndex(i);
            world_->addRigidBody(body.get());
            bodies_.push_back(std::move(body));
        }
    }
    ~Heap() {
        for (auto& b : bodies_)
            if (b->isInWorld()) world_->removeRigidBody(b.get());
        world_->removeCollisionObject(&wallObject_);
        world_->removeCollisionObject(&ground_);
    }

    void step(int n) {
        world_->stepSimulation(1.0f / 60, 0, 1.0f / 60);
        mostPairs_ = std::max(mostPairs_, world_->getPairCache()->getNumOverlappingPairs());
        if (n % 40 == 20) {
            // A brick of the wall goes, as a standing fragment does when it is knocked loose.
            wall_.removeChildShapeByIndex(wall_.getNumChildShapes() / 2);
            world_->updateSingleAabb(&wallObject_);
        }
        if (n % 50 == 25) world_->removeRigidBody(bodies_[std::size_t(n) % bodies_.size()].get());
    }

    // Every body's placement and motion, and the solver's list of manifolds, as bytes.
    std::vector<unsigned char> snapshot() const {
        std::vector<unsigned char> out;
        const auto put = [&out](const void* p, std::size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            out.insert(out.end(), b, b + n);
        };
        for (const auto& b : bodies_) {
            put(&b->getWorldTransform(), sizeof(btTransform));
            put(&b->getLinearVelocity(), sizeof(btVector3));
        }
        for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
            const btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
            const int ends[2] = {pm->getBody0()->getUserIndex(), pm->getBody1()->getUserIndex()};
            put(ends, sizeof ends);
            const int points = pm->getNumContacts();
            put(&points, sizeof points);
            for (int p = 0; p < points; ++p)
                put(&pm->getContactPoint(p).m_positionWorldOnB, sizeof(btVector3));
        }
        return out;
    }

    int mostPairs() const { return mostPairs_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    int manifolds() const { return dispatcher_->getNumManifolds(); }

private:
    btDefaultCollisionConfiguration config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btBoxShape groundShape_{{60, 1, 60}};
    btCollisionObject ground_;
    btCompoundShape wall_{true};
    std::vector<std::unique_ptr<btConvexHullShape>> bricks_;
    btCollisionObject wallObject_;
    btBoxShape box_{{0.3f, 0.25f, 0.35f}};
    btConvexHullShape hull_{};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    int mostPairs_ = 0;
};

}  // namespace

// The narrow phase on threads leaves every body and every contact where one thread leaves them,
// step after step, whatever the number of threads.
TEST(ThreadedDispatcherTest, StepsAsOneThreadDoesToTheBit) {
    for (int workers : {1, 3}) {
        SCOPED_TRACE(workers);
        Heap alone(0), shared(workers);
        for (int n = 0; n < 240; ++n) {
            alone.step(n);
            shared.step(n);
            ASSERT_EQ(alone.manifolds(), shared.manifolds()) << "step " << n;
            ASSERT_TRUE(alone.snapshot() == shared.snapshot()) << "step " << n;
        }
        // Enough pairs that the threads took part.
        EXPECT_GT(shared.mostPairs(), 1000);
    }
}

// Work shared out is done once for every index, on the workers and the caller, between steps
// that still come out as one thread's; too little for a slice more stays on the caller.
TEST(ThreadedDispatcherTest, SharesOutEveryIndexOnceBetweenSteps) {
    Heap alone(0), shared(3);
    auto& dispatcher = static_cast<ThreadedDispatcher&>(shared.dispatcher());
    for (int n = 0; n < 120; ++n) {
        alone.step(n);
        shared.step(n);
        std::vector<std::atomic<int>> done(std::size_t(1000 + n));
        dispatcher.shareOut(int(done.size()), 7, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) done[std::size_t(i)].fetch_add(1);
        });
        for (std::size_t i = 0; i < done.size(); ++i)
            ASSERT_EQ(done[i].load(), 1) << "step " << n << ", index " << i;
    }
    EXPECT_TRUE(alone.snapshot() == shared.snapshot());

    std::vector<std::thread::id> ran;
    dispatcher.shareOut(5, 8, [&](int begin, int end) {
        EXPECT_EQ(begin, 0);
        EXPECT_EQ(end, 5);
        ran.push_back(std::this_thread::get_id());
    });
    EXPECT_EQ(ran, std::vector<std::thread::id>{std::this_thread::get_id()});
    dispatcher.shareOut(0, 8, [&](int, int) { ADD_FAILURE() << "nothing to share"; });
}
