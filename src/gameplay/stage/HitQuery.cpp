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
    if (!physics || layer < 0) return;
    const int n = physics->overlapSphere(center, radius, 1u << layer, results);
    // Collect first: a hit may hide or return objects, and the buffer stays as the query left it.
    std::array<engine::ObjectRef, 50> found;
    for (int i = 0; i < n; ++i)
        found[static_cast<std::size_t>(i)] =
            engine::ObjectRef(&results[static_cast<std::size_t>(i)]->gameObject());
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = found[static_cast<std::size_t>(i)].get();
        if (!go) continue;
        for (const auto& c : go->components())
            if (auto* hit = dynamic_cast<IHit*>(c.get())) {
                hit->Hit();
                break;
            }
    }
}

}  // namespace Ruinfield
