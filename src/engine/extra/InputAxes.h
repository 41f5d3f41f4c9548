// Named input axes over the keys of the frame, as a desktop player expects them:
// "Horizontal" (Right or D, Left or A), "Vertical" (Up or W, Down or S), each -1, 0 or 1,
// and "Mouse ScrollWheel" (the wheel this frame). Any other name reads 0.
#pragma once

#include <string_view>

namespace engine {

class Input;

float inputAxis(const Input& input, std::string_view name);

}  // namespace engine
