// Spawning from the object pools: every projectile, effect and gameplay model of a stage is
// taken here by resource path and given back to the pool when it ends.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace Ruinfield {

class ParticleFx;

class ModelCreater {
public:
    // An active copy from the pool of `path` (made with one copy on first use); with a parent it
    // sits at the parent's origin with unit scale and no turn. Null when the template is missing.
    static engine::GameObject* CreateObject(std::string_view path, engine::Transform* parent = nullptr);

    // The component T of such a copy; null when the copy has none.
    template <class T>
    static T* CreateModel(std::string_view path, engine::Transform* parent = nullptr) {
        engine::GameObject* go = CreateObject(path, parent);
        return go ? go->getComponent<T>() : nullptr;
    }

    // An effect at a world position that gives itself back after `duration` seconds of real time
    // (-1: its own stay time).
    static ParticleFx* CreateParticle(std::string_view path, engine::Vec3 position,
                                      engine::Transform* parent = nullptr, float duration = -1);

    // Gives a copy back to its pool; a copy already back is left alone.
    static void DestroyModel(engine::GameObject* go);
};

}  // namespace Ruinfield
