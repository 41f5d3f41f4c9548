/*
 * Keeps the settings of each collider and builds Bullet shapes from them. The setters only store a
 * value and mark the collider, and the body it belongs to, as dirty; makeShape() reads the current
 * fields when it is called, bakes the scale into the shape and hands ownership to the caller.
 * Enabling and disabling add the collider to Physics and take it out, and do nothing while there
 * is no Physics instance.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Collider() : state_(std::make_unique<State>()) {}

Collider::~Collider() {
    // Otherwise Physics would keep a pointer to a collider destroyed while still registered.
    if (state_ && state_->registered)
        if (Physics* p = Physics::instance()) p->removeCollider(this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

int Collider::layer() const {
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    btVector3 lo, hi;
    if (state_ && state_->shape) {
        btTransform pose = colliderPose(*this);
        state_->shape->getAabb(pose, lo, hi);
        return {toGlm(lo), toGlm(hi)};
    }
    // With no shape built yet, a temporary one is made at the current world scale, just for
    // measuring.
    auto shape = makeShape(transform().lossyScale());
    shape->getAabb(colliderPose(*this), lo, hi);
    return {toGlm(lo), toGlm(hi)};
}

void Collider::shapeChanged() {
    if (!state_) return;
    state_->dirty = true;
    if (Rigidbody* b = state_->body.get()) b->state().dirty = true;
}

void Collider::onEnable() {
    if (Physics* p = Physics::instance()) p->addCollider(this);
}

void Collider::onDisable() {
    if (state_)
        if (Physics* p = Physics::instance()) p->removeCollider(this);
}

namespace {
// Mirrored or flattened scales still give a usable size: -2 becomes 2 and 0 becomes 0.0001.
float positive(float v) {
    return std::max(std::abs(v), 1e-4f);
}
}  // namespace

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    const Vec3 half(positive(size_.x * scale.x) * 0.5f, positive(size_.y * scale.y) * 0.5f,
                    positive(size_.z * scale.z) * 0.5f);
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet counts a box's margin inside its half extents, so a thin box needs a smaller one: a
    // half extent of 0.02 gets a margin of 0.01.
    box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return box;
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 3, 2)
    // becomes 1.5.
    const float s = std::max(std::abs(scale.x), std::max(std::abs(scale.y), std::abs(scale.z)));
    return std::make_unique<btSphereShape>(positive(radius_ * s));
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    // Clamped again because describe() exposes the field directly, past setDirection(), and the
    // value indexes a vector below.
    const int axis = std::clamp(direction_, 0, 2);
    const Vec3 a = glm::abs(scale);
    const float along = a[axis];
    const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
    const float r = positive(radius_ * across);
    // Bullet wants the straight part without the caps: height 2 and radius 0.5 leave 1. A height
    // below two radii leaves 0, which is a sphere.
    const float straight = std::max(height_ * along - 2 * r, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    std::shared_ptr<const Mesh> mesh = mesh_;
    if (!mesh && !meshPath_.empty())
        if (Runtime* rt = Runtime::tryGet()) mesh = rt->assets().load<Mesh>(meshPath_);
    if (!mesh)
        if (const auto* r = gameObject().getComponent<MeshRenderer>()) mesh = r->mesh();
    // Fewer than four points enclose no volume, so a unit box under the same scale stands in.
    if (!mesh || mesh->positions.size() < 4) {
        auto box = std::make_unique<btBoxShape>(toBt(glm::max(glm::abs(scale) * 0.5f, Vec3(1e-4f))));
        return box;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then computed once after the loop and not again
    // for every point.
    for (const Vec3& p : mesh->positions) hull->addPoint(toBt(p * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(0.01f);
    return hull;
}

}  // namespace engine
