// Gives the stage controller the game's own screens and stage scene parts.
#pragma once

namespace ruinfield {

void wireStage();

}  // namespace ruinfield
