// A button that lets touches on nearly transparent pixels of its image pass through.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

class IrregulaButton : public engine::ui::Button {
    RF_COMPONENT(IrregulaButton, engine::ui::Button)
protected:
    void awake() override {
        engine::ui::Button::awake();
        if (auto* image = getComponent<engine::ui::Image>()) image->setAlphaHitTestMinimumThreshold(0.1f);
    }
};
