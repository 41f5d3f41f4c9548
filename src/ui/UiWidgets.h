// The widget, effect and input component types that layouts may name.
#pragma once

#include "engine/scene/ComponentType.h"

namespace ruinfield::ui {

void registerWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace ruinfield::ui
