// The 32 layers of scene objects: their names and which pairs collide.
//
// Loaded from the content file "ProjectSettings" ({"layers": ["Default", ...],
// "ignoreCollisions": [["Bullet", "Bullet"], ...]}); layers not named there have no name.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAll = 0xffffffffu;

    // -1 for a name no layer has.
    static int nameToLayer(std::string_view name);
    static const std::string& layerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static std::uint32_t mask(std::initializer_list<std::string_view> names);
    static bool collides(int a, int b);
    static void setCollides(int a, int b, bool collides);
    static void setName(int layer, std::string name);
    // Back to the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void reset();
    // Names and collision pairs from the settings file; false (logged) for a malformed one.
    static bool load(const nlohmann::json& settings, std::string_view file);
};

}  // namespace engine
