// The UI framework's component types, for the application's list of what content may name.
#pragma once

#include "engine/scene/ComponentType.h"

namespace UIFramework {

void RegisterUICoreComponents(engine::ComponentRegistry& registry);

}  // namespace UIFramework
