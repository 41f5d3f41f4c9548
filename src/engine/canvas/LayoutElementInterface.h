// The sizes a UI element asks of the layout, per axis (0 across, 1 up): the least it can
// take, what it would like, and how much of the spare room it takes relative to others.
#pragma once

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes are read along that axis.
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Among elements on one object the highest priority speaks; -1 means no say.
    virtual int layoutPriority() const { return 0; }
};

// Implemented by what sets the sizes of itself or its children: groups and fitters.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    // Controllers that size their own rectangle run before those that size children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine::ui
