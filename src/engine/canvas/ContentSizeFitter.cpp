/*
 * Resizes the component's own rectangle one axis at a time, from the least or preferred size that
 * the layout helpers report for it.
 */
#include "engine/canvas/ContentSizeFitter.h"

#include "engine/canvas/LayoutElement.h"

namespace engine::ui {

void ContentSizeFitter::describe(Fields<ContentSizeFitter>& f) {
    f("horizontalFit", &ContentSizeFitter::horizontal_)("verticalFit", &ContentSizeFitter::vertical_);
}

void ContentSizeFitter::fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size =
        mode == FitMode::MinSize ? layout::minSize(*rt, axis) : layout::preferredSize(*rt, axis);
    // A size that already matches is not written again, so a settled rectangle stays untouched.
    if (rt->size()[axis] != size) rt->setSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine::ui
