// Celebrates a finished building and pays its reward: confirming flies the coins to the build
// page's money counter (credited on arrival), then sends the camera to the next building and
// drops its blocks in. The reward is the player's from the moment it shows: a window that ends
// otherwise (the back key, a quit, a save on pause) pays it all the same. After the last building the window shows again, without a reward, to say
// that every building is complete.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "foundation/Long2.h"
#include "ui/MyButton.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

using Foundation::Long2;

class UIBuidlCompleteWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIBuidlCompleteWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIBuidlCompleteWindow>& f);

    // A building id wrapped in the argument, or nothing for the all-complete form.
    void InitWindow(const std::any& arg) override;
    void OnConfirmBtnClick();
    void CloseWindow();

    const Long2& Money() const { return _money; }
    int BuildingId() const { return _buildingId; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<engine::Transform> _lightImg;
    engine::Ref<engine::ui::Image> _buildingIcon;
    engine::Ref<UIFramework::MyButton> _confirmBtn;
    engine::Ref<engine::ui::Text> _moneyText;
    Long2 _money = Long2::zero;
    int _buildingId = 0;
    bool _isCloseWin = false;
    int _payout = 0;  // the shown reward in the player's payouts; paid once, however it ends
};

}  // namespace Ruinfield
