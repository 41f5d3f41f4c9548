// A touch reader: each frame with exactly one finger on the screen it reports the finger's
// phase (began, moved, ended) with the pointer position in screen pixels. A stationary or
// cancelled touch reports nothing, and neither do two fingers or more.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"

#include <vector>

namespace Foundation {

using TouchEventHandler = engine::Action<engine::Vec3>;

class BaseTouch : public engine::Component {
    RF_COMPONENT(BaseTouch, Component)
public:
    // Each holds only the component's own handler once it has started.
    std::vector<TouchEventHandler> onTouchBegan;
    std::vector<TouchEventHandler> onTouchMoved;
    std::vector<TouchEventHandler> onTouchEnded;

    virtual void OnTouchBegan(engine::Vec3 touchPos) { (void)touchPos; }
    virtual void OnTouchMoved(engine::Vec3 touchPos) { (void)touchPos; }
    virtual void OnTouchEnded(engine::Vec3 touchPos) { (void)touchPos; }

protected:
    BaseTouch() = default;
    void start() override;
    void update() override;
};

}  // namespace Foundation
