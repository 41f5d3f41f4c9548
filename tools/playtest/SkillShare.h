// The playtest's `release`: what one skill brings down on its own, measured on a landmark that
// nothing has touched.
#pragma once

#include "Playtest.h"

namespace ruinfield::playtest {

// release SKILL [MIN MAX]: starts the current stage from the lobby when none is in play, fails
// unless its landmark stands whole, fires the skill (a number of `SkillType`) as its button
// does, lets it run for its stay time and two seconds more, and then leaves the stage for the
// lobby. The answer gives the share of the stage's target brought down (`share`, not capped at
// 1), the fragments knocked loose, the height of the landmark's highest fragment (`top`), the
// most knocked loose in one frame (`mostInFrame`), the seconds measured and whether the skill
// won the stage (`won`: counting stops at the win). With MIN and MAX it fails when the share
// lies outside them.
nlohmann::json release(Playtest& playtest, const std::vector<std::string>& args);

}  // namespace ruinfield::playtest
