/*
 * Keeps a value between two bounds and shows it through the anchors of a fill and a handle
 * rectangle. Value setters, bound changes and drags all end in set(), which clamps, redraws and
 * raises onValueChanged only if the value differs and notice is wanted. updateDrag() first turns
 * the pointer's place on the track into a share from 0 to 1.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::describe(Fields<Slider>& f) {
    f("fillRect", &Slider::fill_)("handleRect", &Slider::handle_)("direction", &Slider::direction_)(
        "minValue", &Slider::min_)("maxValue", &Slider::max_)("wholeNumbers", &Slider::wholeNumbers_)(
        "value", &Slider::value_);
}

void Slider::awake() {
    Selectable::awake();
    // Written directly rather than through set(), so waking up raises no event.
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // The bounds may be given in reverse order, but std::clamp needs the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}
void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) {
        // An unchanged value can still look different: 5 of 0 to 10 fills half, and a quarter once
        // the maximum is 20.
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged(value_);
}

float Slider::normalizedValue() const {
    // Equal bounds leave no span to divide by.
    if (min_ == max_) return 0;
    return std::clamp(inverseLerp(min_, max_, value()), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(lerpUnclamped(min_, max_, std::clamp(n, 0.0f, 1.0f)));
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    // Lowering the maximum below the value pulls the value down with it, and listeners are told.
    max_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    set(value_, true);
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        auto* img = fill->gameObject().getComponent<Image>();
        Vec2 lo(0), hi(1);
        // A filled image cuts itself to the share, so its rectangle keeps the full length; any
        // other image is resized by its anchors.
        if (img && img->type() == Image::Type::Filled) {
            img->setFillAmount(n);
        } else if (reversed()) {
            lo[a] = 1 - n;
        } else {
            hi[a] = n;
        }
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        Vec2 lo(0), hi(1);
        // Both anchors meet at one point along the axis and stay stretched across it.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->setAnchors(lo, hi);
    }
}

void Slider::updateDrag(const PointerEventData& e) {
    RectTransform* container = nullptr;
    if (RectTransform* h = handle_.get()) container = h->parentRectTransform();
    // The handle's parent serves as the track, or the fill's when there is no handle.
    if (!container)
        if (RectTransform* f = fill_.get()) container = f->parentRectTransform();
    if (!container) return;
    const Rect r = container->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    const Vec2 local = container->screenToLocal(e.position) - offset_;
    float n = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    if (reversed()) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // An offset left from an earlier grab would shift a press beside the handle.
    offset_ = Vec2(0);
    RectTransform* h = handle_.get();
    if (h && h->containsScreenPoint(e.position)) {
        // Grabbing the handle keeps it where the finger took it.
        offset_ = h->screenToLocal(e.position);
    } else {
        updateDrag(e);
    }
}

void Slider::onDragEvent(PointerEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    updateDrag(e);
}

}  // namespace engine::ui
