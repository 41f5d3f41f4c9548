// Clipping of a branch of the UI to its parent's shape.
//
// A Mask clips its children to the drawn shape of the graphic on its object (through the
// stencil), so rounded panels clip their contents round. A RectMask2D clips them to its
// rectangle, which costs nothing in the stencil. Both also keep rays from hitting what they hide.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"

namespace engine::ui {

class Mask : public Component {
    RF_COMPONENT(Mask, Component)
public:
    static void describe(Fields<Mask>& f) { f("showMaskGraphic", &Mask::showMaskGraphic_); }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public Component {
    RF_COMPONENT(RectMask2D, Component)
public:
    // The clip rectangle in UI world space (an axis-aligned box around the rectangle).
    Rect worldClipRect() const;
};

// The part of UI world space that the masks above `object` leave visible, and whether any
// mask clips it at all. Masks on `object` itself count only with `includeSelf`.
bool clipRectOf(const GameObject& object, Rect& out, bool includeSelf = false);

}  // namespace engine::ui
