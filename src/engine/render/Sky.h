// The look of the sky: a vertical gradient with a soft sun disc, drawn by cameras that clear
// to the sky, and the fog that fades distant surfaces into the horizon colour.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace engine {

struct SkySettings {
    Color top{0.3f, 0.55f, 0.92f, 1};
    Color horizon{0.78f, 0.88f, 0.98f, 1};
    Color bottom{0.66f, 0.72f, 0.76f, 1};
    Color sunColor{1.0f, 0.96f, 0.85f, 1};
    float sunSize = 2.5f;  // angular radius of the disc, degrees
    bool fog = true;
    float fogStart = 60;
    float fogEnd = 320;
    float fogMax = 0.85f;  // the most a far surface takes of the horizon colour
};

class Sky : public Component {
    RF_COMPONENT(Sky, Component)
public:
    static void describe(Fields<Sky>& f);

    // The settings of the first enabled sky, or the defaults.
    static SkySettings current();

    SkySettings settings() const;
    void setSettings(const SkySettings& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Color top_ = SkySettings{}.top;
    Color horizon_ = SkySettings{}.horizon;
    Color bottom_ = SkySettings{}.bottom;
    Color sunColor_ = SkySettings{}.sunColor;
    float sunSize_ = SkySettings{}.sunSize;
    bool fog_ = SkySettings{}.fog;
    float fogStart_ = SkySettings{}.fogStart;
    float fogEnd_ = SkySettings{}.fogEnd;
    float fogMax_ = SkySettings{}.fogMax;
};

}  // namespace engine
