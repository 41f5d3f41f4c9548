/*
 * Keeps a list of enabled skies and answers current() from the earliest one in it, so callers need
 * no reference to a particular sky. onEnable and onDisable maintain the list.
 */
#include "engine/render/Sky.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Sky*>& skies() {
    // Raw pointers that own nothing: a sky must leave through onDisable before it is destroyed.
    static std::vector<Sky*> s;
    return s;
}
}  // namespace

void Sky::describe(Fields<Sky>& f) {
    f("topColor", &Sky::top_);
    f("horizonColor", &Sky::horizon_);
    f("bottomColor", &Sky::bottom_);
    f("sunColor", &Sky::sunColor_);
    f("sunSize", &Sky::sunSize_);
    f("fog", &Sky::fog_);
    f("fogStart", &Sky::fogStart_);
    f("fogEnd", &Sky::fogEnd_);
    f("fogMax", &Sky::fogMax_);
}

SkySettings Sky::current() {
    for (Sky* s : skies())
        if (s->isActiveAndEnabled()) return s->settings();
    return {};
}

SkySettings Sky::settings() const {
    // Filled by position, so the order must follow the members of SkySettings.
    return {top_, horizon_, bottom_, sunColor_, sunSize_, fog_, fogStart_, fogEnd_, fogMax_};
}

void Sky::setSettings(const SkySettings& s) {
    top_ = s.top;
    horizon_ = s.horizon;
    bottom_ = s.bottom;
    sunColor_ = s.sunColor;
    sunSize_ = s.sunSize;
    fog_ = s.fog;
    fogStart_ = s.fogStart;
    fogEnd_ = s.fogEnd;
    fogMax_ = s.fogMax;
}

void Sky::onEnable() {
    // The search prevents double entries. A sky that is disabled and enabled again goes to the
    // back.
    if (std::find(skies().begin(), skies().end(), this) == skies().end()) skies().push_back(this);
}

void Sky::onDisable() {
    skies().erase(std::remove(skies().begin(), skies().end(), this), skies().end());
}

}  // namespace engine
