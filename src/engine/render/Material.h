// How a surface is shaded.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class Shading {
    Lit,          // sun, sky light and shadows
    Unlit,        // flat colour
    Transparent,  // unlit, alpha blended, no depth writes
    Additive,     // unlit, added to what is behind, no depth writes
};

struct Material {
    Shading shading = Shading::Lit;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;
    Vec2 uvScroll{0};    // texture offset per second, for scrolling lines
    float emission = 0;  // 0..1: how much the colour glows instead of taking light
    bool castShadows = true;
    bool doubleSided = false;
    std::string name;  // for logs and tools
};

}  // namespace engine
