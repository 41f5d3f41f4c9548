// The page of build mode, over a loaded building scene: the selected building's number and
// progress, the pieces and money held, the build button that rebuilds the building while it is
// held, the camera's way back, the building choice, a piece offer for a rewarded advertisement
// with its cool-down, and the way back to the lobby. While the button is not held it asks for an
// interstitial at a fixed interval.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "foundation/Timer.h"
#include "foundation/UpdateManager.h"
#include "game/player/Player.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/UIPage.h"

#include <any>
#include <optional>
#include <vector>

namespace Ruinfield {

class UIBuildingPage : public UIFramework::UIPage {
    RF_COMPONENT(UIBuildingPage, UIFramework::UIPage)
public:
    static void describe(engine::Fields<UIBuildingPage>& f);

    void InitPage(const std::any& args) override;

    void OnUnlockBuilding(const BaseEventArgs& args);
    void UpdateProcess(const BaseEventArgs& args);
    void UpdatePieceCount(const BaseEventArgs& args);
    void UpdateMoney(const BaseEventArgs& args);
    void UpdatePosBtn(const BaseEventArgs& args);
    void OnPosBtnClick();
    void OnChooseBtnClick();
    void OnBuildBtnDown(engine::GameObject* listener, const std::any& args,
                        const std::vector<std::any>& params);
    void OnBuildBtnUp(engine::GameObject* listener, const std::any& args,
                      const std::vector<std::any>& params);
    void InitInterAdsTimer();
    void DestoryInterAdsTimer();
    void OnBackBtnClick();
    void InitPieceAdBtn();
    void StartAdTimer(int second);
    void OnPieceAdBtnClick();
    void OnWindowClose();
    void DestroyAdTimer();

    // Where the completion reward's coins land.
    engine::ui::RectTransform* MoneyTrans() const;
    int PieceAdCount() const { return _pieceAdCount; }
    bool InterTimerRunning() const { return static_cast<bool>(_interTimer); }
    bool AdCoolingDown() const { return _countDownTimer.Enable(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void listen(bool add);
    void refreshBuilding();

    engine::Ref<UIFramework::MyButton> _backBtn;
    engine::Ref<UIFramework::MyButton> _chooseBtn;
    engine::ObjectRef _buildBtn;
    engine::Ref<engine::ui::Slider> _processSlider;
    engine::Ref<engine::ui::Text> _processText;
    engine::Ref<engine::ui::Text> _pieceCountText;
    engine::Ref<engine::ui::Image> _pieceImage;
    engine::Ref<engine::ui::Image> _moneyImg;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<UIFramework::MyButton> _posBtn;
    engine::Ref<engine::ui::Text> _buildingIdText;
    engine::Ref<UIFramework::MyButton> _pieceAdBtn;
    engine::Ref<engine::ui::Text> _pieceAdCountText;
    int _pieceAdCount = 0;
    int _pieceGoodsId = 0;
    std::optional<BuildingPlayer> _currentBuilding;
    Foundation::TimerEvent _interTimer;
    ViredoVodededod::TimerEvent _countDownTimer;
    ViredoVodededod::TimerEvent _chooseTimer;
    bool _isCloseWin = false;
    bool _buildHeld = false;  // the build button is down: no interstitial is due
};

}  // namespace Ruinfield
