// Objects shown while a toggle is on and others shown while it is off.
#pragma once

#include "engine/canvas/Toggle.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <vector>

// Switches two lists of objects in opposition as the toggle on the same object changes. awake
// applies the toggle's present state and then listens for changes; without a toggle it does
// nothing.
class VuxiToggleObjects : public engine::Component {
    RF_COMPONENT(VuxiToggleObjects, engine::Component)
public:
    static void describe(engine::Fields<VuxiToggleObjects>& f) {
        f("activate", &VuxiToggleObjects::activate)("deactivate", &VuxiToggleObjects::deactivate);
    }
    void OnToggle(bool val) {
        // While disabled, the objects keep their last state.
        if (!enabled()) return;
        for (const auto& o : activate) Set(o.get(), val);
        for (const auto& o : deactivate) Set(o.get(), !val);
    }
    static void Set(engine::GameObject* go, bool state) {
        if (go) go->setActive(state);
    }

    std::vector<engine::ObjectRef> activate;
    std::vector<engine::ObjectRef> deactivate;

protected:
    void awake() override {
        auto* toggle = getComponent<engine::ui::Toggle>();
        if (!toggle) return;
        // Applied by hand, since the listener added next hears only of later changes.
        OnToggle(toggle->isOn());
        toggle->onValueChanged.add(engine::Action<bool>(this, &VuxiToggleObjects::OnToggle));
    }
};
