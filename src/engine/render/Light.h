// The sun and the sky's light. The first enabled light lights the scene: a directional sun
// along its transform's forward, with a shadow map over a fixed box, plus hemisphere ambient
// light from the sky above and the ground below.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace engine {

class Light : public Component {
    RF_COMPONENT(Light, Component)
public:
    static void describe(Fields<Light>& f);

    // The light that lights the scene, or null.
    static Light* sun();

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i; }
    bool shadows() const { return shadows_; }
    void setShadows(bool on) { shadows_ = on; }
    // 0: shadows do not darken; 1: only ambient light reaches shadowed surfaces.
    float shadowStrength() const { return shadowStrength_; }
    void setShadowStrength(float s) { shadowStrength_ = s; }
    Color ambientSky() const { return ambientSky_; }
    void setAmbientSky(Color c) { ambientSky_ = c; }
    Color ambientGround() const { return ambientGround_; }
    void setAmbientGround(Color c) { ambientGround_ = c; }
    // The shadow map covers a square of this width around `shadowCenter`, seen from the sun.
    float shadowDistance() const { return shadowDistance_; }
    void setShadowDistance(float d) { shadowDistance_ = d; }
    Vec3 shadowCenter() const { return shadowCenter_; }
    void setShadowCenter(Vec3 c) { shadowCenter_ = c; }

    // The direction the light travels.
    Vec3 direction() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Color color_{1.0f, 0.93f, 0.82f, 1};
    float intensity_ = 0.85f;
    bool shadows_ = true;
    float shadowStrength_ = 0.85f;
    Color ambientSky_{0.52f, 0.62f, 0.86f, 1};
    Color ambientGround_{0.45f, 0.42f, 0.38f, 1};
    float shadowDistance_ = 40;
    Vec3 shadowCenter_{0};
};

}  // namespace engine
