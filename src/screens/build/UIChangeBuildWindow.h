// The building choice of build mode: one card per city building and a coming-soon card. A tap
// selects a building at once; the go button reloads build mode on it.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/ScrollRectEx.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIChangeBuildWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIChangeBuildWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIChangeBuildWindow>& f);

    // The argument wraps whether the window stands on the lobby rather than the build page.
    void InitWindow(const std::any& arg) override;
    void InitBuildScrollEx();
    void OnSelectChanged(const BaseEventArgs& args);
    void OnGotoBtnClick();
    void OnBackBtnClick();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Ref<engine::ui::RectTransform> _bgRect;
    engine::Ref<UIFramework::MyButton> _backBtn;
    engine::Ref<UIFramework::MyButton> _gotoBtn;
    engine::Ref<UIFramework::MyText> _gotoBtn_text;
    engine::Ref<UIFramework::MyText> _lockText;
    engine::Ref<UIFramework::ScrollRectEx> _buildScorllEx;
    bool _isMainPageEnter = false;
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
