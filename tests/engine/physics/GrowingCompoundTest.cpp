#include "engine/physics/GrowingCompound.h"

#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A box resting on the first brick of a static compound of bricks, in a world of its own.
class Resting {
public:
    explicit Resting(bool growing) {
        if (growing) engine::growing_compound::install(dispatcher_);
        world_.setGravity({0, -9.81f, 0});
        compound_.addChildShape(btTransform::getIdentity(), &brick_);
        if (growing) engine::growing_compound::mark(compound_);
        ground_.setCollisionShape(&compound_);
        world_.addCollisionObject(&ground_, btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        btVector3 inertia;
        box_.calculateLocalInertia(1, inertia);
        body_ = std::make_unique<btRigidBody>(1, nullptr, &box_, inertia);
        body_->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, 0.7f, 0}));
        body_->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body_.get());
    }
    ~Resting() {
        world_.removeRigidBody(body_.get());
        world_.removeCollisionObject(&ground_);
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) world_.stepSimulation(1.0f / 60, 0);
    }
    // Brick `at` along x, beside the first.
    void add(float at) {
        compound_.addChildShape(btTransform(btQuaternion::getIdentity(), {at, 0, 0}), &brick_);
        world_.updateSingleAabb(&ground_);
    }
    void removeLast() {
        compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
        engine::growing_compound::mark(compound_);
        world_.updateSingleAabb(&ground_);
    }
    // How long the box's longest-lived contact with the bricks has lasted, in Bullet's count of
    // refreshes; 0 with none.
    int contactAge() {
        int age = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            for (int p = 0; p < m->getNumContacts(); ++p)
                age = std::max(age, m->getContactPoint(p).getLifeTime());
        }
        return age;
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    btBoxShape brick_{{0.5f, 0.5f, 0.5f}};
    btBoxShape box_{{0.2f, 0.2f, 0.2f}};
    btCompoundShape compound_{true};
    btCollisionObject ground_;
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace

// Bricks added beside the one a box rests on leave its contacts as they were; a brick taken away
// starts them afresh. Bullet's own algorithm starts afresh at every change.
TEST(GrowingCompound, ContactsLastWhileTheCompoundOnlyGrows) {
    Resting growing(true);
    growing.steps(30);
    const int settled = growing.contactAge();
    ASSERT_GT(settled, 10) << "the box rests on the first brick";
    growing.add(3);
    growing.add(-3);
    growing.steps(5);
    EXPECT_GT(growing.contactAge(), settled) << "kept across the bricks added";
    growing.removeLast();
    growing.steps(5);
    EXPECT_LT(growing.contactAge(), settled / 2) << "started afresh after a removal";

    Resting plain(false);
    plain.steps(30);
    plain.add(3);
    plain.steps(5);
    EXPECT_LT(plain.contactAge(), settled / 2);
}
