#include "engine/extra/InputAxes.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
float pair(const Input& in, const char* plus, const char* plusAlt, const char* minus, const char* minusAlt) {
    const bool p = in.getKey(plus) || in.getKey(plusAlt);
    const bool m = in.getKey(minus) || in.getKey(minusAlt);
    return static_cast<float>(p) - static_cast<float>(m);
}
}  // namespace

float inputAxis(const Input& input, std::string_view name) {
    if (name == "Horizontal") return pair(input, "Right", "D", "Left", "A");
    if (name == "Vertical") return pair(input, "Up", "W", "Down", "S");
    // The wheel turns a notch at a time; a notch reads as a tenth, as desktop players expect.
    if (name == "Mouse ScrollWheel") return input.pinchDelta() * 0.1f;
    return 0;
}

}  // namespace engine
