// The component types of stage play (building, camera rig, bullets, effects, skill bodies),
// for the application's list of what content may name.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

void RegisterGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace Ruinfield
