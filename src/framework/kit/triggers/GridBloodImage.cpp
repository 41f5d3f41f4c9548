#include "framework/kit/triggers/GridBloodImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace ViredoVodededod {

void GridBloodImage::describe(engine::Fields<GridBloodImage>& f) {
    f.field("_bloodSlider", &GridBloodImage::_bloodSlider);
}

void GridBloodImage::update() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&gameObject().transform())) {
        const engine::Vec2 size = rect->size();
        if (size != lastSize_) {
            lastSize_ = size;
            OnRectTransformDimensionsChange();
        }
    }
    RawImage::update();
}

void GridBloodImage::OnRectTransformDimensionsChange() {
    if (!_bloodSlider) {
        engine::Transform* parent = gameObject().transform().parent();
        engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        if (grandparent) _bloodSlider = grandparent->gameObject().getComponent<engine::ui::Slider>();
    }
    // A layout without a slider shows the texture once.
    const float value = _bloodSlider ? _bloodSlider->value() : 1.0f;
    setUvRect({0, 0, value, 1});
}

}  // namespace ViredoVodededod
