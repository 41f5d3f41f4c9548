/*
 * Hides windows and closes popups. The three popup answers share one path: the stored action is
 * queued on the close event, the close starts, and the current page's current window, if there is
 * one, is shown.
 */
#include "ui/UIWindow.h"

#include "engine/scene/GameObject.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

namespace UIFramework {

void UIWindow::Hide() {
    arrangeOnce(AfterHide, hideStep_, [this] { gameObject().setActive(false); });
    UIPanel::Hide();
}

void UIPopup::SetCallback(engine::Action<> confirmCB, engine::Action<> refuseCB, engine::Action<> cancelCB) {
    ConfirmAction = std::move(confirmCB);
    RefuseAction = std::move(refuseCB);
    CancelAction = std::move(cancelCB);
}

void UIPopup::InitWindow(const std::any&) {
    InitPopup();
}

void UIPopup::closeWith(const engine::Action<>& action) {
    // Queued before the close starts, so that a close that ends at once still runs it.
    if (action) AfterClose.add(action);
    PlayCloseAniAndDestory(false);
    UIController* c = UIController::Instance();
    UIPage* page = c ? c->CurrentPage() : nullptr;
    if (UIWindow* w = page ? page->CurrentWindow() : nullptr) w->Show();
}

void UIPopup::OnConfirm() {
    closeWith(ConfirmAction);
}
void UIPopup::OnRefuse() {
    closeWith(RefuseAction);
}
void UIPopup::OnCancel() {
    closeWith(CancelAction);
}

}  // namespace UIFramework
