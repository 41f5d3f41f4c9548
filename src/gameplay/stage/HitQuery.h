// The hit query around a blast: every hit object on the layer "Hit" within the radius is told
// it was hit. Results go into a buffer that each projectile owns, so a query allocates nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"

#include <array>
#include <cstddef>

namespace Ruinfield {

using HitResultArr = std::array<engine::Collider*, 50>;

void CheckHitObjects(engine::Vec3 center, float radius, HitResultArr& results);

// Tells the first hit object on `go` that it was hit.
void HitObject(engine::GameObject& go);

// Visits the objects of a query's first `n` results. They are taken as handles first: a visit
// may set off, hide or return objects, and the buffer stays as the query left it.
template <std::size_t N, class Visit>
void ForEachFound(const std::array<engine::Collider*, N>& results, int n, Visit&& visit) {
    std::array<engine::ObjectRef, N> found;
    for (int i = 0; i < n; ++i)
        found[static_cast<std::size_t>(i)] =
            engine::ObjectRef(&results[static_cast<std::size_t>(i)]->gameObject());
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* go = found[static_cast<std::size_t>(i)].get()) visit(*go);
}

}  // namespace Ruinfield
