// Colours and objects that follow a toggle's state.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <vector>

namespace UIFramework {

// A graphic tinted one colour while the toggle is on and another while it is off.
struct ColorGraphic {
    engine::Ref<engine::ui::Graphic> _graphic;
    engine::Color _activeColor{1};
    engine::Color _unactiveColor{1};
    static void describe(engine::Fields<ColorGraphic>& f) {
        f("_graphic", &ColorGraphic::_graphic)("_activeColor", &ColorGraphic::_activeColor)(
            "_unactiveColor", &ColorGraphic::_unactiveColor);
    }
    void SetColor(bool isOn) const {
        if (engine::ui::Graphic* g = _graphic.get()) g->setColor(isOn ? _activeColor : _unactiveColor);
    }
};

// One object shown while on, another while off; either may be absent.
struct GoActive {
    engine::ObjectRef _activeGo;
    engine::ObjectRef _unactiveGo;
    static void describe(engine::Fields<GoActive>& f) {
        f("_activeGo", &GoActive::_activeGo)("_unactiveGo", &GoActive::_unactiveGo);
    }
    void SetColor(bool isOn) const {
        if (engine::GameObject* a = _activeGo.get()) a->setActive(isOn);
        if (engine::GameObject* u = _unactiveGo.get()) u->setActive(!isOn);
    }
};

class ToggleEx : public engine::Component {
    RF_COMPONENT(ToggleEx, engine::Component)
public:
    static void describe(engine::Fields<ToggleEx>& f) {
        f("_colorGraphics", &ToggleEx::_colorGraphics)("_goActives", &ToggleEx::_goActives)(
            "_isControlled", &ToggleEx::_isControlled);
    }
    // Object entries switch too when there are no colour entries.
    void OnToggleValueChange(bool isOn) {
        for (const auto& c : _colorGraphics) c.SetColor(isOn);
        for (const auto& g : _goActives) g.SetColor(isOn);
    }

    std::vector<ColorGraphic> _colorGraphics;
    std::vector<GoActive> _goActives;
    bool _isControlled = false;

protected:
    void awake() override {
        if (_isControlled) return;
        auto* toggle = getComponent<engine::ui::Toggle>();
        if (!toggle) return;
        toggle->onValueChanged.add(engine::Action<bool>(this, &ToggleEx::OnToggleValueChange));
        OnToggleValueChange(toggle->isOn());
    }
};

}  // namespace UIFramework
