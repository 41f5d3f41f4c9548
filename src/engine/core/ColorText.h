// Colours as content writes them.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// A colour written "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> colorFromText(std::string_view text);

}  // namespace engine
