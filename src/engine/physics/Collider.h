// Colliders: the shapes that scene objects collide, trigger and are found by queries with.
//
// A collider without a rigidbody above it is static geometry that follows its transform. Under
// a rigidbody it is part of that body's shape. A trigger makes no contacts; it reports what
// enters and leaves it, with its motion swept so that a fast one never passes through a wall.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/scene/ComponentType.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

class Collider : public Component {
    RF_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;
    static void describe(Fields<Collider>& f) {
        f("isTrigger", &Collider::isTrigger_);
        f("center", &Collider::center_);
    }

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Offset of the shape in the object's own frame.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    int layer() const;
    // The rigidbody this collider moves with, or null for static geometry.
    virtual Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;

    // The shape, scaled by `scale`, in the collider's own frame (centre offset not applied).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // Call after a change of shape or trigger setting.
    void shapeChanged();

    struct State;
    State& state() const { return *state_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool isTrigger_ = false;
    Vec3 center_{0};
    std::unique_ptr<State> state_;
};

class BoxCollider : public Collider {
    RF_COMPONENT(BoxCollider, Collider)
public:
    static void describe(Fields<BoxCollider>& f) { f("size", &BoxCollider::size_); }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    Vec3 size_{1};
};

class SphereCollider : public Collider {
    RF_COMPONENT(SphereCollider, Collider)
public:
    static void describe(Fields<SphereCollider>& f) { f("radius", &SphereCollider::radius_); }
    float radius() const { return radius_; }
    void setRadius(float r);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

// A capsule along one axis of the object: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
    RF_COMPONENT(CapsuleCollider, Collider)
public:
    static void describe(Fields<CapsuleCollider>& f) {
        f("radius", &CapsuleCollider::radius_);
        f("height", &CapsuleCollider::height_);
        f("direction", &CapsuleCollider::direction_);
    }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void setRadius(float r);
    void setDirection(int axis);
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;  // end to end, caps included
    int direction_ = 1;
};

// The convex hull of a mesh's points: the mesh set in code, else the asset at `mesh`, else
// the mesh of a renderer on the same object.
class MeshCollider : public Collider {
    RF_COMPONENT(MeshCollider, Collider)
public:
    static void describe(Fields<MeshCollider>& f) { f("mesh", &MeshCollider::meshPath_); }
    void setMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    std::string meshPath_;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
