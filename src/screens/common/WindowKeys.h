// What the game's windows share about closing: the back key (Escape or Return) acts only on the
// controller's active panel, and a closing window lets the lobby's widgets come back.
#pragma once

#include "engine/scene/Runtime.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

namespace Ruinfield {

// The back key (Escape or Return) went down this frame. Return presses no selected button: the
// controller takes it out of the event system's submit keys.
inline bool backKeyDown() {
    const engine::Input& input = engine::Runtime::get().input();
    return input.getKeyDown("Escape") || input.getKeyDown("Return");
}

// The back key went down this frame and `panel` is the one it is meant for: the active panel,
// with no popup opened over it (the key is not the covered window's to act on).
inline bool backKeyFor(const UIFramework::UIPanel* panel) {
    if (!backKeyDown()) return false;
    UIFramework::UIController* ui = UIFramework::UIController::Instance();
    if (!ui || !panel || ui->ActiveUIPanel() != panel) return false;
    const UIFramework::UIPage* page = ui->CurrentPage();
    return !(page && page->HasPopupAbove(*panel));
}

// Brings the lobby's widgets back after a window over it closes; nothing listens elsewhere.
inline void raiseLobbyWidgetsBack() {
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, true, false));
}

// Closes the current page's window of type W, when there is a controller.
template <class W>
void closeWindowOf() {
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance()) ui->CloseWindowByType<W>();
}

}  // namespace Ruinfield
