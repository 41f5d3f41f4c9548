/*
 * Stops the game when the popup opens and holds it stopped while the popup is up. InitWindow sets
 * the time scale to 0 and fills in the text, update repeats the stop while NetworkCtrl reports its
 * window open, and the retry button leads through OnAgainBtnClick to NetworkCtrl, which does the
 * closing. Only 0 is written to the time scale here; this class does not start time again.
 */
#include "screens/common/UINetworkWindow.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "screens/common/NetworkCtrl.h"
#include "screens/common/ScreenText.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

#include <memory>

namespace Ruinfield {

namespace {
constexpr int kOfflineTextId = 101;
}

void UINetworkWindow::describe(engine::Fields<UINetworkWindow>& f) {
    f("_bgRect", &UINetworkWindow::_bgRect)("_bgImgRect", &UINetworkWindow::_bgImgRect)(
        "_descText", &UINetworkWindow::_descText)("_againBtn", &UINetworkWindow::_againBtn);
}

void UINetworkWindow::awake() {
    OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
        _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutElastic, kOpenSeconds));
    if (UIFramework::MyButton* again = _againBtn.get())
        again->onClick.add(engine::Action<>(this, &UINetworkWindow::OnAgainBtnClick));
}

void UINetworkWindow::InitWindow(const std::any&) {
    engine::Time::setTimeScale(0);
    if (UIFramework::MyText* text = _descText.get()) {
        text->setText(UIFramework::WithLineBreaks(languageText(kOfflineTextId, "")));
    }
}

void UINetworkWindow::update() {
    NetworkCtrl* watch = NetworkCtrl::Instance();
    if (!watch || !watch->IsOpen()) return;
    // Other code may change the time scale while the popup is up, so any other value goes back to
    // 0 on the next update.
    if (engine::Time::timeScale() != 0) engine::Time::setTimeScale(0);
    // A window that opens meanwhile (a real-time answer, such as a stage's result) goes beneath.
    if (!IsActive) return;
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
        if (UIFramework::UIPage* page = ui->CurrentPage()) page->RaiseWindow(*this);
}

// While the device is still unreachable the tap does nothing and the popup stays up for another
// try.
void UINetworkWindow::OnAgainBtnClick() {
    if (engine::Runtime::get().app().reachability != engine::Reachability::NotReachable) OnCloseBtnClick();
}

void UINetworkWindow::OnCloseBtnClick() {
    if (NetworkCtrl* watch = NetworkCtrl::Instance()) watch->CloseNetworkWindow();
}

}  // namespace Ruinfield
