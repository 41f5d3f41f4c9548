/*
 * Registers the destruction package's component types with the registry the caller passes in,
 * keeping no state of its own.
 */
#include "engine/destruction/DestructionComponents.h"

#include "engine/destruction/ActivationVolume.h"
#include "engine/destruction/Bomb.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/ImpactGun.h"

namespace engine {

void registerDestructionComponents(ComponentRegistry& registry) {
    // Fragment is left out here: FracturedBody::build() creates one per piece itself.
    registry.add<FracturedBody>();
    registry.add<ImpactGun>();
    registry.add<Bomb>();
    registry.add<ActivationVolume>();
}

}  // namespace engine
