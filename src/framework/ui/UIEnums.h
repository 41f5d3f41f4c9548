// The levels, creation kinds and depth bands of the older UI layer's views.
#pragma once

#include <cstdint>

namespace TarnFramework {

// Level1 views have a blurred backdrop; the manager closes views by level.
enum class UILevel : std::uint8_t { None = 0, Level1 = 1, Level2 = 2, Level3 = 3, Common = 4 };
// Res: the panel is made from a layout and destroyed with the view; Go: an existing object
// that the view only hides.
enum class UICreateType : std::uint8_t { Res = 0, Go = 1 };
// The band the sorter places a view in; lower bands are drawn below.
enum class UIDepth { Bottom = 1, Normal = 2, Top = 3 };

}  // namespace TarnFramework
