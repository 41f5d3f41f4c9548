// The shading of a UI graphic by a named effect and its properties, as the two image effects
// set them: "Custom/RoundedRect" (a rounded-corner mask, "_RoundedRadius") and
// "Custom/GradientRamp" (two colours along "_Angle" over "_MainTex"). The canvas draws them
// by reshaping and tinting the graphic's triangles, so they batch with everything else.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace ruinfield::ui {

struct UIMaterial {
    explicit UIMaterial(std::string shaderName) : shader(std::move(shaderName)) {}
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, engine::Color> colors;
    std::map<std::string, std::string> textures;  // resource paths

    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    void SetColor(const std::string& n, engine::Color c) { colors[n] = c; }
    void SetTexture(const std::string& n, std::string path) { textures[n] = std::move(path); }
    float GetFloat(const std::string& n) const {
        auto it = floats.find(n);
        return it == floats.end() ? 0.0f : it->second;
    }
    engine::Color GetColor(const std::string& n) const {
        auto it = colors.find(n);
        return it == colors.end() ? engine::Color(1) : it->second;
    }
};

}  // namespace ruinfield::ui
