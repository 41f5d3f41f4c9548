// The component list: every type that scenes, templates and layouts may name.
#include "app/lib/Game.h"

namespace ruinfield {

void registerComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

void installSystems(engine::Runtime& runtime) {
    (void)runtime;
}

}  // namespace ruinfield
