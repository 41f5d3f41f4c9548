/*
 * Keeps a value from 0 to 1 and places the handle by moving its anchors within its parent.
 * updateVisuals turns the value into a handle position, and valueAt does the reverse for a pointer
 * position. Presses and drags go through valueAt and then setValue, so listeners hear of each
 * change they make.
 */
#include "engine/extra/Scrollbar.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::ui {

void Scrollbar::describe(Fields<Scrollbar>& f) {
    f("handleRect", &Scrollbar::handle_)("direction", &Scrollbar::direction_)("value", &Scrollbar::value_)(
        "size", &Scrollbar::size_);
}

void Scrollbar::awake() {
    Selectable::awake();
    // Values filled in through the described fields have not passed the setters' clamps.
    value_ = std::clamp(value_, 0.0f, 1.0f);
    size_ = std::clamp(size_, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::setValue(float v) {
    set(v, true);
}
void Scrollbar::setValueWithoutNotify(float v) {
    set(v, false);
}
void Scrollbar::setSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    updateVisuals();
}
void Scrollbar::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}
void Scrollbar::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Scrollbar::set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // An unchanged value raises no event, for example when a drag goes on past the end of the
    // track.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged(value_);
}

// The handle spans `size` of the track, its start moving over the rest.
void Scrollbar::updateVisuals() {
    RectTransform* h = handle_.get();
    if (!h) return;
    const int a = axis();
    const float along = reversed() ? 1 - value_ : value_;
    // With size 0.2 and value 0.5 the handle runs from 0.4 to 0.6; at value 1 it runs from 0.8 to
    // 1.
    const float start = along * (1 - size_);
    Vec2 lo = h->anchorMin(), hi = h->anchorMax();
    lo[a] = start;
    hi[a] = start + size_;
    h->setAnchors(lo, hi);
}

float Scrollbar::valueAt(Vec2 screenPoint) const {
    auto* track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return value_;
    const Rect r = track->rect();
    const int a = axis();
    const float length = (a == 0 ? r.width : r.height) * (1 - size_);
    // A handle as long as the track has no room to move, so the value stays and the division below
    // is avoided.
    if (length <= 0) return value_;
    const float local = track->screenToLocal(screenPoint)[a] - (a == 0 ? r.x : r.y);
    // Centres the handle on the point. On a track 100 long with size 0.2, a point at 50 gives a
    // start of 40 out of 80, so 0.5.
    const float handleStart = local - (a == 0 ? r.width : r.height) * size_ * 0.5f;
    const float along = std::clamp(handleStart / length, 0.0f, 1.0f);
    return reversed() ? 1 - along : along;
}

void Scrollbar::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    grab_ = 0;
    // A press on the handle keeps it where it was taken; one on the track jumps there.
    if (RectTransform* h = handle_.get(); h && h->containsScreenPoint(e.position)) {
        // If the press reads 0.6 while the value is 0.5, the offset is 0.1, and dragging to 0.8
        // sets 0.7.
        grab_ = valueAt(e.position) - value_;
        return;
    }
    setValue(valueAt(e.position));
}

// The offset is taken where the finger went down, so the drag keeps what the press set.
void Scrollbar::onBeginDrag(PointerEventData& e) {
    if (!isInteractable()) return;
    grab_ = valueAt(e.pressPosition) - value_;
}

void Scrollbar::onDragEvent(PointerEventData& e) {
    if (!isInteractable()) return;
    setValue(valueAt(e.position) - grab_);
}

}  // namespace engine::ui
