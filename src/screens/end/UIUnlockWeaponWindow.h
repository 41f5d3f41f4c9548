// The celebration of a newly unlocked weapon: its icon scales in, and the window closes itself
// after two seconds of real time, announcing the close.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/UpdateManager.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIUnlockWeaponWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIUnlockWeaponWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIUnlockWeaponWindow>& f);

    // The argument is the weapon's icon name.
    void InitWindow(const std::any& arg) override;
    void OnWindowClose();
    void CloseWindow();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnAfterOpen();

    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<engine::ui::Image> _weaponIcon;
    ViredoVodededod::TimerEvent _closeTimer;
    engine::Action<> afterOpen_, onClose_;
};

}  // namespace Ruinfield
