/*
 * Hands cameras, meshes, lights, sky, particles, lines and both sides of camera shake to the
 * caller's registry, one add call per type; a further type needs its own line here.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>();
    registry.add<MeshRenderer>();
    registry.add<Light>();
    registry.add<Sky>();
    registry.add<ParticleSystem>();
    registry.add<LineRenderer>();
    registry.add<CameraShakeSource>();
    registry.add<CameraShakeListener>();
}

}  // namespace engine
