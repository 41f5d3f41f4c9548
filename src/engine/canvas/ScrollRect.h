// A view that a finger scrolls: the content moves inside the viewport, springs back past
// its edges (elastic) or stops at them (clamped), and glides on after a flick, slowing by
// the deceleration rate (the share of speed left after a second).
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Template.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    RF_COMPONENT(ScrollRect, Component)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void describe(Fields<ScrollRect>& f);

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_ = r; }
    // The viewport, or this object's rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    void setVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void setInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = r; }
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = Vec2(0); }
    bool dragging() const { return dragging_; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 normalizedPosition() const { return {normalizedAlong(0), normalizedAlong(1)}; }
    float horizontalNormalizedPosition() const { return normalizedAlong(0); }
    float verticalNormalizedPosition() const { return normalizedAlong(1); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAlong(v, 0); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAlong(v, 1); }

    // Raised with the normalised position whenever the content moved.
    Event<Vec2> onValueChanged;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDragEvent(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScrollEvent(PointerEventData& e) override;

protected:
    void lateUpdate() override;
    void onDisable() override;
    // Every move of the content goes through here; a derived view may recycle cells after it.
    virtual void setContentPosition(Vec2 p);
    // Moves where the current drag started and the last frame's position by `delta`, so a
    // drag goes on without a jump after the content was shifted under the finger.
    void shiftDragOrigin(Vec2 delta) {
        contentStart_ += delta;
        previousPosition_ += delta;
    }

private:
    struct Box {
        Vec2 min{0}, max{0};
        Vec2 size() const { return max - min; }
    };
    Box viewBounds() const;
    Box contentBounds() const;
    Vec2 calculateOffset(Vec2 delta) const;
    float normalizedAlong(int axis) const;
    void setNormalizedAlong(float value, int axis);
    void notifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;

    Vec2 velocity_{0};
    bool dragging_ = false;
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 previousPosition_{0};
    Vec2 lastNotified_{-1};
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped");
