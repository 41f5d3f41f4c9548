// Mends a loaded player record where it cannot stand: counters out of their range, repeated
// entries, a selection of what is not owned. What names a row that the tables lack (a weapon,
// building, task, handbook claim, or a level above a table's top) is kept as saved, since a
// later table may bring the row back; the rules pass over it.
#pragma once

#include "game/player/Player.h"

namespace Ruinfield {

// Returns how many things were mended; each is logged as a warning.
int FitRecordToTables(Player& player, const DateTime& now);

}  // namespace Ruinfield
