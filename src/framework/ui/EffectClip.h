// Tells an effect's material the visible rectangle of the scroll view around it (the vector
// "_Area": left, bottom, right, top in world units), once, before its first frame.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

namespace UI {

class EffectClip : public engine::Component {
    RF_COMPONENT(EffectClip, Component)
public:
    static void describe(engine::Fields<EffectClip>& f) { f("m_rectTrans", &EffectClip::m_rectTrans); }

    engine::Vec4 CalculateArea(engine::Vec3 position) const;

    engine::Ref<engine::ui::RectTransform> m_rectTrans;

protected:
    void awake() override;
    void start() override;

private:
    std::vector<std::shared_ptr<engine::ui::UiMaterial>> m_materialList;
    engine::Ref<engine::Transform> m_canvas;
    float m_halfWidth = 0, m_halfHeight = 0, m_canvasScale = 0;
};

}  // namespace UI
