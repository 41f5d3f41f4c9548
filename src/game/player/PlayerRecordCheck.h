// Fits a loaded player record to the tables: what names a level, weapon, building, task,
// skill or stage that the tables lack, and counters out of their range, are mended or dropped
// so that every rule can trust the record; everything else is kept as it was saved.
#pragma once

#include "game/player/Player.h"

namespace Ruinfield {

// Returns how many things were mended; each is logged as a warning. A table that is empty
// (not loaded) checks nothing.
int FitRecordToTables(Player& player, const DateTime& now);

}  // namespace Ruinfield
