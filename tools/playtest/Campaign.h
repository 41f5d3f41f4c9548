// The playtest's `campaign`: a player who plays stage after stage on what the stages pay, as a
// player would, through the game's own screens.
#pragma once

#include "Playtest.h"

namespace ruinfield::playtest {

// campaign STAGES [TRIES]: plays on, from a stage in play or the lobby, until STAGES more stages
// are won. In the lobby it dismisses what is open, buys one level of the cheapest upgrade it can
// pay for, unlocks in the arsenal the skills it can pay for with money, cheapest first, buys the
// cheapest upgrade again until none is left that it can, and builds with every building piece;
// it declines every offer that asks for an advertisement. In play it fires every ready skill.
// It fails when a stage is lost TRIES times (default 3). The answer lists each won stage: its
// number and city, tries, seconds in play of the won try, the money its tries and the buildings
// finished after it earned, the money spent after it, the levels then, the skills unlocked after
// it, and after how many won stages each city building was finished.
nlohmann::json campaign(Playtest& playtest, const std::vector<std::string>& args);

}  // namespace ruinfield::playtest
