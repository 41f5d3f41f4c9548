// A body that the physics moves: its shape is every collider on its object and below it (down
// to the next rigidbody). A kinematic body follows its transform and pushes others; a dynamic
// one writes its motion back to the transform.
#pragma once

#include "engine/scene/ComponentType.h"

#include <memory>

class btRigidBody;

namespace engine {

class Collider;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
    RF_COMPONENT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;
    static void describe(Fields<Rigidbody>& f) {
        f("mass", &Rigidbody::mass_);
        f("drag", &Rigidbody::drag_);
        f("angularDrag", &Rigidbody::angularDrag_);
        f("useGravity", &Rigidbody::useGravity_);
        f("isKinematic", &Rigidbody::isKinematic_);
        f("continuous", &Rigidbody::continuous_);
    }

    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    // Swept collision against static geometry for fast bodies.
    bool continuous() const { return continuous_; }

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);
    Vec3 position() const;
    Quat rotation() const;
    // Moves a body at once, as a teleport.
    void setPosition(Vec3 p);
    void setRotation(Quat q);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // A push away from `position` that fades to nothing at `radius`; `upwardsModifier` moves the
    // centre of the blast down so that bodies are thrown upward as well.
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();

    // Used by the physics.
    struct State;
    State& state() const { return *state_; }
    btRigidBody* body() const;
    void applyProperties();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuous_ = false;
    std::unique_ptr<State> state_;
};

}  // namespace engine
