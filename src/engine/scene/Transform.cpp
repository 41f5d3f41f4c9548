/*
 * Keeps the parent-child tree of scene objects and turns each one's local position, rotation and
 * scale into world values. The local setters write their fields and end in markDirty, which flags
 * this transform and its descendants; the world matrix is rebuilt only when localToWorld is next
 * asked for it. World setters convert their argument into the parent's space and go through the
 * local ones. Reparenting also edits the World's root list and has activation refreshed.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

void Transform::describe(Fields<Transform>& f) {
    f("position", &Transform::localPosition_)("rotation", &Transform::localRotation_)(
        "scale", &Transform::localScale_);
}

void Transform::markDirty() {
    dirty_ = true;
    ++version_;
    // The object hears of its own change before its children hear of theirs, so a rectangle
    // that resizes has re-placed its children before they look at where they are.
    onTransformChanged();
    // The walk does not stop at children already dirty, since their version and onTransformChanged
    // must still follow this change.
    for (Transform* c : children_) c->markDirty();
}

unsigned long Transform::version() const {
    // For a fresh child under a fresh parent the sum is 1 + 1 = 2; moving the parent bumps both
    // counters and gives 4.
    unsigned long v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v += p->version_;
    return v;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(Quat q) {
    // mat4_cast and the products in rotation() expect a unit quaternion.
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}
void Transform::setLocalPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation. The parent's call below rebuilds
        // any dirty ancestors on the way.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and ignores rotations, so under a turned, unevenly scaled parent the
    // result only approximates the world matrix.
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p);
}

void Transform::setRotation(Quat q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::rotate(Vec3 axis, float degrees) {
    setLocalRotation(localRotation_ * angleAxis(degrees, axis));
}

Vec3 Transform::transformPoint(Vec3 p) const {
    return Vec3(localToWorld() * Vec4(p, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    return Vec3(worldToLocal() * Vec4(p, 1));
}

void Transform::detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->isChildOf(this))) return;  // no cycles
    // World values are read while the old parent is still linked, because they walk its chain.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    World& world = gameObject().world_;
    if (!parent_) std::erase(world.rootList_, &gameObject());
    detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        world.rootList_.push_back(&gameObject());
        gameObject().scene_ = world.activeScene();
    }
    if (worldPositionStays) {
        const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // Divides out the new parent's scale: world 6 under parent 2 gives local 3. An axis where
        // the parent is 0 keeps the world value.
        localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z);
        localRotation_ = parent ? glm::inverse(parent->rotation()) * wr : wr;
        localPosition_ = parent ? Vec3(parent->worldToLocal() * Vec4(wp, 1)) : wp;
    }
    markDirty();
    world.refreshActivation(gameObject());
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken; a later one of the same name is not tried if the
        // rest of the path fails.
        for (Transform* c : t->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        // "Barrel/Tip" leaves "Tip" for the next round; without a slash the path becomes empty and
        // the loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the upper bound means the end: moving A in [A, B, C] to 5
    // gives 2, hence [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    parent_->markDirty();  // drawing order of the parent's children changed
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
