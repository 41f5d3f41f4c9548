/*
 * Lists lights in the order they were enabled and takes the first active one as the sun. The list
 * holds plain pointers it does not own, so onDisable() must take a light out before it dies.
 */
#include "engine/render/Light.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Light*>& lights() {
    static std::vector<Light*> l;
    return l;
}
}  // namespace

void Light::describe(Fields<Light>& f) {
    f("color", &Light::color_);
    f("intensity", &Light::intensity_);
    f("shadows", &Light::shadows_);
    f("shadowStrength", &Light::shadowStrength_);
    f("ambientSky", &Light::ambientSky_);
    f("ambientGround", &Light::ambientGround_);
    f("shadowDistance", &Light::shadowDistance_);
    f("shadowCenter", &Light::shadowCenter_);
}

Light* Light::sun() {
    for (Light* l : lights())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

Vec3 Light::direction() const {
    return safeNormalize(transform().forward());
}

void Light::onEnable() {
    // The search prevents double entries. A light switched off and on again joins the back, so
    // another may become the sun.
    if (std::find(lights().begin(), lights().end(), this) == lights().end()) lights().push_back(this);
}

void Light::onDisable() {
    lights().erase(std::remove(lights().begin(), lights().end(), this), lights().end());
}

}  // namespace engine
