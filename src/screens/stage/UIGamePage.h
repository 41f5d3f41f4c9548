// The page shown while a stage is played: the city's name and number, the break progress (or
// a reward stage's rig progress), the fuel bar with its low-fuel warning and the add-fuel
// advertisement, the money and piece counters, the skill row, settings and back. It turns the
// bonus flyer's rewards and the broken crates' money into coins that credit the wallet when
// they land, plays the win
// confetti, and shows the three tutorial steps of the first stage.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "foundation/EventArgs.h"
#include "foundation/Timer.h"
#include "game/config/StageMgr.h"
#include "game/guide/GameGuideCtrl.h"
#include "gameplay/stage/FxAnimMoneyNode.h"
#include "screens/stage/UISkillPanelSkillItem.h"
#include "ui/UIDepth.h"
#include "ui/UIPage.h"

#include <optional>

namespace Ruinfield {

class UIGuideWindow;

class UIGamePage : public UIFramework::UIPage, public IGamePageGuide {
    RF_COMPONENT(UIGamePage, UIFramework::UIPage)
public:
    static void describe(engine::Fields<UIGamePage>& f);

    engine::ui::RectTransform* MoneyTrans() const;
    engine::ui::RectTransform* BuildTrans() const;

    void InitPage(const std::any& args) override;
    engine::Vec3 GetOilIconPos() const;
    engine::Vec3 GetFirstSkillPos() const;

    // Tutorial steps.
    void PlayGuideClickBuilding_101() override;
    void PlayGuideUseSkill_102() override;
    void PlayGuideLookOil_103() override;
    void OnGuideClickUseSkill_102();
    void OnGuideClickLookOil_103();
    void GuideClick(engine::Transform* target, engine::Vec3 targetpos);
    void PlayFingerGoAnim(engine::Transform& finger);

    void OnOilChanged(float value);
    void OnProcessChanged(float value);
    void OnRewardProcessChanged(float value);
    void UpdateMoney(const BaseEventArgs&);
    void UpdatePiece(const BaseEventArgs&);
    void OnAddOilBtnClick();
    void OnBackBtnClick();
    void OnSettingBtnClick();

    bool IsCloseWin() const { return _isCloseWin; }
    engine::GameObject* Finger() const { return _fingerGo.get(); }
    UIGuideWindow* GuideWindow() const;
    engine::Transform* SkillContent() const { return _skillContent.get(); }
    // Celebrates the skill that the stage before the current one unlocks, when it is still
    // locked and has a row, and unlocks it.
    void UnlockSkill();
    // The world position of the skill button of that type; zero when there is none.
    engine::Vec3 GetSkillPosByType(SkillType type) const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void subscribe(bool on);
    void UpdateLvText();
    void InitSkillContent();
    void StartWarningPulse();
    void OnPlaneAnimEnd(const BaseEventArgs&);
    void PlayRewardLevelEffect();
    void OnGameEnd(const BaseEventArgs&);
    void OnGamePagePlayEffect(const BaseEventArgs&);
    void OnAddRewardFlyerMoney(const BaseEventArgs& e);
    void OnAddRewardFlyerPiece(const BaseEventArgs& e);
    void OnPlayAnimMoney(const BaseEventArgs& e);
    void OnShooterFire(const BaseEventArgs&);
    void OnBulletAimAtBuilding(const BaseEventArgs&) {}
    void OnGamePageClickGuide(const BaseEventArgs& e);
    void OnGamePageUseSkill(const BaseEventArgs&);
    // Flies a drone's reward from the scene to a counter and credits it on arrival; a reward whose
    // coins cannot fly (their effect is missing) is credited at once.
    void flyReward(engine::Vec3 worldPos, engine::ui::Image* target, bool withSprite,
                   engine::Action<> credit);
    // The fuel-out offer is up: the stage waits on its answer.
    bool FuelOutOfferOpen() const;
    void openGuideWindow(GuideType type);
    void closeGuideWindow();
    void hideFinger();
    void endLookOil();

    engine::Ref<engine::ui::RectTransform> _topRect;
    engine::Ref<engine::Transform> _effectP;
    engine::Ref<engine::ui::Image> _moneyImg, _diamondImg;
    engine::Ref<engine::ui::Text> _moneyText, _diamondText;
    engine::Ref<engine::ui::Button> _settingBtn, _backBtn, _oilBtn;
    engine::Ref<engine::ui::Text> _lvText, _leftLvText, _rightLvText;
    engine::Ref<engine::ui::Slider> _breakSlider;
    engine::Ref<engine::ui::RectTransform> _whiteBloodTrans;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Slider> _oilSlider;
    engine::Ref<engine::ui::Image> _sliderFillImg, _wroonBg, _wroonImg;
    engine::Ref<engine::ui::Slider> _rewardProcessSlider;
    engine::Ref<engine::ui::Text> _rewardProcessText;
    engine::ObjectRef _process_Reward, _process_Normal;
    engine::Ref<engine::ui::RectTransform> _downRect, _skillContent;
    engine::Ref<UISkillPanelSkillItem> _skillItem;
    engine::ObjectRef _fingerGo;
    engine::Ref<engine::Transform> _oilIcon, _oilNode;

    std::optional<StageConfig> _stageConfig;
    engine::ObjectRef _effect;
    bool _isCloseWin = false;
    bool _oilAsked = false;  // the add-fuel video was asked for and has not answered
    bool _pulseStarted = false;
    engine::Ref<UIGuideWindow> _guideWindow;
    Foundation::TimerEvent _timer_UseSkill102, _timer_LookOil103;
    engine::Ref<UIFramework::UIDepth> _uiDepth;
    engine::Sequence _sequenceFinger;
    engine::Sequence _warningPulse;
    engine::Ref<engine::Transform> _envTrans;
    engine::Ref<FxAnimMoneyNode> _animMoney;  // the most recent crate coin burst
    engine::ObjectRef _rewardLevelFx;         // the reward stage's banner while it plays
};

}  // namespace Ruinfield
