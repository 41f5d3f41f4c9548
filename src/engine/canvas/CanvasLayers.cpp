#include "engine/canvas/CanvasLayers.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine::ui {

namespace {
// The walk starts from an object active in the hierarchy and steps only into active children.
void walk(GameObject& o, Canvas& layer, bool top, int& depth,
          const std::function<void(GameObject&, int)>& f) {
    if (!o.activeSelf()) return;
    if (!top) {
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    }
    f(o, depth++);
    for (Transform* t : o.transform().children()) walk(t->gameObject(), layer, false, depth, f);
}
}  // namespace

std::vector<CanvasLayer> canvasLayers(World& world) {
    // Only the live canvases are looked at, not every object of the world: a layer's place in
    // the hierarchy is its root's index among the world's roots, then each sibling index down to
    // it, and these in lexicographic order are the hierarchy's depth-first order.
    const std::vector<GameObject*> roots = world.roots();
    std::vector<std::pair<std::vector<int>, CanvasLayer>> placed;
    for (Canvas* c : Canvas::live()) {
        GameObject& o = c->gameObject();
        if (!c->enabled() || !o.activeInHierarchy() || o.getComponent<Canvas>() != c || c->layerCanvas() != c)
            continue;
        std::vector<int> place;
        const Transform* t = &o.transform();
        for (; t->parent(); t = t->parent()) place.push_back(t->siblingIndex());
        const auto root = std::find(roots.begin(), roots.end(), &t->gameObject());
        if (root == roots.end()) continue;  // another world's, or on its way out
        place.push_back(static_cast<int>(root - roots.begin()));
        std::reverse(place.begin(), place.end());
        placed.push_back({std::move(place), {c, c->drawsAsOverlay(), c->sortingOrder(), 0}});
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CanvasLayer> out;
    out.reserve(placed.size());
    for (auto& [place, layer] : placed) {
        layer.sequence = static_cast<int>(out.size());
        out.push_back(layer);
    }
    std::stable_sort(out.begin(), out.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return out;
}

void visitLayer(Canvas& layer, const std::function<void(GameObject&, int)>& f) {
    if (!layer.gameObject().activeInHierarchy()) return;
    int depth = 0;
    walk(layer.gameObject(), layer, true, depth, f);
}

}  // namespace engine::ui
