// A value between two bounds, set by dragging a handle along a track; a fill shows it.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Delegate.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    RF_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void describe(Fields<Slider>& f);

    float value() const;
    // Clamps (and rounds for whole numbers), shows it, and tells the listeners on a change.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* fillRect() const { return fill_.get(); }
    RectTransform* handleRect() const { return handle_.get(); }
    void setFillRect(RectTransform* r);
    void setHandleRect(RectTransform* r);

    Event<float> onValueChanged;

    void onPointerDown(PointerEventData& e) override;
    void onDragEvent(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void awake() override;
    void onEnable() override;
    // The one step that dragging, keys and code set the value through.
    virtual void set(float v, bool notify);

private:
    float clampValue(float v) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& e);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Direction direction_ = Direction::LeftToRight;
    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vec2 offset_{0};
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
