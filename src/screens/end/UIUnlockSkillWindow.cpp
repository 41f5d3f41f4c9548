/*
 * Shows one skill icon for a short while with the game stopped, then hands control back to the
 * caller. The order for each opening is InitWindow, then InitData, then OnAfterOpen, which starts
 * the closing timer. Timer and back key both end in OnWindowClose, where _isCloseWin lets the
 * first one through.
 */
#include "screens/end/UIUnlockSkillWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/EventDispatcher.h"
#include "game/res/AssetHelper.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"

#include <string>

namespace Ruinfield {

using UIFramework::UIController;

void UIUnlockSkillWindow::describe(engine::Fields<UIUnlockSkillWindow>& f) {
    f("_bgImgRect", &UIUnlockSkillWindow::_bgImgRect)("_skillIcon", &UIUnlockSkillWindow::_skillIcon);
}

void UIUnlockSkillWindow::awake() {
    if (_bgImgRect)
        OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
            _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    afterOpen_ = engine::Action<>(this, &UIUnlockSkillWindow::OnAfterOpen);
    AfterOpen.add(afterOpen_);
}

void UIUnlockSkillWindow::onDestroy() {
    AfterOpen.remove(afterOpen_);
    if (auto* timers = Foundation::Timer::Instance(); timers && _closeTimer)
        timers->DestroyTimer(_closeTimer);
}

// Clears the callback of the previous opening, so InitData has to be called after this. An
// argument that is not a std::string leaves the icon as it was, since the pointer form of any_cast
// yields null instead of throwing.
void UIUnlockSkillWindow::InitWindow(const std::any& arg) {
    _isCloseWin = false;
    _onCloseWinCallback = {};
    if (const auto* name = std::any_cast<std::string>(&arg); name && _skillIcon)
        if (auto icon = AssetHelper::GetSkillIcon(*name)) _skillIcon->setSprite(icon);
}

void UIUnlockSkillWindow::InitData(engine::Vec3 endPos, engine::Action<> callback) {
    _endPos = endPos;
    _onCloseWinCallback = std::move(callback);
    engine::Time::setTimeScale(0);
}

void UIUnlockSkillWindow::OnAfterOpen() {
    // Closed while it scaled in: its two seconds would end the next opening of the parked window.
    if (_isCloseWin) return;
    if (auto* timers = Foundation::Timer::Instance(); timers && _closeTimer)
        timers->DestroyTimer(_closeTimer);
    // Must count real time, because InitData has set the time scale to 0. It starts after the
    // scale-in, so the icon is seen at full size for the whole two seconds.
    _closeTimer = Foundation::Timer::Register(
        2.0f, true,
        Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) { OnWindowClose(); }));
}

void UIUnlockSkillWindow::OnWindowClose() {
    if (_isCloseWin) return;
    _isCloseWin = true;
    // After a back key the timer is still pending: closed half a second in, it would fire 1.5
    // seconds later and could end a new opening early.
    if (auto* timers = Foundation::Timer::Instance(); timers && _closeTimer)
        timers->DestroyTimer(_closeTimer);
    _closeTimer = {};
    engine::Time::setTimeScale(1);
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIUnlockSkillWindow>();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_UnlockSkillWindow_Close));
    // Moved out and cleared before the call, so that a callback which opens this window again can
    // store a new one without it being wiped afterwards.
    engine::Action<> callback = std::move(_onCloseWinCallback);
    _onCloseWinCallback = {};
    if (callback) callback();
}

void UIUnlockSkillWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnWindowClose();
}

}  // namespace Ruinfield
