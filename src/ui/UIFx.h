// The base of effect panels that the controller keeps under its effect root.
#pragma once

#include "engine/scene/ComponentType.h"

#include <any>

namespace UIFramework {

class UIFx : public engine::Component {
    RF_COMPONENT(UIFx, engine::Component)
public:
    virtual void Init(const std::any&) {}
    virtual void Open(const std::any&) {}
    virtual void Show();
    virtual void Hide();
    virtual void Close();
};

}  // namespace UIFramework
