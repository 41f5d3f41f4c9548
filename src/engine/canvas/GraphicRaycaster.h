// Finds the graphics under a screen point: those that are ray targets, not hidden by a
// mask, and not in a group that lets rays through. Topmost first.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/scene/ComponentType.h"

#include <vector>

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public Component {
    RF_COMPONENT(GraphicRaycaster, Component)
public:
    static void describe(Fields<GraphicRaycaster>& f) {
        f("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_);
    }
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void setIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

    // The hits of one canvas layer, topmost first.
    static void raycastLayer(Canvas& layer, Vec2 screen, bool ignoreReversed,
                             std::vector<RaycastResult>& out);
    // The hits of every canvas, topmost first. A canvas whose raycaster is disabled is skipped.
    static std::vector<RaycastResult> raycastAll(Vec2 screen);

private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine::ui
