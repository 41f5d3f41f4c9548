// The game's own parts of the playtest: the `player` setup command, the `playing` state, the
// simple player of `play`, and the page, windows, player, stage and sounds of the state.
#pragma once

#include "Playtest.h"

namespace ruinfield::playtest {

// Adds them to `hooks`; call before the game starts.
void addGameHooks(Hooks& hooks);

}  // namespace ruinfield::playtest
