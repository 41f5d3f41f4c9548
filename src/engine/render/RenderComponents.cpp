#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>();
    registry.add<MeshRenderer>();
    registry.add<Light>();
    registry.add<Sky>();
}

}  // namespace engine
