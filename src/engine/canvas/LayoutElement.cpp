/*
 * Reads the sizes that the components of an object ask for and runs the two-step layout over a
 * tree. For each axis, one walk lets elements compute their inputs from the leaves up, and a
 * second lets controllers set sizes and places from the root down. The size queries merge several
 * elements on one object into one number, and layout groups call them for their children.
 */
#include "engine/canvas/LayoutElement.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::ui {

void LayoutElement::describe(Fields<LayoutElement>& f) {
    f("ignoreLayout", &LayoutElement::ignoreLayout_)("minWidth", &LayoutElement::minWidth_)(
        "minHeight", &LayoutElement::minHeight_)("preferredWidth", &LayoutElement::preferredWidth_)(
        "preferredHeight", &LayoutElement::preferredHeight_)("flexibleWidth", &LayoutElement::flexibleWidth_)(
        "flexibleHeight", &LayoutElement::flexibleHeight_)("layoutPriority", &LayoutElement::priority_);
}

namespace layout {

namespace {
// Disabled components and those being destroyed neither give sizes nor control the layout.
bool live(const Component& c) {
    return c.enabled() && !c.destroying();
}

// The value the elements of the highest priority give; ties take the largest.
template <class F>
float property(const RectTransform& rt, F&& get, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (const auto& c : rt.gameObject().components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !live(*c)) continue;
        const int p = e->layoutPriority();
        if (p < priority) continue;
        const float v = get(*e);
        // A negative value is passed over before the priority is raised, so it does not silence
        // lower elements. If an element of priority 1 gives -1 and one of priority 0 gives 64, the
        // result is 64 in either order.
        if (v < 0) continue;
        if (p > priority) {
            priority = p;
            value = v;
        } else {
            value = std::max(value, v);
        }
    }
    return value;
}

bool hasController(const GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<ILayoutController*>(c.get()) && live(*c)) return true;
    return false;
}

// An inactive object cuts off its whole branch, and so does a child without a RectTransform, even
// if there are some further down.
void visit(RectTransform& rt, bool postOrder, const std::function<void(RectTransform&)>& f) {
    if (!rt.gameObject().activeInHierarchy()) return;
    if (!postOrder) f(rt);
    for (Transform* c : rt.children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) visit(*r, postOrder, f);
    if (postOrder) f(rt);
}
}  // namespace

float minSize(const RectTransform& rt, int axis) {
    return axis == 0 ? property(
                           rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : property(
                           rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float preferredSize(const RectTransform& rt, int axis) {
    const float p = axis == 0 ? property(
                                    rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                              : property(
                                    rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Keeps the preferred size from falling below the minimum, which may come from a different
    // element.
    return std::max(p, minSize(rt, axis));
}

float flexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? property(
                           rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : property(
                           rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// A disabled element does not take its object out of the layout.
bool ignored(const RectTransform& rt) {
    auto* e = rt.gameObject().getComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout();
}

void rebuild(RectTransform& root) {
    // The first axis is finished for the whole tree before the second starts, so vertical inputs
    // can rely on final widths.
    for (int axis = 0; axis < 2; ++axis) {
        // Children come first, because a group adds up its children's sizes for its own.
        visit(root, true, [axis](RectTransform& rt) {
            // Only what a controller reads needs its sizes: children of groups, and what fits itself.
            if (!hasController(rt.gameObject()) && !(rt.parent() && hasController(rt.parent()->gameObject())))
                return;
            for (const auto& c : rt.gameObject().components()) {
                auto* e = dynamic_cast<ILayoutElement*>(c.get());
                if (!e || !live(*c)) continue;
                if (axis == 0)
                    e->calculateLayoutInputHorizontal();
                else
                    e->calculateLayoutInputVertical();
            }
        });
        // Parents come first, because a group shares out the size its own parent has just given
        // it.
        visit(root, false, [axis](RectTransform& rt) {
            // Those that size their own rectangle go before those that place the children.
            for (int pass = 0; pass < 2; ++pass) {
                for (const auto& c : rt.gameObject().components()) {
                    auto* l = dynamic_cast<ILayoutController*>(c.get());
                    // Pass 0 takes the controllers that size themselves, pass 1 the others, which
                    // then read the new size.
                    if (!l || !live(*c) || l->controlsSelf() != (pass == 0)) continue;
                    if (axis == 0)
                        l->setLayoutHorizontal();
                    else
                        l->setLayoutVertical();
                }
            }
        });
    }
}

}  // namespace layout

}  // namespace engine::ui
