// The foundation's component types, for the application's list of what content may name.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Foundation {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace Foundation
