/*
 * Counts each opening of the prompt and passes a confirmation on to the platform. The close
 * button, the confirm button and the back key all end in CloseWindow, each after testing the
 * closing flag.
 */
#include "screens/lobby/UICommentWindow.h"

#include "game/player/PlayerMgr.h"
#include "platform/PlatformFactory.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIAnimation.h"

#include <memory>

namespace Ruinfield {

void UICommentWindow::describe(engine::Fields<UICommentWindow>& f) {
    f("_bgRect", &UICommentWindow::_bgRect)("_closeBtn", &UICommentWindow::_closeBtn)(
        "_confirmBtn", &UICommentWindow::_confirmBtn);
}

void UICommentWindow::awake() {
    OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
        _bgRect.get(), 0.0f, 1.0f, engine::Ease::OutElastic, UIFramework::UIAnimationSpeed::NORMAL));
    if (auto* close = _closeBtn.get())
        close->onClick.add(engine::Action<>(this, &UICommentWindow::OnCloseBtnClick));
    if (auto* confirm = _confirmBtn.get())
        confirm->onClick.add(engine::Action<>(this, &UICommentWindow::OnConfirmBtnClick));
}

void UICommentWindow::InitWindow(const std::any&) {
    // Cleared on each opening, or a window object shown again would ignore its buttons.
    _isCloseWin = false;
    PlayerMgr& player = PlayerMgr::Instance();
    player.SetTodayUpgradeTimes(player.TodayUpgradeTimes() + 1);
    player.SetShowCommentTimes(player.ShowCommentTimes() + 1);
}

// Does not test the flag itself, so callers check it first.
void UICommentWindow::CloseWindow() {
    _isCloseWin = true;
    closeWindowOf<UICommentWindow>();
}

void UICommentWindow::OnCloseBtnClick() {
    if (!_isCloseWin) CloseWindow();
}

void UICommentWindow::OnConfirmBtnClick() {
    // A second press during closing would otherwise ask the platform again.
    if (_isCloseWin) return;
    CloseWindow();
    PlatformFactory::Instance().showComment();
    // Recorded once the platform has been asked, whatever the player does there; no result is read
    // back.
    PlayerMgr::Instance().SetIsShowComment(true);
}

void UICommentWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) CloseWindow();
}

}  // namespace Ruinfield
