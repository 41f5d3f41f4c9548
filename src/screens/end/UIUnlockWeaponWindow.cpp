/*
 * Shows a weapon icon and closes itself by a timer started once the opening animation is done. The
 * close is announced through the window's OnClose action, which awake binds to OnWindowClose.
 * Unlike UIUnlockSkillWindow it leaves the time scale alone and takes no callback, so interested
 * code listens for the event.
 */
#include "screens/end/UIUnlockWeaponWindow.h"

#include "engine/scene/Template.h"
#include "foundation/EventDispatcher.h"
#include "game/res/AssetHelper.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"

#include <string>

namespace Ruinfield {

using UIFramework::UIController;

void UIUnlockWeaponWindow::describe(engine::Fields<UIUnlockWeaponWindow>& f) {
    f("_bgImgRect", &UIUnlockWeaponWindow::_bgImgRect)("_weaponIcon", &UIUnlockWeaponWindow::_weaponIcon);
}

void UIUnlockWeaponWindow::awake() {
    if (_bgImgRect)
        OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
            _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    afterOpen_ = engine::Action<>(this, &UIUnlockWeaponWindow::OnAfterOpen);
    AfterOpen.add(afterOpen_);
    // Both actions are kept in members so that onDestroy can remove the same ones.
    onClose_ = engine::Action<>(this, &UIUnlockWeaponWindow::OnWindowClose);
    OnClose.add(onClose_);
}

void UIUnlockWeaponWindow::onDestroy() {
    AfterOpen.remove(afterOpen_);
    OnClose.remove(onClose_);
    _closeTimer.ForceEnd();
}

// An argument of another type, or a name without an icon, leaves the previous sprite in place.
void UIUnlockWeaponWindow::InitWindow(const std::any& arg) {
    if (const auto* name = std::any_cast<std::string>(&arg); name && _weaponIcon)
        if (auto icon = AssetHelper::GetWeaponIcon(*name)) _weaponIcon->setSprite(icon);
}

void UIUnlockWeaponWindow::OnAfterOpen() {
    // Ends the timer of an earlier opening before its handle is overwritten below; afterwards it
    // could no longer be reached.
    _closeTimer.ForceEnd();
    _closeTimer = ViredoVodededod::Extension::StartTimer(
        this, 2.0f, 1, {},
        engine::Action<>(*this,
                         [] {
                             if (UIController* ui = UIController::Instance())
                                 ui->CloseWindowByType<UIUnlockWeaponWindow>();
                         }),
        true);
}

void UIUnlockWeaponWindow::OnWindowClose() {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_UnlockWeaponWindow_Close));
}

void UIUnlockWeaponWindow::CloseWindow() {
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIUnlockWeaponWindow>();
    OnWindowClose();
}

}  // namespace Ruinfield
