// What the widgets need from the UI controller, as hooks that the application wires once. A
// hook left empty does nothing (or gives none).
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"

#include <functional>
#include <string>

namespace ruinfield::ui {

struct UIServices {
    // Plays a sound by resource path on the 2D single-sound channel (loop, speed).
    static inline std::function<void(const std::string& path, bool loop, float speed)> playSingleSound2D;

    // The layer that holds in-game elements ("UIGameRoot").
    static inline std::function<engine::ui::RectTransform*()> gameRoot;
    // The root canvas of the interface.
    static inline std::function<engine::ui::Canvas*()> uiCanvas;

    // Calls `listener` each time the screen that carries `panelObject` (or an ancestor of
    // it) has finished opening.
    static inline std::function<void(engine::GameObject& panelObject, engine::Action<> listener)>
        onPanelAfterOpen;
};

}  // namespace ruinfield::ui
