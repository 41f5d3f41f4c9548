// The rating prompt: the lobby opens it after a passed stage while the player's limits allow.
// Confirming opens the platform's rating prompt and ends all later ones; closing only
// dismisses it. Each opening counts toward the total and the day's limit.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Handles.h"
#include "ui/MyButton.h"
#include "ui/UIWindow.h"

#include <any>

namespace Ruinfield {

class UICommentWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UICommentWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UICommentWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnConfirmBtnClick();
    void OnCloseBtnClick();
    void CloseWindow();

    engine::Ref<engine::ui::RectTransform> _bgRect;
    engine::Ref<UIFramework::MyButton> _closeBtn;
    engine::Ref<UIFramework::MyButton> _confirmBtn;

protected:
    void awake() override;
    void update() override;

private:
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
