// A kinematic capsule that moves by a displacement and stops at what it meets, sliding along
// it. The capsule stands upright around `center`; it is swept with rays through the physics
// queries, so it meets colliders but pushes nothing. Triggers and its own colliders are passed
// through.
#pragma once

#include "engine/scene/ComponentType.h"

#include <cstdint>

class CharacterController : public engine::Component {
    RF_COMPONENT(CharacterController, Component)
public:
    static void describe(engine::Fields<CharacterController>& f);

    // Moves by `motion`, shortened and turned along what is in the way; true when it touched
    // something.
    bool move(engine::Vec3 motion);

    float radius = 0.5f;
    float height = 2;
    engine::Vec3 center{0, 1, 0};
    float skinWidth = 0.05f;
    std::uint32_t layerMask = ~0u;

private:
    // How far the capsule may go along `dir` (unit) before it meets something, up to `length`.
    float clearance(engine::Vec3 from, engine::Vec3 dir, float length, engine::Vec3& normal) const;
};
