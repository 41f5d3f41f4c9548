// Sizes given to the layout by hand, over what the graphics on the object would ask; or
// leaving the object out of its parent's layout altogether. Values below 0 are not set.
#pragma once

#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/RectTransform.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement {
    RF_COMPONENT(LayoutElement, Component)
public:
    static void describe(Fields<LayoutElement>& f);

    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool v) { ignoreLayout_ = v; }
    void setMinWidth(float v) { minWidth_ = v; }
    void setMinHeight(float v) { minHeight_ = v; }
    void setPreferredWidth(float v) { preferredWidth_ = v; }
    void setPreferredHeight(float v) { preferredHeight_ = v; }
    void setFlexibleWidth(float v) { flexibleWidth_ = v; }
    void setFlexibleHeight(float v) { flexibleHeight_ = v; }
    void setLayoutPriority(int p) { priority_ = p; }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

// The sizes the layout reads off an object, from every element on it.
namespace layout {
float minSize(const RectTransform& rt, int axis);
float preferredSize(const RectTransform& rt, int axis);
float flexibleSize(const RectTransform& rt, int axis);
bool ignored(const RectTransform& rt);
// Runs the layout of a whole tree: sizes are asked bottom up and set top down, across
// first, then up (a wrapped text's height depends on its width).
void rebuild(RectTransform& root);
}  // namespace layout

}  // namespace engine::ui
