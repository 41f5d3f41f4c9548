// A bar with a handle that shows and sets a position between 0 and 1; the handle's length is
// the visible share (`size`). Dragging the handle or clicking the track moves the value.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/Delegate.h"

namespace engine::ui {

class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
    RF_COMPONENT(Scrollbar, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void describe(Fields<Scrollbar>& f);

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    Event<float> onValueChanged;

    void onPointerDown(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDragEvent(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void awake() override;
    void onEnable() override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    // The value whose handle centre lies under a screen point.
    float valueAt(Vec2 screenPoint) const;
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> handle_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0;  // where in the handle the drag took it, as a value offset
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Scrollbar::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
