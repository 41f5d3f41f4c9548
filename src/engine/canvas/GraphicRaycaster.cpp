/*
 * Walks the canvas layers from last to first and tests the graphics of each against one screen
 * point, adding a result for those that pass every filter. The layers share one output list, but
 * each sorts only what it added, so hits of a layer walked earlier stay ahead of the rest.
 */
#include "engine/canvas/GraphicRaycaster.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasLayers.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace engine::ui {

void GraphicRaycaster::raycastLayer(Canvas& layer, Vec2 screen, bool ignoreReversed,
                                    std::vector<RaycastResult>& out) {
    // Hits before this index belong to layers already done and must keep their places.
    const std::size_t first = out.size();
    const Vec3 world = screenToUiWorld(screen);
    visitLayer(layer, [&](GameObject& o, int depth) {
        for (auto* g : o.getComponents<Graphic>()) {
            if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            if (ignoreReversed && glm::dot(rt->forward(), kForward) < 0) continue;
            const Vec2 local = rt->screenToLocal(screen);
            if (!rt->rect().contains(local)) continue;
            Rect clip;
            if (clipRectOf(o, clip) && !clip.contains(Vec2(world))) continue;
            if (!CanvasGroup::allowsRaycasts(o)) continue;
            // Asked last, since it counts on the rectangle test having passed.
            if (!g->raycastHit(local)) continue;
            out.push_back(
                {ObjectRef(&o), g, layer.sortingOrder(), depth, screen, rt->transformPoint(Vec3(local, 0))});
        }
    });
    // Stable, so two graphics on one object, which share a depth, keep the order they were found
    // in.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

std::vector<RaycastResult> GraphicRaycaster::raycastAll(Vec2 screen) {
    std::vector<RaycastResult> out;
    Runtime* rt = Runtime::tryGet();
    if (!rt) return out;
    auto layers = canvasLayers(rt->world());
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas& c = *it->canvas;
        bool ignoreReversed = true;
        // The caster on the root canvas decides for its nested layers; without one the layer is
        // still tested.
        if (auto* caster = c.rootCanvas()->getComponent<GraphicRaycaster>()) {
            if (!caster->enabled()) continue;
            ignoreReversed = caster->ignoreReversedGraphics();
        }
        raycastLayer(c, screen, ignoreReversed, out);
    }
    return out;
}

}  // namespace engine::ui
