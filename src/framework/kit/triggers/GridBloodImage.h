// The cell overlay of a health bar: its texture (one cell, set to repeat in the layout) is
// tiled once per unit of the slider's value, so the bar shows one cell per point of health. It
// follows the slider whenever its own rectangle changes size, as the slider's fill does when
// the value moves, and when it comes on.
#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Handles.h"

namespace ViredoVodededod {

class GridBloodImage : public engine::ui::RawImage {
    RF_COMPONENT(GridBloodImage, engine::ui::RawImage)
public:
    static void describe(engine::Fields<GridBloodImage>& f);

    // Set in a layout; else the slider of the parent of the parent, found on first use.
    engine::Ref<engine::ui::Slider> _bloodSlider;

    void onRectTransformDimensionsChange() override;

protected:
    void onEnable() override;
};

}  // namespace ViredoVodededod
