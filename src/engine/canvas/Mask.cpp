/*
 * Works out which part of UI world space stays visible under the masks above an object. clipRectOf
 * climbs the parent chain and intersects the box of each enabled mask it meets, with worldBox
 * turning four corners into an upright box. A rotated mask therefore counts with a box larger than
 * its shape.
 */
#include "engine/canvas/Mask.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::ui {

namespace {
Rect worldBox(const RectTransform& rt) {
    const auto c = rt.worldCorners();
    Vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::fromMinMax(lo, hi);
}
}  // namespace

Rect RectMask2D::worldClipRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    return rt ? worldBox(*rt) : Rect{};
}

bool clipRectOf(const GameObject& object, Rect& out, bool includeSelf) {
    bool any = false;
    Vec2 lo(0), hi(0);
    const Transform* t = includeSelf ? &object.transform() : object.transform().parent();
    for (; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        Rect r;
        if (auto* m = o.getComponent<RectMask2D>(); m && m->enabled()) {
            r = m->worldClipRect();
        } else if (auto* k = o.getComponent<Mask>(); k && k->enabled()) {
            // A stencil mask also bounds rays by its rectangle.
            const auto* rt = dynamic_cast<const RectTransform*>(t);
            if (!rt) continue;
            r = worldBox(*rt);
        } else {
            continue;
        }
        if (!any) {
            lo = r.min();
            hi = r.max();
            any = true;
        } else {
            lo = glm::max(lo, r.min());
            hi = glm::min(hi, r.max());
        }
    }
    // Masks that do not overlap leave hi below lo: spans 0 to 10 and 20 to 30 give lo 20, hi 10.
    // Raising hi to lo makes that an empty rectangle.
    if (any) out = Rect::fromMinMax(lo, glm::max(lo, hi));
    return any;
}

}  // namespace engine::ui
