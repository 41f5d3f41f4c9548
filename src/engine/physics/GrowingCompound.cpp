/*
 * Replaces Bullet's algorithm for compound shapes with one that keeps its per-child state when
 * children were only appended, where Bullet would rebuild it all on any change of revision.
 * install() registers it with a dispatcher, mark() stores a removal's revision in the shape, and
 * processCollision() compares that with the revision its pair last saw. Once a shape is marked,
 * every later removal needs a new mark() before the next collision pass, or old state would be
 * matched to the wrong children.
 */
#include "engine/physics/GrowingCompound.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <new>

namespace engine::growing_compound {
namespace {

// The shape's user index holds the revision of its last removal; shapes not marked have -1.
class Algorithm final : public btCompoundCollisionAlgorithm {
public:
    using btCompoundCollisionAlgorithm::btCompoundCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const auto* shape =
            static_cast<const btCompoundShape*>((m_isSwapped ? body1 : body0)->getCollisionShape());
        // If the pair saw revision 7, the last removal was at 5 and the shape is now at 9, only
        // additions came since. A removal at 8 fails the test and leaves the rebuild to Bullet.
        const int lastRemoval = shape->getUserIndex();
        // Only added to since this pair last looked: the old children keep their places.
        if (shape->getUpdateRevision() != m_compoundShapeRevision && lastRemoval >= 0 &&
            lastRemoval <= m_compoundShapeRevision && shape->getDynamicAabbTree() &&
            shape->getNumChildShapes() >= m_childCollisionAlgorithms.size()) {
            // Null slots are filled by the base class when a new child first overlaps, which it
            // does only for shapes with an AABB tree.
            m_childCollisionAlgorithms.resize(shape->getNumChildShapes(), nullptr);
            // With the revisions equal, the base call below sees no change and skips its rebuild.
            m_compoundShapeRevision = shape->getUpdateRevision();
        }
        btCompoundCollisionAlgorithm::processCollision(body0, body1, info, result);
    }
};

template <bool Swapped>
struct Create final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // The dispatcher frees algorithms itself, so the memory has to come from it.
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
        return new (memory) Algorithm(ci, body0, body1, Swapped);
    }
};

// The dispatcher keeps only pointers to these, so they have static lifetime.
Create<false> createPlain;
Create<true> createSwapped;

}  // namespace

void mark(btCompoundShape& shape) {
    // Must run after the removal, which raises the revision.
    shape.setUserIndex(shape.getUpdateRevision());
}

void install(btCollisionDispatcher& dispatcher) {
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        // Pairs of two compounds keep the algorithm the dispatcher already has.
        if (other == COMPOUND_SHAPE_PROXYTYPE) continue;
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, &createPlain);
        dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, &createSwapped);
    }
}

}  // namespace engine::growing_compound
