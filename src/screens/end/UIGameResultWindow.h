// The window that ends every stage, won or lost: the stage's rewards scaled by the share of the
// target destroyed, claimed as they are or multiplied by the sector under a swinging pointer
// after a rewarded advertisement, credited when their coins land; then the random box window
// when the box is full, or back to the lobby.
//
// A reward is claimed at most once for each opening of the window, whatever mix of buttons,
// back key and late advertisement answers arrives.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "foundation/EventArgs.h"
#include "foundation/Long2.h"
#include "foundation/Timer.h"
#include "game/config/StageMgr.h"
#include "game/player/RewardPayouts.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Ruinfield {

class UIGameResultWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIGameResultWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIGameResultWindow>& f);

    engine::ui::RectTransform* MoneyTrans() const;
    engine::ui::RectTransform* BuildTrans() const;

    void InitWindow(const std::any& arg) override;

    void OnVedioBtnClick();
    void OnGainBtnClick();
    void OnRemoveAdBtnClick();
    void UpdateMoney(const BaseEventArgs&);
    void UpdateBuildPiece(const BaseEventArgs&);
    void OnNoAllAds(const BaseEventArgs&);

    // The sector of a pointer angle in degrees (taken modulo 360).
    static int SectorOf(float z);
    // The sector under the pointer now.
    int GetWeightId() const;

    const Foundation::Long2& RewardMoney() const { return _rewardMoney; }
    int RewardBuildPiece() const { return _rewardBuildPiece; }
    const std::vector<float>& TrunTableTimes() const { return _trunTableTimes; }
    bool IsCloseWin() const { return _isCloseWin; }
    engine::Transform* Pointer() const { return _trunRectTrans.get(); }

protected:
    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void onDestroy() override;

private:
    void GainReward(engine::Vec3 startPos, Foundation::Long2 money, int pieces);
    void CloseWindow();
    void InitBoxData(bool isWin);
    void CreatWinEffect();
    void InitText();
    void SetTrunTableText();
    void DestoryTimer();
    void OnAfterOpen();
    void showBox(float v);
    bool isWin() const;
    engine::Vec3 claimStart() const;

    engine::Ref<engine::ui::RectTransform> _topRect, _downRect;
    engine::Ref<engine::ui::Image> _moneyImg, _buildImg;
    engine::Ref<engine::ui::Text> _moneyText, _buildText, _moneyText_self, _moneyText_reward,
        _buildText_reward;
    engine::ObjectRef _titleImg_win, _titleImg_lose;
    engine::Ref<engine::ui::Image> _boxProImg;
    engine::Ref<engine::ui::Text> _boxProText;
    engine::Ref<engine::ui::Button> _vedioBtn, _gainBtn, _removeAdBtn;
    engine::Ref<engine::ui::Text> _btnMoneyText, _btnBuildText;
    engine::Ref<engine::Transform> _trunRectTrans;
    std::vector<engine::Ref<engine::ui::Text>> _trunItemTexts;
    engine::Ref<engine::Transform> _effectP;
    engine::ObjectRef _effect;

    std::vector<float> _trunTableTimes;
    engine::Tween _idleSpinAnim;
    int _weightId = 0;
    int nowWeightId = 0;
    Foundation::Long2 _rewardMoney = Foundation::Long2::zero;
    int _rewardBuildPiece = 0;
    Foundation::Long2 nowMoney = Foundation::Long2::zero;
    int nowBuildPiece = 0;
    std::optional<StageConfig> _curStage;
    Foundation::TimerEvent _btnTimer;
    bool _isCloseWin = false;
    bool _videoAsked = false;  // the video was asked for and has not answered
    // Counts the openings; an advertisement answer meant for an earlier one is dropped.
    std::uint64_t _opening = 0;
    int _moneyPayout = 0;  // the shown reward in the player's payouts
    int _piecePayout = 0;
    int _boxPayout = 0;  // a win's step of the box
    engine::Action<> afterOpen_;
};

}  // namespace Ruinfield
