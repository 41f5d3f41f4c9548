/*
 * Collects the colliders on one layer within a sphere and passes their objects to HitObject, which
 * calls the first IHit component it finds.
 */
#include "gameplay/stage/HitQuery.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/HitInterfaces.h"

namespace Ruinfield {

void CheckHitObjects(engine::Vec3 center, float radius, HitResultArr& results) {
    engine::Physics* physics = engine::Physics::instance();
    const int layer = engine::Layers::nameToLayer(Layers::Hit);
    // A negative layer must not reach the shift below, which would be undefined.
    if (!physics || layer < 0) return;
    const int n = physics->overlapSphere(center, radius, 1u << layer, results);
    ForEachFound(results, n, HitObject);
}

void HitObject(engine::GameObject& go) {
    for (const auto& c : go.components())
        if (auto* hit = dynamic_cast<IHit*>(c.get())) {
            hit->Hit();
            // Leaving right after the hit also means the component list is not read again once Hit
            // has run.
            return;
        }
}

}  // namespace Ruinfield
