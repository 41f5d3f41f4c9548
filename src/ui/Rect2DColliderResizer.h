// Keeps the box collider on its object the size of its UI rectangle, whatever the pivot.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

// Resizes once at start and afterwards only when the rectangle's size differs from the one last
// applied.
class Rect2DColliderResizer : public engine::Component {
    RF_COMPONENT(Rect2DColliderResizer, engine::Component)
public:
    void ResizeCollider() {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
        auto* box = getComponent<engine::BoxCollider>();
        if (!rect || !box) return;
        const engine::Vec2 size = rect->size();
        const engine::Vec2 pivot = rect->pivot();
        box->setSize(engine::Vec3(size, box->size().z));
        // The rectangle's middle as seen from its pivot: a 100 x 40 rectangle with its pivot at
        // (0, 0) gets the centre (50, 20), a centred pivot gets (0, 0). Depth is left as it was.
        box->setCenter(engine::Vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, box->center().z));
        last_ = size;
    }

protected:
    void start() override { ResizeCollider(); }
    void lateUpdate() override {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
            rect && rect->size() != last_)
            ResizeCollider();
    }

private:
    // Matches no real size, so until a collider has been resized, lateUpdate keeps trying.
    engine::Vec2 last_{-1};
};
