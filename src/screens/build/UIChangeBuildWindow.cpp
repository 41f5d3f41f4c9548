/*
 * Lets the player go to the selected building or return to the page below. The selection is kept
 * in PlayerMgr: when Event_BuildWindow_SelectChanged arrives, the window reads the id again and
 * shows either the goto button or the lock text. InitWindow sends that event itself, so the first
 * display takes the same path as later changes. Going on closes the page the window was opened
 * from and opens the loading page, while going back closes only the window.
 */
#include "screens/build/UIChangeBuildWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/config/BuildingMgr.h"
#include "game/player/PlayerMgr.h"
#include "screens/build/UIBuildingPage.h"
#include "screens/common/WindowKeys.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPage.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

namespace Ruinfield {

using UIFramework::UIController;

namespace {
constexpr int kGoCompleteTextId = 51;    // look at a finished building
constexpr int kGoIncompleteTextId = 45;  // go on building
}  // namespace

void UIChangeBuildWindow::describe(engine::Fields<UIChangeBuildWindow>& f) {
    using W = UIChangeBuildWindow;
    f("_bgRect", &W::_bgRect)("_backBtn", &W::_backBtn)("_gotoBtn", &W::_gotoBtn)(
        "_gotoBtn_text", &W::_gotoBtn_text)("_lockText", &W::_lockText)("_buildScorllEx", &W::_buildScorllEx);
}

void UIChangeBuildWindow::awake() {
    if (_bgRect) {
        OpenAnimation.push_back(std::make_unique<UIFramework::MoveUpFromDownAnimation>(
            _bgRect.get(), engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
        CloseAnimation.push_back(std::make_unique<UIFramework::MoveDownAnimaiton>(
            _bgRect.get(), 1.0f, engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
    }
    if (UIFramework::MyButton* b = _backBtn.get())
        b->onClick.add(engine::Action<>(this, &UIChangeBuildWindow::OnBackBtnClick));
    if (UIFramework::MyButton* b = _gotoBtn.get())
        b->onClick.add(engine::Action<>(this, &UIChangeBuildWindow::OnGotoBtnClick));
    EventDispatcher::Instance().AddListener(EnumEventType::Event_BuildWindow_SelectChanged,
                                            EventHandler(this, &UIChangeBuildWindow::OnSelectChanged));
}

void UIChangeBuildWindow::onDestroy() {
    // The handler is built again from the same object and method as in awake; the two must stay
    // the same for the removal to find it.
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_BuildWindow_SelectChanged,
                                               EventHandler(this, &UIChangeBuildWindow::OnSelectChanged));
}

void UIChangeBuildWindow::InitWindow(const std::any& arg) {
    _isCloseWin = false;
    // True means opened from the main page; UIBuildingPage passes false. An argument without a
    // bool leaves the former value in place.
    if (const bool* lobby = std::any_cast<bool>(&arg)) _isMainPageEnter = *lobby;
    InitBuildScrollEx();
    PlayerMgr::Instance().CurrentSelectBuildingId();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_BuildWindow_SelectChanged));
}

void UIChangeBuildWindow::InitBuildScrollEx() {
    UIFramework::ScrollRectEx* list = _buildScorllEx.get();
    if (!list) return;
    // The list gets one entry more than there are configured buildings: five buildings give 6,
    // used both as the view count and as the number of entries.
    const int n = static_cast<int>(BuildingMgr::Instance().BuildingList().size()) + 1;
    list->viewCount = n;
    list->UpdateContne(n);
}

void UIChangeBuildWindow::OnSelectChanged(const BaseEventArgs&) {
    PlayerMgr& player = PlayerMgr::Instance();
    const int id = player.CurrentSelectBuildingId();
    const bool unlocked = player.IsBuildingUnlock(id);
    // The button and the lock text exclude each other, so a locked building can be looked at in
    // the list but not entered.
    if (UIFramework::MyButton* b = _gotoBtn.get()) b->gameObject().setActive(unlocked);
    if (UIFramework::MyText* t = _lockText.get()) t->gameObject().setActive(!unlocked);
    // The caption is set only for an unlocked building, since the button is hidden otherwise.
    if (unlocked)
        if (UIFramework::MyText* t = _gotoBtn_text.get())
            t->SetText(player.IsBuildingComplete(id) ? kGoCompleteTextId : kGoIncompleteTextId);
}

void UIChangeBuildWindow::OnGotoBtnClick() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // Keeps the back key in update from closing the window while the pages change.
    _isCloseWin = true;
    // The page to close depends on where the window was opened, as InitWindow recorded it.
    if (_isMainPageEnter) {
        ui->ClosePage<UIMainPage>();
    } else {
        ui->ClosePage<UIBuildingPage>();
    }
    // Passes true, unlike the build page's back button, which opens the same loading page with an
    // empty argument.
    ui->OpenPage<UILoadingPage>(UIFramework::UIPrefabPath::UI_LoadingPage_Game, std::any(true));
}

void UIChangeBuildWindow::OnBackBtnClick() {
    if (_isCloseWin) return;
    // Blocks a second back press while the close animation runs; InitWindow clears it at the next
    // opening.
    _isCloseWin = true;
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIChangeBuildWindow>();
    // The counterpart of the event with false that UIBuildingPage::OnChooseBtnClick sends before
    // this window opens.
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, true, false));
}

void UIChangeBuildWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnBackBtnClick();
}

}  // namespace Ruinfield
