// The on-screen stick of the touch kit: a base that appears where the finger goes down and a
// knob that follows the finger's offset, kept inside the base's radius.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace ViredoVodededod {

class VirtualRocker : public engine::Component {
    RF_COMPONENT(VirtualRocker, engine::Component)
public:
    static void describe(engine::Fields<VirtualRocker>& f) {
        f("_bottom", &VirtualRocker::_bottom)("_center", &VirtualRocker::_center);
    }

    // `pos` in the stick parent's space.
    void OnTouchBegin(engine::Vec2 pos);
    // `dir`: the finger's offset from where it went down, in screen pixels.
    void OnTouchMove(engine::Vec2 dir);
    void OnTouchEnd(engine::Vec2 pos);

    float Radius() const { return _radius; }

    engine::Ref<engine::ui::RectTransform> _bottom;
    engine::Ref<engine::ui::RectTransform> _center;

protected:
    void awake() override;

private:
    float _radius = 0;
    float _sqrRadius = 0;
};

}  // namespace ViredoVodededod
