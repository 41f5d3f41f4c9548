// One piece of a fractured building, as the rest of the game sees it.
//
// Each fragment is a small scene object below its body's, carrying this collider so that ray
// casts, overlap queries and triggers find it. Its physics belongs to the body: a standing
// fragment is part of the building's static geometry; a loose one is a rigid body until it
// settles into the rubble, which stays static geometry that later debris piles on.
#pragma once

#include "engine/destruction/BuildingPlan.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {

class FracturedBody;

// What a fragment reports. Once knocked loose it reports Dynamic for good, also while it
// sleeps or lies in the rubble.
enum class FragmentState { Dynamic, Sleeping, Inactive, Kinematic, Static };

class Fragment : public Collider {
    RF_COMPONENT(Fragment, Collider)
public:
    // The fragment a collider stands for, or null.
    static Fragment* of(const Collider& c);
    static Fragment* of(const Collider* c) { return c ? of(*c) : nullptr; }

    FracturedBody* body() const;
    int index() const { return index_; }
    const FragmentGeometry& geometry() const;

    FragmentState state() const { return state_; }
    // Changes only what the fragment reports; it does not knock it loose.
    void setState(FragmentState s) { state_ = s; }
    // Still part of the standing building.
    bool standing() const;
    // Knocked loose and moving (not settled in the rubble).
    bool moving() const;
    bool touchesGround() const;
    std::vector<Fragment*> neighbours() const;

    float volume() const;
    float mass() const;
    Vec3 position() const;  // of its centre
    Quat rotation() const;
    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    // Forces on a loose fragment; one settled in the rubble wakes. A standing one ignores them.
    void setVelocity(Vec3 v);
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    // Knocks it loose; with the check, whatever then lost its way to the ground falls too.
    void activate(bool connectivityCheck = true);

    Rigidbody* attachedRigidbody() const override { return nullptr; }
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class FracturedBody;
    Ref<FracturedBody> body_;
    int index_ = -1;
    FragmentState state_ = FragmentState::Static;
};

}  // namespace engine
