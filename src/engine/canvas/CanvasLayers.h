// The drawing layers of the UI: each root canvas, and each nested canvas that overrides
// the sorting, in the order they are drawn (bottom first). Drawing and rays share it, so
// what is drawn on top is what a touch hits first.
#pragma once

#include "engine/canvas/Canvas.h"

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace engine::ui {

struct CanvasLayer {
    Canvas* canvas = nullptr;
    bool overlay = true;  // drawn over every camera, else in its camera's pass
    int sortingOrder = 0;
    int sequence = 0;  // place in the hierarchy, for ties
};

// Active screen-space layers of the world, bottom first.
std::vector<CanvasLayer> canvasLayers(World& world);

// Calls `f` on every active object of the layer in drawing order, with its depth (its place
// in that order); branches under nested layers of their own are skipped.
void visitLayer(Canvas& layer, const std::function<void(GameObject&, int depth)>& f);

}  // namespace engine::ui
