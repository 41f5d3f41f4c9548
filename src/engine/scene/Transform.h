// Place, turn and size of a scene object, relative to its parent.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
    RF_COMPONENT(Transform, Component)
public:
    static void describe(Fields<Transform>& f);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    // Both at once, as one change.
    void setLocalPositionAndRotation(Vec3 p, Quat q);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void setForward(Vec3 f) { setRotation(lookRotation(f)); }
    void lookAt(Vec3 target, Vec3 worldUp = kUp) { setRotation(lookRotation(target - position(), worldUp)); }
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Turns about an axis of its own frame by `degrees`.
    void rotate(Vec3 axis, float degrees);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }

    Transform* parent() const { return parent_; }
    // With `worldPositionStays` the object keeps its place in the world.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // The descendant at "a/b/c", each part a child's name; null when there is none.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(parent_ ? parent_->childCount() : 0) - 1); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform* ancestor) const;
    Transform* root();

    // Call after the fields were written directly, as content loading does.
    void fieldsLoaded() { markDirty(); }

    // Bumped on every change of this transform or an ancestor, for caches of world data.
    unsigned long version() const;

protected:
    // Called after the local transform or the parent changed.
    virtual void onTransformChanged() {}
    void markDirty();

private:
    friend class GameObject;
    friend class World;
    void detach();

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    unsigned long version_ = 1;
};

}  // namespace engine
