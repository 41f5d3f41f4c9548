/*
 * Enabling and resizing share one path, which finds the slider if needed and turns its value into
 * the width of the texture rectangle.
 */
#include "framework/kit/triggers/GridBloodImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace ViredoVodededod {

void GridBloodImage::describe(engine::Fields<GridBloodImage>& f) {
    f.field("_bloodSlider", &GridBloodImage::_bloodSlider);
}

void GridBloodImage::onEnable() {
    RawImage::onEnable();
    onRectTransformDimensionsChange();
}

void GridBloodImage::onRectTransformDimensionsChange() {
    RawImage::onRectTransformDimensionsChange();
    // A slider that is found is kept; otherwise the search is repeated at the next change, when
    // the parents may be in place.
    if (!_bloodSlider) {
        engine::Transform* parent = gameObject().transform().parent();
        engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        if (grandparent) _bloodSlider = grandparent->gameObject().getComponent<engine::ui::Slider>();
    }
    // A layout without a slider shows the texture once.
    const float value = _bloodSlider ? _bloodSlider->value() : 1.0f;
    // A width of 5 repeats the texture five times across the image.
    setUvRect({0, 0, value, 1});
}

}  // namespace ViredoVodededod
