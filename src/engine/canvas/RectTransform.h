// The transform of UI objects: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the pivot is the fraction of its own
// rectangle that sits at the anchored position. With both anchors together the size is
// `sizeDelta`; spread apart, `sizeDelta` is what the size adds to the anchors' span. The local
// position follows from these and the parent's rectangle, and setting the local position
// moves the anchored position with it.
#pragma once

#include "engine/canvas/Screen.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine::ui {

// What a component implements to hear that the rectangle of its object changed size, by its own
// fields or its parent's.
class RectSizeListener {
public:
    virtual void onRectTransformDimensionsChange() = 0;

protected:
    ~RectSizeListener() = default;
};

class RectTransform : public Transform {
    RF_COMPONENT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static void describe(Fields<RectTransform>& f);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 pivot() const { return pivot_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setPivot(Vec2 v);

    // Edges relative to the anchors: lower left, and upper right.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The rectangle in its own space: the pivot is at the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The parent's rectangle in the parent's space; a root has an empty one at the origin.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    std::array<Vec3, 4> localCorners() const;
    // Makes the size along `axis` equal `size` while keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // Whether a point on the screen falls inside the rectangle, for the UI camera's mapping.
    bool containsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's space.
    Vec2 screenToLocal(Vec2 screen) const;

    // Places this transform and its descendants from the current anchors.
    void refreshTree();

protected:
    void onTransformChanged() override;
    void awake() override;

private:
    void apply();
    void changed();
    Vec2 anchorReference() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 pivot_{0.5f};
    const Transform* lastParent_ = nullptr;
    bool placed_ = false;
    // The fields as the last placement saw them: a change behind the setters' backs (content
    // being read) places the rectangle from the fields again.
    std::array<Vec2, 5> seen_{};
    Vec2 placedAt_{0};    // the local position the anchors gave last
    Vec2 placedSize_{0};  // the size the last placement gave; listeners hear of a change
    std::array<Vec2, 5> fields() const {
        return {anchorMin_, anchorMax_, anchoredPosition_, sizeDelta_, pivot_};
    }
};

// Screen points and UI world space: the canvas centre is the world origin of the UI camera,
// one world unit a logical pixel.
Vec3 screenToUiWorld(Vec2 screen);
Vec2 uiWorldToScreen(Vec3 world);

}  // namespace engine::ui
