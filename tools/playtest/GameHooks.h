// The game's own parts of the playtest: the `player` setup command, the `playing` state, the
// simple player of `play`, and the page, windows, player, stage and sounds of the state.
#pragma once

#include "Playtest.h"

#include <string>
#include <string_view>

namespace ruinfield::playtest {

// Adds them to `hooks`; call before the game starts.
void addGameHooks(Hooks& hooks);

// The open windows and popups, oldest first, by class.
nlohmann::json openWindows();
bool windowOpen(std::string_view type);
// The class of the page on show; empty before there is one.
std::string currentPage();

}  // namespace ruinfield::playtest
