/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. Drag events
 * place the content relative to where the drag began, the wheel shifts it by steps, and
 * lateUpdate() springs it back or lets it glide while no drag runs. These paths share
 * calculateOffset(), which compares content and view in the viewport's space and gives the shift
 * that closes a gap at an edge. lateUpdate() also measures the drag's speed from the position
 * stored a frame earlier, then reports moves through notifyIfMoved().
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {
// A critically damped spring toward `target`; `velocity` carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has crossed the target from the side it started on; the value then lands
    // on the target and the velocity ends at zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// How far content dragged `overStretch` past the edge moves: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears the view's size but does not reach it: in a view of 100, a stretch of 100
    // gives about 35 and one of 1000 about 85.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::describe(Fields<ScrollRect>& f) {
    f("content", &ScrollRect::content_)("viewport", &ScrollRect::viewport_)(
        "horizontal", &ScrollRect::horizontal_)("vertical", &ScrollRect::vertical_)(
        "movementType", &ScrollRect::movement_)("elasticity", &ScrollRect::elasticity_)(
        "inertia", &ScrollRect::inertia_)("decelerationRate", &ScrollRect::deceleration_)(
        "scrollSensitivity", &ScrollRect::sensitivity_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    // Null when this object has a plain transform; the callers here check for that.
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Box ScrollRect::viewBounds() const {
    const RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::contentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    // Starts inside out, so the first corner sets both ends.
    Box b{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& p : c->worldCorners()) {
        // Going through world space takes in the content's own scale and rotation; the box is the
        // upright one around the turned corners.
        const Vec2 local(v->inverseTransformPoint(p));
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    // Content smaller than the view counts as the view's size, about its pivot.
    const Box view = viewBounds();
    const Vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = view.size()[a] - b.size()[a];
        if (excess > 0) {
            // With a view of 500, content of 300 and a pivot of 1, the whole excess of 200 goes
            // below, so the content rests against the top edge.
            b.min[a] -= excess * pivot[a];
            b.max[a] += excess * (1 - pivot[a]);
        }
    }
    return b;
}

// `delta` is a move not made yet, and the result is what to add to it. With a view from 0 to 500
// and content from -300 to 700, a delta of 350 would put the lower edge at 50, so the offset is
// -50.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset(0);
    if (movement_ == MovementType::Unrestricted) return offset;
    const Box view = viewBounds();
    const Box content = contentBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = content.min[a] + delta[a], hi = content.max[a] + delta[a];
        if (lo > view.min[a])
            offset[a] = view.min[a] - lo;
        else if (hi < view.max[a])
            offset[a] = view.max[a] - hi;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 ap = c->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever `p` holds for it.
    if (horizontal_) ap.x = p.x;
    if (vertical_) ap.y = p.y;
    if (ap != c->anchoredPosition()) c->setAnchoredPosition(ap);
}

float ScrollRect::normalizedAlong(int axis) const {
    const Box view = viewBounds();
    const Box content = contentBounds();
    const float room = content.size()[axis] - view.size()[axis];
    // Content that just fits leaves no room to divide by, so the answer is one of the two ends.
    if (room <= 0) return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / room;
}

void ScrollRect::setNormalizedAlong(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Box view = viewBounds();
    const Box content = contentBounds();
    const float room = content.size()[axis] - view.size()[axis];
    // For a view starting at 0 with 1000 of room, a value of 0.25 wants the content's lower edge
    // at -250. The value is not clamped, so one outside 0 to 1 goes past the edge.
    const float wantMin = view.min[axis] - value * room;
    const float delta = wantMin - content.min[axis];
    if (std::abs(delta) < 0.01f) return;
    Vec2 ap = c->anchoredPosition();
    ap[axis] += delta;
    c->setAnchoredPosition(ap);
    // A glide left running would carry the content away from the place just set.
    velocity_[axis] = 0;
    notifyIfMoved();
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vec2(0);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    const RectTransform* v = viewport();
    if (!isActiveAndEnabled() || !v || !content_) return;
    // Both starting points are kept, so each drag event works from the start of the drag and
    // rounding does not add up.
    pointerStart_ = v->screenToLocal(e.position);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDragEvent(PointerEventData& e) {
    const RectTransform* v = viewport();
    if (!dragging_ || !isActiveAndEnabled() || !v || !content_) return;
    const Vec2 delta = v->screenToLocal(e.position) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    // The bounds are measured where the content is now, so the wanted position is passed as a move
    // from there.
    const Vec2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Box view = viewBounds();
        // Adding the offset has put the content exactly at the edge; this lets part of the pull
        // through again. In a view of 500, a pull of 100 past the edge shows as about 50.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= rubberDelta(offset[a], view.size()[a]);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onScrollEvent(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    Vec2 delta = e.scrollDelta;
    delta.y *= -1;  // a wheel turned up shows what is above
    if (vertical_ && !horizontal_) {
        // With one axis free, the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content_->anchoredPosition() + delta * sensitivity_;
    // Only clamped content is held back here; elastic content may pass the edge and lateUpdate()
    // springs it back.
    if (movement_ == MovementType::Clamped)
        position += calculateOffset(position - content_->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = calculateOffset(Vec2(0));
    if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        Vec2 position = c->anchoredPosition();
        const bool axes[2] = {horizontal_, vertical_};
        for (int a = 0; a < 2; ++a) {
            if (!axes[a]) {
                velocity_[a] = 0;
                continue;
            }
            // Past the edge the spring replaces the glide, but takes over its speed.
            if (movement_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                position[a] = smoothDamp(position[a], position[a] + offset[a], speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // The power of dt makes the slowing independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second however many frames that took. Below 1 it
                // is cut to zero, as the decay alone would trail on.
                velocity_[a] *= std::pow(std::clamp(deceleration_, 0.0f, 1.0f), dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            const Vec2 back = calculateOffset(position - c->anchoredPosition());
            position += back;
            // Stops an axis that hit the edge, so it does not keep pushing against it.
            for (int a = 0; a < 2; ++a)
                if (back[a] != 0) velocity_[a] = 0;
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vec2 v = (c->anchoredPosition() - previousPosition_) / dt;
        // Smooths the speed over several frames, so one uneven frame does not decide the glide
        // after release: at a dt of 0.02 the new sample counts for a fifth.
        velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10));
    }
    // Stored on frames without a drag too, so the first sample of a drag spans one frame only.
    previousPosition_ = c->anchoredPosition();
    notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
    const Vec2 n = normalizedPosition();
    if (glm::all(glm::lessThan(glm::abs(n - lastNotified_), Vec2(1e-5f)))) return;
    // Stored before the event is raised, so a handler that moves the content is compared with this
    // position.
    lastNotified_ = n;
    onValueChanged(n);
}

}  // namespace engine::ui
