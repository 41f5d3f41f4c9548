/*
 * Looks up the layers a sweep needs and runs the box query, sending each object found either to
 * the pull or to HitObject.
 */
#include "gameplay/skills/SweepQuery.h"

#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/HitQuery.h"

namespace Ruinfield {

SweepLayers SweepLayers::Lookup() {
    SweepLayers l;
    l.hit = engine::Layers::nameToLayer(Layers::Hit);
    l.building = engine::Layers::nameToLayer(Layers::Building);
    l.reward = engine::Layers::nameToLayer(Layers::Reward);
    // A layer that was not found is negative and must be skipped, as shifting by a negative count
    // is undefined. Layer 8 would add 256 to the mask.
    for (int layer : {l.reward, l.building, l.hit})
        if (layer >= 0) l.mask |= 1u << layer;
    return l;
}

void SweepBox(engine::Vec3 centre, engine::Vec3 halfExtents, std::uint32_t layerMask, const SweepPull& pull,
              SweepResultArr& results) {
    engine::Physics* physics = engine::Physics::instance();
    if (!physics) return;
    const int n = physics->overlapBox(centre, halfExtents, engine::Quat(1, 0, 0, 0), layerMask, results);
    ForEachFound(results, n, [&pull](engine::GameObject& go) {
        auto* fragment = go.getComponent<engine::Fragment>();
        if (!fragment) {
            HitObject(go);
            return;
        }
        if (fragment->state() != engine::FragmentState::Dynamic) return;
        engine::Vec3 way = pull.toward - fragment->position();
        if (pull.horizontal) way.y = 0;
        // Normalizing a zero vector gives NaN. With a horizontal pull this also covers a fragment
        // straight above or below the target.
        if (glm::length(way) < 1e-4f) return;
        // Distance does not change the strength: a way of (-3, 0, 0) and a force of 10 give (-10,
        // 0, 0).
        fragment->addForce(glm::normalize(way) * pull.force, pull.mode);
    });
}

}  // namespace Ruinfield
