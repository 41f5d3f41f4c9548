// The touch reader of the dormant input path: a touch that begins off the UI is tracked, and
// its begin, moves and end go to the InputManager's points. A touch that begins over the UI
// sends nothing until the next one.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/scene/Handles.h"
#include "foundation/BaseTouch.h"

namespace ViredoVodededod {

class InputManager;

class PlayerTouch : public Foundation::BaseTouch {
    RF_COMPONENT(PlayerTouch, Foundation::BaseTouch)
public:
    void OnTouchBegan(engine::Vec3 touchPos) override;
    void OnTouchMoved(engine::Vec3 touchPos) override;
    void OnTouchEnded(engine::Vec3 touchPos) override;
    // Whether any UI element lies under a screen point in pixels.
    bool PointerOverUI(engine::Vec3 mousePosition);

    bool tracking() const { return _begin; }

protected:
    void start() override;

private:
    InputManager* inputManager() const;

    engine::Vec3 _dir{0};
    engine::ui::PointerEventData _eventData;
    engine::Vec3 _center{0};
    bool _turnArround = true;
    bool _begin = false;
    engine::Ref<InputManager> _inputManager;
};

}  // namespace ViredoVodededod
