/*
 * Moves an upright capsule by measuring free distance with rays and then setting the transform
 * directly. Each pass of move asks clearance how far the capsule can go, advances that far and
 * turns the remainder along the surface whose normal clearance returned. Nothing is kept between
 * calls except the public settings and the transform itself.
 */
#include "foundation/CharacterController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

void CharacterController::describe(engine::Fields<CharacterController>& f) {
    f("radius", &CharacterController::radius)("height", &CharacterController::height)(
        "center", &CharacterController::center)("skinWidth", &CharacterController::skinWidth)(
        "layerMask", &CharacterController::layerMask);
}

float CharacterController::clearance(engine::Vec3 from, engine::Vec3 dir, float length,
                                     engine::Vec3& normal) const {
    // Without a physics instance nothing can block, so the full length is free.
    const engine::Physics* physics = engine::Physics::instance();
    if (!physics) return length;
    // Rays from the capsule's core at three heights and three points across its width; each
    // starts where the capsule's surface is along `dir`.
    const float half = std::max(0.0f, height * 0.5f - radius);
    engine::Vec3 side = glm::cross(engine::kUp, dir);
    // A vertical dir makes the cross product vanish, and normalizing it would divide by zero.
    side = glm::length(side) < 1e-4f ? engine::kRight : glm::normalize(side);
    float best = length;
    for (float h : {-half, 0.0f, half}) {
        for (float across : {-0.7f, 0.0f, 0.7f}) {
            const float reach = radius * std::sqrt(1 - across * across);
            const engine::Vec3 origin = from + engine::Vec3(0, h, 0) + side * (across * radius);
            for (const engine::RaycastHit& hit :
                 physics->raycastAll(engine::Ray{origin, dir}, reach + length + skinWidth, layerMask,
                                     engine::QueryTriggers::Ignore)) {
                if (!hit.collider || &hit.collider->gameObject() == &gameObject()) continue;
                // With radius 0.5 and skin 0.05, a centre ray hitting at 1.0 leaves 0.45 free.
                // Inside the skin the result is 0, never a step backwards.
                const float free = std::max(0.0f, hit.distance - reach - skinWidth);
                if (free < best) {
                    best = free;
                    // Written only when a hit shortens the step, so it belongs to the nearest
                    // obstacle.
                    normal = hit.normal;
                }
                break;  // nearest first: the rest lie behind it
            }
        }
    }
    return best;
}

bool CharacterController::move(engine::Vec3 motion) {
    engine::Transform& t = transform();
    bool touched = false;
    // Slide: what a wall takes off the step is turned along the wall, a few times at most.
    for (int pass = 0; pass < 3; ++pass) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const engine::Vec3 dir = motion / length;
        engine::Vec3 normal(0);
        const float free = clearance(t.position() + t.rotation() * center, dir, length, normal);
        t.setPosition(t.position() + dir * free);
        if (free >= length) break;
        touched = true;
        const engine::Vec3 rest = dir * (length - free);
        // Removes the part that points into the surface: a rest of (1,0,1) against normal (-1,0,0)
        // becomes (0,0,1). Whatever remains after the third pass is dropped.
        motion = rest - normal * glm::dot(rest, normal);
    }
    return touched;
}
