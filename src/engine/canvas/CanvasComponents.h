// The component types of the UI toolkit, for content.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine::ui {

void registerCanvasComponents(engine::ComponentRegistry& registry);

}  // namespace engine::ui
