#include "engine/canvas/CanvasLayers.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine::ui {

namespace {
void collect(GameObject& o, std::vector<CanvasLayer>& out, int& sequence) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->layerCanvas() == c)
        out.push_back({c, c->drawsAsOverlay(), c->sortingOrder(), sequence++});
    for (Transform* t : o.transform().children()) collect(t->gameObject(), out, sequence);
}

void walk(GameObject& o, Canvas& layer, bool top, int& depth,
          const std::function<void(GameObject&, int)>& f) {
    if (!o.activeInHierarchy()) return;
    if (!top) {
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    }
    f(o, depth++);
    for (Transform* t : o.transform().children()) walk(t->gameObject(), layer, false, depth, f);
}
}  // namespace

std::vector<CanvasLayer> canvasLayers(World& world) {
    std::vector<CanvasLayer> out;
    int sequence = 0;
    for (GameObject* r : world.roots()) collect(*r, out, sequence);
    std::stable_sort(out.begin(), out.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return out;
}

void visitLayer(Canvas& layer, const std::function<void(GameObject&, int)>& f) {
    int depth = 0;
    walk(layer.gameObject(), layer, true, depth, f);
}

}  // namespace engine::ui
