// The offer shown when a normal stage's fuel runs out: a nuclear strike for a rewarded
// advertisement, which continues the stage, or declining, which ends it as lost. The game stands
// still while the offer is open.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "foundation/EventArgs.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIUseBoomWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIUseBoomWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIUseBoomWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnVedioBtnClick();
    void OnCloseBtnClick();
    void OnRemoveAdBtnClick();
    void OnNoAllAds(const BaseEventArgs&);

    bool IsCloseWin() const { return _isCloseWin; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<engine::ui::Text> _descText;
    engine::Ref<engine::ui::Button> _vedioBtn, _closeBtn, _removeAdBtn;
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
