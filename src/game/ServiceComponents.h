// The component types of the game's services (advertisement marks, countdown, reminders,
// tutorial), for the application's list of what content may name.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace Ruinfield
