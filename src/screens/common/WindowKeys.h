// What the game's windows share about closing: the back key (Escape or Return) acts only on the
// controller's active panel, and a closing window lets the lobby's widgets come back.
#pragma once

#include "engine/canvas/Toggle.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

namespace Ruinfield {

// The back key (Escape or Return) went down this frame. Return also submits the selected
// button, before any window hears the key: a button of a window whose Return is the back key
// ignores a click in that frame, so the key does the window's back-key work alone.
inline bool backKeyDown() {
    const engine::Input& input = engine::Runtime::get().input();
    return input.getKeyDown("Escape") || input.getKeyDown("Return");
}

// Return, the back key, also flips a selected toggle: a switch (a toggle in no group) of such a
// window is put back, unheard, when it changed in the frame the back key went down. True when
// it was put back.
inline bool backKeyUndoes(engine::ui::Toggle* toggle, bool on) {
    if (!backKeyDown()) return false;
    if (toggle) toggle->setIsOnWithoutNotify(!on);
    return true;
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
