#include "gameplay/skills/SweepQuery.h"

#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/HitInterfaces.h"

namespace Ruinfield {

SweepLayers SweepLayers::Lookup() {
    SweepLayers l;
    l.hit = engine::Layers::nameToLayer(Layers::Hit);
    l.building = engine::Layers::nameToLayer(Layers::Building);
    l.reward = engine::Layers::nameToLayer(Layers::Reward);
    for (int layer : {l.reward, l.building, l.hit})
        if (layer >= 0) l.mask |= 1u << layer;
    return l;
}

void SweepBox(engine::Vec3 centre, engine::Vec3 halfExtents, std::uint32_t layerMask, const SweepPull& pull,
              SweepResultArr& results) {
    engine::Physics* physics = engine::Physics::instance();
    if (!physics) return;
    const int n = physics->overlapBox(centre, halfExtents, engine::Quat(1, 0, 0, 0), layerMask, results);
    // Collect first: a hit may set off or hide objects, and the buffer stays as the query left it.
    std::array<engine::ObjectRef, std::tuple_size_v<SweepResultArr>> found;
    for (int i = 0; i < n; ++i)
        found[static_cast<std::size_t>(i)] =
            engine::ObjectRef(&results[static_cast<std::size_t>(i)]->gameObject());
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = found[static_cast<std::size_t>(i)].get();
        if (!go) continue;
        if (auto* fragment = go->getComponent<engine::Fragment>()) {
            if (fragment->state() != engine::FragmentState::Dynamic) continue;
            engine::Vec3 way = pull.toward - fragment->position();
            if (pull.horizontal) way.y = 0;
            if (glm::length(way) < 1e-4f) continue;
            fragment->addForce(glm::normalize(way) * pull.force, pull.mode);
            continue;
        }
        for (const auto& c : go->components())
            if (auto* hit = dynamic_cast<IHit*>(c.get())) {
                hit->Hit();
                break;
            }
    }
}

}  // namespace Ruinfield
