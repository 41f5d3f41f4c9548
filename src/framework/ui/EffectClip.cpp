/*
 * Finds the nearest scroll view above an image and gives the image's material that view's
 * rectangle as its `_Area`, computed once in start from sizes that awake's search made available.
 */
#include "framework/ui/EffectClip.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

namespace UI {

void EffectClip::awake() {
    // A rectangle that is already set wins over the search.
    if (m_rectTrans) return;
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<engine::ui::ScrollRect>()) {
            m_rectTrans = dynamic_cast<engine::ui::RectTransform*>(t);
            break;
        }
    }
}

void EffectClip::start() {
    engine::GameObject* canvas = engine::Runtime::get().world().find("UICanvas");
    m_canvas = canvas ? &canvas->transform() : nullptr;
    auto* image = gameObject().getComponent<engine::ui::Image>();
    auto material = image ? image->material() : nullptr;
    if (!material) return;
    m_materialList.push_back(material);
    engine::ui::RectTransform* r = m_rectTrans.get();
    if (!r) return;
    // Without a canvas the sizes count unscaled.
    m_canvasScale = m_canvas ? m_canvas->localScale().x : 1;
    m_halfWidth = m_canvasScale * r->sizeDelta().x * 0.5f;
    m_halfHeight = m_canvasScale * r->sizeDelta().y * 0.5f;
    material->setVector("_Area", CalculateArea(r->position()));
}

// Returns left, bottom, right, top: scale 0.5, size 400 by 200 and position (10, 20) give (-90,
// -30, 110, 70).
engine::Vec4 EffectClip::CalculateArea(engine::Vec3 position) const {
    return {position.x - m_halfWidth, position.y - m_halfHeight, position.x + m_halfWidth,
            position.y + m_halfHeight};
}

}  // namespace UI
