// What the physics keeps beside its components: Bullet objects and conversions. Engine only.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handles.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(Vec3 p, Quat q) {
    return btTransform(toBt(q), toBt(p));
}

// A link that stands for one collider whatever the child.
class SingleLink final : public BodyLink {
public:
    explicit SingleLink(Collider* c) : collider_(c) {}
    Collider* collider(int) const override { return collider_; }

private:
    Collider* collider_;
};

struct Collider::State {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static or trigger collider
    std::unique_ptr<SingleLink> link;
    Ref<Rigidbody> body;  // the rigidbody whose shape holds this one
    Vec3 builtScale{0};
    unsigned long version = 0;
    bool registered = false;  // enabled and known to the physics
    bool dirty = true;        // shape or placement to be rebuilt
    bool inWorld = false;
    btTransform lastPose = btTransform::getIdentity();  // a trigger's pose at the last step
    bool hasLastPose = false;
};

class CompoundLink final : public BodyLink {
public:
    Collider* collider(int child) const override {
        if (child < 0 || child >= static_cast<int>(children.size()))
            return children.empty() ? nullptr : children[0].get();
        return children[static_cast<std::size_t>(child)].get();
    }
    std::vector<Ref<Collider>> children;
};

struct Rigidbody::State {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // a body with no solid collider collides with nothing
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    CompoundLink link;
    unsigned long version = 0;
    bool registered = false;
    bool dirty = true;
    bool inWorld = false;
    bool solid = false;
};

// The pose of a transform as Bullet sees it (scale is in the shapes).
btTransform poseOf(const Transform& t);
// The pose of a collider's own object: its transform moved by the centre offset.
btTransform colliderPose(const Collider& c);

}  // namespace engine
