/*
 * Drives the in-stage screen by turning values and events from the game into bars, labels, coins
 * and tutorial windows. After awake subscribes, GameCtrl's observable values and the
 * EventDispatcher push changes into the On... and Update... handlers, which write straight to the
 * widgets; InitPage puts the screen back to a starting look for the stage about to be played.
 * Rewards leave as callbacks that credit PlayerMgr once their coins land. The tutorial steps share
 * the guide window, the finger and the engine's time scale: a step stops time when it opens, and
 * its matching end handler must run to start time again.
 */
#include "screens/stage/UIGamePage.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/CustomMathfTool.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ResourceManager.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/GameCtrl.h"
#include "gameplay/stage/ModelCreater.h"
#include "platform/PlatformFactory.h"
#include "screens/common/GraphicFade.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/TopInset.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "screens/end/UIUnlockSkillWindow.h"
#include "screens/end/UIUseBoomWindow.h"
#include "screens/stage/UIGuideWindow.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyText.h"
#include "ui/UIController.h"

#include <fmt/format.h>

#include <cstdint>

namespace Ruinfield {

using Foundation::Long2;
using UIFramework::UIController;

namespace {

// Where the win confetti bursts, in the stage camera's space (metres): below the centre of
// the view, a little in front of the building.
constexpr engine::Vec3 kConfettiInView{0, -4, 14};

const engine::Color kFuelYellow{1.0f, 0.76f, 0.1f, 1};
const engine::Color kFuelRed{1.0f, 0.23f, 0.23f, 1};

// Accepts a null component, so a widget absent from the layout is skipped and the callers need no
// check of their own.
void setActive(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

// Gives null both for a missing component and for one whose transform is not a RectTransform, so
// callers must be ready for null even when the widget exists.
engine::ui::RectTransform* rectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::ui::RectTransform*>(&c->transform()) : nullptr;
}

void sliderTo(engine::ui::Slider& s, float end, float duration) {
    // The tween may still be running when the slider goes, so its getter and setter hold a Ref and
    // test it on each use instead of keeping the reference that was passed in. The getter then
    // answers 0 and the setter does nothing.
    engine::Ref<engine::ui::Slider> ref(&s);
    engine::Tweens::to(engine::Delegate<float()>(s, [ref] { return ref ? ref->value() : 0.0f; }),
                       engine::Action<float>(s,
                                             [ref](float v) {
                                                 if (ref) ref->setValue(v);
                                             }),
                       end, duration)
        .setTarget(s);
}

}  // namespace

// Pairs a text key with each reference that has to come from outside. References the methods fill
// while playing, such as _effect, _guideWindow, _envTrans and _animMoney, are deliberately absent,
// as are the plain flags.
void UIGamePage::describe(engine::Fields<UIGamePage>& f) {
    f("_topRect", &UIGamePage::_topRect)("_effectP", &UIGamePage::_effectP)(
        "_moneyImg", &UIGamePage::_moneyImg)("_moneyText", &UIGamePage::_moneyText)(
        "_diamondImg", &UIGamePage::_diamondImg)("_diamondText", &UIGamePage::_diamondText)(
        "_settingBtn", &UIGamePage::_settingBtn)("_backBtn", &UIGamePage::_backBtn)(
        "_oilBtn", &UIGamePage::_oilBtn)("_lvText", &UIGamePage::_lvText)(
        "_leftLvText", &UIGamePage::_leftLvText)("_rightLvText", &UIGamePage::_rightLvText)(
        "_breakSlider", &UIGamePage::_breakSlider)("_whiteBloodTrans", &UIGamePage::_whiteBloodTrans)(
        "_progressText", &UIGamePage::_progressText)("_oilSlider", &UIGamePage::_oilSlider)(
        "_sliderFillImg", &UIGamePage::_sliderFillImg)("_wroonBg", &UIGamePage::_wroonBg)(
        "_wroonImg", &UIGamePage::_wroonImg)("_rewardProcessSlider", &UIGamePage::_rewardProcessSlider)(
        "_rewardProcessText", &UIGamePage::_rewardProcessText)(
        "_process_Reward", &UIGamePage::_process_Reward)("_process_Normal", &UIGamePage::_process_Normal)(
        "_downRect", &UIGamePage::_downRect)("_skillContent", &UIGamePage::_skillContent)(
        "_skillItem", &UIGamePage::_skillItem)("_fingerGo", &UIGamePage::_fingerGo)(
        "_oilIcon", &UIGamePage::_oilIcon)("_oilNode", &UIGamePage::_oilNode);
}

engine::ui::RectTransform* UIGamePage::MoneyTrans() const {
    return rectOf(_moneyImg.get());
}
// This is the icon beside the building piece counter, the same image that OnAddRewardFlyerPiece
// sends its coins to. It is null when the image is missing.
engine::ui::RectTransform* UIGamePage::BuildTrans() const {
    return rectOf(_diamondImg.get());
}

UIGuideWindow* UIGamePage::GuideWindow() const {
    return _guideWindow.get();
}

// Listeners are attached here and not in InitPage, so each handler is registered once however
// often the page is set up again.
void UIGamePage::awake() {
    if (engine::ui::RectTransform* top = _topRect.get()) StepBelowTopInset(*top);
    if (_settingBtn) _settingBtn->onClick.add(engine::Action<>(this, &UIGamePage::OnSettingBtnClick));
    if (_backBtn) _backBtn->onClick.add(engine::Action<>(this, &UIGamePage::OnBackBtnClick));
    if (_oilBtn) _oilBtn->onClick.add(engine::Action<>(this, &UIGamePage::OnAddOilBtnClick));
    subscribe(true);
}

// Undoes awake's subscription and stops the two tutorial timers whose callbacks write to this
// page. The timer service is tested first, since it may be gone by the time the page is destroyed.
void UIGamePage::onDestroy() {
    subscribe(false);
    if (auto* timers = Foundation::Timer::Instance()) {
        if (_timer_UseSkill102) timers->DestroyTimer(_timer_UseSkill102);
        if (_timer_LookOil103) timers->DestroyTimer(_timer_LookOil103);
    }
}

// Adding and removing go through one table, so a new event entered there is covered both ways. The
// handlers are built afresh on each call and no handle is kept; removal therefore has to match
// them by object and method, and both calls must build them identically.
void UIGamePage::subscribe(bool on) {
    GameCtrl& game = GameCtrl::Instance();
    const engine::Action<float> oil(this, &UIGamePage::OnOilChanged);
    const engine::Action<float> process(this, &UIGamePage::OnProcessChanged);
    const engine::Action<float> reward(this, &UIGamePage::OnRewardProcessChanged);
    const std::pair<EnumEventType, EventHandler> events[] = {
        {EnumEventType::Event_Player_Money, EventHandler(this, &UIGamePage::UpdateMoney)},
        {EnumEventType::Event_Player_BuildPiece, EventHandler(this, &UIGamePage::UpdatePiece)},
        {EnumEventType::Event_Game_Start, EventHandler(this, &UIGamePage::OnPlaneAnimEnd)},
        {EnumEventType::Event_Guide_ShooterFire, EventHandler(this, &UIGamePage::OnShooterFire)},
        {EnumEventType::Event_Guide_BulletAimAtBuilding,
         EventHandler(this, &UIGamePage::OnBulletAimAtBuilding)},
        {EnumEventType::Event_Guide_GamePageClickGuide,
         EventHandler(this, &UIGamePage::OnGamePageClickGuide)},
        {EnumEventType::Event_GamePage_UseSkill, EventHandler(this, &UIGamePage::OnGamePageUseSkill)},
        {EnumEventType::Event_GamePage_PlayEffect, EventHandler(this, &UIGamePage::OnGamePagePlayEffect)},
        {EnumEventType::Event_Game_End, EventHandler(this, &UIGamePage::OnGameEnd)},
        {EnumEventType::Event_RewardFlyer_AddMoney, EventHandler(this, &UIGamePage::OnAddRewardFlyerMoney)},
        {EnumEventType::Event_RewardFlyer_AddPiece, EventHandler(this, &UIGamePage::OnAddRewardFlyerPiece)},
        {EnumEventType::Event_GamePage_PlayAnimMoney, EventHandler(this, &UIGamePage::OnPlayAnimMoney)},
    };
    auto& bus = EventDispatcher::Instance();
    if (on) {
        game.RestOilValue().onValueChanged.add(oil);
        game.CurrentProcess().onValueChanged.add(process);
        game.RewardProcessValue().onValueChanged.add(reward);
        for (const auto& [type, handler] : events) bus.AddListener(type, handler);
    } else {
        game.RestOilValue().onValueChanged.remove(oil);
        game.CurrentProcess().onValueChanged.remove(process);
        game.RewardProcessValue().onValueChanged.remove(reward);
        for (const auto& [type, handler] : events) bus.RemoveListener(type, handler);
    }
}

// Runs from InitPage and also as the label's font action, so it must depend on nothing but
// _stageConfig. Without a stage row the label keeps the text it had.
void UIGamePage::UpdateLvText() {
    if (_lvText && _stageConfig)
        _lvText->setText(
            UIFramework::LanguageCtrl::Instance()->GetLanguageById(_stageConfig->stageName).value_or(""));
}

// The order matters in places: _stageConfig is filled before the layout choice and the city name
// read it, and the warning is hidden before its endless pulse starts. The fuel widgets are set by
// hand, not through OnOilChanged, so a new stage opens with a full yellow bar, no warning and no
// add-fuel button until the first fuel change arrives.
void UIGamePage::InitPage(const std::any&) {
    _isCloseWin = false;
    if (UIController* ui = UIController::Instance()) ui->HideBlocker();
    PlayerMgr& player = PlayerMgr::Instance();
    const StageConfig* row = StageMgr::Instance().GetStageConfig(player.CurrentStageId());
    // The row is copied, so later label refreshes don't rely on the table's pointer. A stage
    // without a row becomes nullopt, counts as not a reward stage and gets the normal layout with
    // the fuel bar.
    _stageConfig = row ? std::optional<StageConfig>(*row) : std::nullopt;
    if (_downRect) _downRect->setAnchoredPosition(engine::Vec2(0, player.GetIAPNoAd() ? 20.0f : 170.0f));
    const bool reward = _stageConfig && _stageConfig->stageType == StageType::Reward;
    if (engine::GameObject* g = _process_Reward.get()) g->setActive(reward);
    if (engine::GameObject* g = _process_Normal.get()) g->setActive(!reward);
    setActive(_oilSlider.get(), !reward);
    // A reward stage has no fuel: its icon goes with the bar.
    if (engine::Transform* fuel = _oilNode.get()) fuel->gameObject().setActive(!reward);
    // A localised city name follows a language chosen in the settings opened over the stage.
    if (auto* localised = dynamic_cast<UIFramework::MyText*>(_lvText.get()))
        localised->SetFontAction(engine::Action<>(this, &UIGamePage::UpdateLvText));
    else
        UpdateLvText();
    // The two labels bracket the progress bar with this stage's number and the next: on stage 7
    // they read 7 and 8.
    if (_leftLvText) _leftLvText->setText(fmt::format("{}", player.CurrentStageNum()));
    // Counted wide: a counter at the largest an int holds still shows the one after it.
    if (_rightLvText) _rightLvText->setText(fmt::format("{}", std::int64_t{player.CurrentStageNum()} + 1));
    OnProcessChanged(0);
    OnRewardProcessChanged(0);
    setActive(_wroonBg.get(), false);
    if (_sliderFillImg) _sliderFillImg->setColor(kFuelYellow);
    InitSkillContent();
    // The handlers ignore their argument, so a bare event is enough to fill the counters before
    // any change has been announced.
    UpdateMoney(BaseEventArgs(EnumEventType::Event_Player_Money));
    UpdatePiece(BaseEventArgs(EnumEventType::Event_Player_BuildPiece));
    StartWarningPulse();
    if (_oilSlider) _oilSlider->setValue(1);
    IAAMgr::Instance().ShowBanner();
    hideFinger();
    // A leftover confetti object is removed and forgotten, because OnGamePagePlayEffect refuses to
    // burst while _effect still refers to one.
    if (engine::GameObject* e = _effect.get()) engine::Runtime::get().world().destroy(e);
    _effect = {};
    setActive(_oilBtn.get(), false);
}

// The text shows the new value at once while the bar takes half a second to reach it. The value is
// a fraction: 0.375 is written as 37.5%, and rounding means 0.9996 already reads 100.0%.
void UIGamePage::OnProcessChanged(float value) {
    if (_progressText) _progressText->setText(fmt::format("{:.1f}%", value * 100.0f));
    if (!_breakSlider) return;
    sliderTo(*_breakSlider, value, 0.5f);
    // The white bar trails the fill by one update: it takes the fill's width from before this tween.
    if (engine::ui::RectTransform* fill = _breakSlider->fillRect(); fill && _whiteBloodTrans) {
        // If the fill is 80 units wide when an update arrives, the white bar heads for 80 while
        // the fill moves on to its new value. An update that comes in the middle of a glide takes
        // whatever width the fill has reached. Only the width is animated; the height is passed
        // through unchanged.
        const float width = fill->rect().width;
        engine::ui::RectTransform& white = *_whiteBloodTrans;
        engine::Ref<engine::ui::RectTransform> ref(&white);
        engine::Tweens::to(engine::Delegate<engine::Vec2()>(
                               white, [ref] { return ref ? ref->sizeDelta() : engine::Vec2(0); }),
                           engine::Action<engine::Vec2>(white,
                                                        [ref](engine::Vec2 v) {
                                                            if (ref) ref->setSizeDelta(v);
                                                        }),
                           engine::Vec2(width, white.sizeDelta().y), 0.5f)
            .setEase(engine::Ease::OutQuart)
            .setTarget(white);
    }
}

// Unlike the break bar this one jumps without a tween. The text is rounded to a whole number, so
// 0.426 reads 43% and 0.996 already reads 100%.
void UIGamePage::OnRewardProcessChanged(float value) {
    if (_rewardProcessText) _rewardProcessText->setText(fmt::format("{:.0f}%", value * 100.0f));
    if (_rewardProcessSlider) _rewardProcessSlider->setValue(value);
}

void UIGamePage::OnOilChanged(float value) {
    if (_oilSlider) sliderTo(*_oilSlider, value, 1.0f);
    // The comparison is strict: a value exactly at oilPercent still counts as enough. The red
    // fill, the add-fuel button and the warning all follow this one flag, so they appear and
    // disappear together, while the bar itself needs a second to arrive.
    const bool low = value < ConstantMgr::Current().oilPercent;
    if (_sliderFillImg) _sliderFillImg->setColor(low ? kFuelRed : kFuelYellow);
    setActive(_oilBtn.get(), low);
    setActive(_wroonBg.get(), low);
}

// InitPage calls this for each stage, but the flag lets only the first call through; otherwise
// several endless sequences would fight over the same two graphics. The pulse keeps running while
// the warning is hidden, so showing it needs no more than setActive.
void UIGamePage::StartWarningPulse() {
    if (_pulseStarted) return;
    _pulseStarted = true;
    _warningPulse = engine::Tweens::sequence();
    if (_wroonBg) _warningPulse.append(FadeGraphic(*_wroonBg, 0, 0.5f));
    // Joined to the fade before it, so background and icon change together: half a second out,
    // half a second in, then the same played backwards.
    if (_wroonImg) _warningPulse.join(FadeGraphic(*_wroonImg, 0, 0.5f));
    if (_wroonBg) _warningPulse.append(FadeGraphic(*_wroonBg, 1, 0.5f));
    if (_wroonImg) _warningPulse.join(FadeGraphic(*_wroonImg, 1, 0.5f));
    _warningPulse.setLoops(-1, engine::LoopType::Yoyo);
    // The tutorial sets the time scale to 0, and the warning has to go on pulsing during that
    // pause.
    _warningPulse.setIgnoreTimeScale(true);
    _warningPulse.setTarget(*this);
}

void UIGamePage::UpdateMoney(const BaseEventArgs&) {
    if (_moneyText)
        _moneyText->setText(UnitConvertMgr::Instance().GetIntValue(PlayerMgr::Instance().Money(), 0));
}

void UIGamePage::UpdatePiece(const BaseEventArgs&) {
    if (_diamondText) _diamondText->setText(fmt::format("{}", PlayerMgr::Instance().BuildingPieceCount()));
}

// Rebuilds the row from scratch, on page setup and again after the unlock window. The template may
// sit among the children it is copied from, so the clearing loop spares it; destroying it would
// leave nothing to copy next time.
void UIGamePage::InitSkillContent() {
    if (!_skillContent || !_skillItem) return;
    engine::World& world = engine::Runtime::get().world();
    for (engine::Transform* child : _skillContent->children())
        if (&child->gameObject() != &_skillItem->gameObject()) world.destroy(&child->gameObject());
    for (SkillUse& skill : PlayerMgr::Instance().Skills()) {
        engine::GameObject* copy = engine::instantiate(_skillItem->gameObject(), _skillContent.get());
        if (!copy) continue;
        // The template may be inactive and a copy would share that state. GetSkillPosByType also
        // relies on it, since it skips inactive children and so passes over a hidden template.
        copy->setActive(true);
        if (auto* cell = copy->getComponent<UISkillPanelSkillItem>()) cell->InitData(skill);
    }
    _skillContent->refreshTree();
}

engine::Vec3 UIGamePage::GetOilIconPos() const {
    return _oilIcon ? _oilIcon->position() : engine::Vec3(0);
}

// front() on an empty list is undefined behaviour, hence the test. A zero result can mean no
// skills, no row or no matching button, and the caller cannot tell these apart from a real
// position at the origin.
engine::Vec3 UIGamePage::GetFirstSkillPos() const {
    const auto& skills = PlayerMgr::Instance().Skills();
    return skills.empty() ? engine::Vec3(0) : GetSkillPosByType(skills.front().typeId);
}

engine::Vec3 UIGamePage::GetSkillPosByType(SkillType type) const {
    if (!_skillContent) return engine::Vec3(0);
    for (engine::Transform* child : _skillContent->children()) {
        auto* cell = child->gameObject().getComponent<UISkillPanelSkillItem>();
        if (cell && child->gameObject().activeSelf() && cell->GetSkillType() == type)
            return cell->SelfBtnPos();
    }
    return engine::Vec3(0);
}

// On stage number 4 the row looked up is 3; when there is no such row nothing is unlocked. The
// lock state must be read before the final UnlockSkill call, or the window would never open. That
// final call does not depend on the window: a skill without a config row is unlocked without a
// celebration.
void UIGamePage::UnlockSkill() {
    PlayerMgr& player = PlayerMgr::Instance();
    const StageConfig* stage = StageMgr::Instance().GetStageConfig(player.CurrentStageNum() - 1);
    if (!stage) return;
    const SkillType type = stage->skillType;
    const SkillConfig* skill = SkillMgr::Instance().GetSkillConfig(type);
    UIFramework::UIController* ui = UIFramework::UIController::Instance();
    if (skill && !player.IsSkillUnlock(type) && ui) {
        if (auto* window = ui->OpenWindow<UIUnlockSkillWindow>(
                UIFramework::UIPrefabPath::UI_UnlockSkillWindow, std::any(skill->icon), false, true))
            window->InitData(GetSkillPosByType(type), engine::Action<>(this, &UIGamePage::InitSkillContent));
    }
    player.UnlockSkill(type);
}

void UIGamePage::OnAddOilBtnClick() {
    // Only a normal stage in play takes fuel: no advertisement is shown for nothing.
    // One video at a time: a second tap before the answer asks for no second advertisement,
    // whose answer would fill the tank twice.
    const GameCtrl& game = GameCtrl::Instance();
    if (_oilAsked || !game.InGaming() || game.CurrentStageType() != StageType::Normal ||
        !IAAMgr::Instance().IsRewardLoaded())
        return;
    // Set before the video is requested: an answer arriving inside the call would otherwise find
    // the flag clear, be ignored, and leave the flag set afterwards, blocking later requests.
    _oilAsked = true;
    IAAMgr::Instance().ShowRewardedVideo(
        "addOil", IAAMgr::AdCallback(*this, [this](bool ok) {
            // The flag is consumed by the first answer, so a repeated answer to the same request
            // adds no more fuel. It is cleared before ok is tested, so a failed or abandoned video
            // lets the player ask again.
            if (!_oilAsked) return;
            _oilAsked = false;
            if (!ok) return;
            if (!PlayerMgr::Instance().GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show", Properties{{"ad_pos", "oil"}});
            GameCtrl::Instance().AddRestTime(ConstantMgr::Current().addOilNum);
        }));
}

// Leaving is refused until the last tutorial step counts as complete, and also when there is no
// guide controller. _isCloseWin is raised before the advertisement starts, so further taps and the
// back key are ignored until InitPage clears it.
void UIGamePage::OnBackBtnClick() {
    if (_isCloseWin || !GameGuideCtrl::Instance() ||
        !GameGuideCtrl::Instance()->CheckComplete(GuideType::LookOil_103))
        return;
    _isCloseWin = true;
    // Leaving goes on whatever the advertisement's answer; the stage is left only once.
    IAAMgr::Instance().ShowInterVideo(
        IAAMgr::AdCallback(*this, [](bool) { GameCtrl::Instance().GameReturnToMainPage(); }));
}

// An open window keeps the back key from leaving the stage; otherwise the key takes the same path
// as the button, with its tutorial check.
void UIGamePage::update() {
    if (backKeyDown() && !_isCloseWin && !HasAnyActiveWindow()) OnBackBtnClick();
}

void UIGamePage::OnSettingBtnClick() {
    UIController* ui = UIController::Instance();
    if (ui && hasLayout(UIFramework::UIPrefabPath::UI_SettingWindow))
        ui->OpenWindow<UIFramework::UIWindow>(UIFramework::UIPrefabPath::UI_SettingWindow, {}, false, true,
                                              false);
}

void UIGamePage::flyReward(engine::Vec3 worldPos, engine::ui::Image* target, bool withSprite,
                           engine::Action<> credit) {
    UIController* ui = UIController::Instance();
    UIFxCtrl* fx = UIFxCtrl::Instance();
    engine::Camera* main = engine::Camera::main();
    auto* root = ui ? dynamic_cast<engine::ui::RectTransform*>(ui->FxRoot()) : nullptr;
    // The scene position is seen through the main camera and turned into an anchored position
    // under FxRoot, so both cameras' worlds meet on the canvas. When the effect reports success it
    // has taken over the credit callback and this method must return without calling it, or the
    // reward would be paid twice. Any missing piece falls through to the immediate credit.
    if (fx && main && root && target) {
        engine::Camera* uiCam = ui->UICamera() ? ui->UICamera()->getComponent<engine::Camera>() : nullptr;
        const engine::Vec2 p =
            ViredoVodededod::CustomMathfTool::WorldToAnchorPosition(*main, uiCam, worldPos, *root);
        if (fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, engine::Vec3(p.x, p.y, 0), EnumCoinType::Coin,
                                  credit, rectOf(target), true, withSprite ? target->sprite() : nullptr))
            return;
    }
    credit();
}

void UIGamePage::OnAddRewardFlyerMoney(const BaseEventArgs& e) {
    const auto* args = dynamic_cast<const EventArgsTwo<engine::Vec3, std::string>*>(&e);
    if (!args) return;
    // The event carries the amount as text. It is parsed now and captured by value, because the
    // event object need not exist any more when the coins land.
    const Long2 amount(args->param2);
    flyReward(args->param1, _moneyImg.get(), false,
              engine::Action<>(*this, [amount] { PlayerMgr::Instance().AddCoin(CoinType::money, amount); }));
}

void UIGamePage::OnAddRewardFlyerPiece(const BaseEventArgs& e) {
    const auto* args = dynamic_cast<const EventArgsTwo<engine::Vec3, std::string>*>(&e);
    if (!args) return;
    int count = 0;
    try {
        // stoi throws when the text does not begin with a number or the number does not fit an
        // int; in either case the event is dropped with no coins and no credit.
        count = std::stoi(args->param2);
    } catch (const std::exception&) {
        return;
    }
    flyReward(args->param1, _diamondImg.get(), true,
              engine::Action<>(*this, [count] { PlayerMgr::Instance().AddBuildingPiece(count); }));
}

// A broken crate's coins jump out in the scene and fly to the money counter; the money is
// credited when the last coin arrives. A burst still flying when the stage ends pays nothing; a
// crate whose burst cannot be made (its effect is missing) pays at once.
void UIGamePage::OnPlayAnimMoney(const BaseEventArgs& e) {
    const auto* args = dynamic_cast<const EventArgsTwo<engine::Vec3, std::string>*>(&e);
    if (!args) return;
    const Long2 amount(args->param2);
    // The search by name is done once and its result kept. The Ref turns empty if that object is
    // destroyed, and the next burst then looks it up again.
    if (!_envTrans)
        if (engine::GameObject* env = engine::Runtime::get().world().find("Env"))
            _envTrans = &env->transform();
    engine::ui::Image* money = _moneyImg.get();
    auto* node = money
                     ? ModelCreater::CreateModel<FxAnimMoneyNode>(FxPrefabPath::fx_AnimMoney, _envTrans.get())
                     : nullptr;
    // Covers both a missing counter image, which gives the coins nowhere to fly, and a model that
    // could not be created.
    if (!node) {
        PlayerMgr::Instance().AddCoin(CoinType::money, amount);
        return;
    }
    _animMoney = node;
    node->transform().setPosition(args->param1);
    node->Init(money->transform().position(), engine::Action<>(*this, [this, amount] {
                   PlayerMgr::Instance().AddCoin(CoinType::money, amount);
                   _animMoney = {};
               }));
}

void UIGamePage::OnGameEnd(const BaseEventArgs&) {
    hideFinger();
    if (FxAnimMoneyNode* burst = _animMoney.get()) burst->DestroyModel();
    _animMoney = {};
    // The banner sits over every screen: it goes with its stage, not over the way back.
    if (engine::GameObject* banner = _rewardLevelFx.get()) engine::Runtime::get().world().destroy(banner);
    _rewardLevelFx = {};
}

void UIGamePage::OnGamePagePlayEffect(const BaseEventArgs&) {
    // A live _effect means the burst for this stage has already been made, so a repeated event
    // adds no second one.
    if (_effect || !_effectP) return;
    if (!engine::Runtime::get().assets().exists(FxPrefabPath::ConfettiCannon, {".json"})) return;
    // The confetti is a scene effect: the canvas draws over the scene and does not draw particles,
    // so it bursts in front of the stage camera, where the effects anchor sits on the screen.
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* parent = cam ? &cam->transform() : _effectP.get();
    engine::GameObject* go = engine::instantiate(FxPrefabPath::ConfettiCannon, parent);
    if (!go) return;
    // The offset is measured from the camera, so it applies only when the camera is the parent;
    // under the effects anchor the burst sits at the anchor itself.
    go->transform().setLocalPosition(cam ? kConfettiInView : engine::Vec3(0));
    go->transform().setLocalEulerAngles(engine::Vec3(0));
    go->transform().setLocalScale(engine::Vec3(1));
    _effect = go;
    for (engine::ParticleSystem* ps : go->getComponentsInChildren<engine::ParticleSystem>()) ps->play();
}

void UIGamePage::PlayRewardLevelEffect() {
    if (GameCtrl::Instance().CurrentStageType() != StageType::Reward) return;
    UIController* ui = UIController::Instance();
    if (!ui || !engine::Runtime::get().assets().exists(FxPrefabPath::fx_spine_rewardLevel, {".json"})) return;
    engine::GameObject* go =
        ResourceManager::Instance()->GetObjectFromPool(FxPrefabPath::fx_spine_rewardLevel, true, 1);
    if (!go) return;
    go->transform().setParent(ui->FxRoot(), false);
    go->transform().setLocalPosition(engine::Vec3(0));
    go->transform().setLocalScale(engine::Vec3(1));
    // OnGameEnd may destroy the banner before its animation finishes, so the completion callback
    // holds a reference it can test and not the bare pointer.
    engine::ObjectRef ref = go;
    _rewardLevelFx = go;
    AssetHelper::PlaySpineEffect(*go, engine::Action<>([ref] {
        if (engine::GameObject* g = ref.get()) engine::Runtime::get().world().destroy(g);
    }));
}

// ---- The tutorial ----

void UIGamePage::OnPlaneAnimEnd(const BaseEventArgs&) {
    // This handles the game start event, so the banner and the tutorial begin with play and not
    // when the page opens.
    PlayRewardLevelEffect();
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    if (!guide) return;
    const bool done = guide->CheckComplete(GuideType::LookOil_103);
    const int n = PlayerMgr::Instance().CurrentStageNum();
    // On stage 1 with the fuel step unfinished, the tutorial starts at the guide's current step.
    // From stage 2 on, an unfinished tutorial is not replayed: its last step is declared over, and
    // that is also what OnBackBtnClick waits for.
    if (n < 2 && !done) {
        guide->SetGamePageGuide(this);
        guide->ClearGuideData();
        guide->PlayGuideByType(guide->GetCurGuideType(), {}, true);
    } else if (!done) {
        guide->OverGuide(GuideType::LookOil_103);
    }
}

bool UIGamePage::FuelOutOfferOpen() const {
    const UIUseBoomWindow* offer = GetWindowByType<UIUseBoomWindow>();
    return offer && offer->IsActive;
}

void UIGamePage::openGuideWindow(GuideType type) {
    if (UIController* ui = UIController::Instance())
        _guideWindow = ui->OpenWindow<UIGuideWindow>(UIFramework::UIPrefabPath::UI_GuideWindow, type, false,
                                                     true, false);
}

// _guideWindow also serves as the sign that a step is on screen, read by OnGamePageUseSkill and by
// the delayed start in OnShooterFire, so it must be cleared together with closing the window.
void UIGamePage::closeGuideWindow() {
    if (!_guideWindow) return;
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIGuideWindow>();
    _guideWindow = nullptr;
}

// The swing repeats without end, so hiding the finger alone would leave its sequence running.
void UIGamePage::hideFinger() {
    if (engine::GameObject* f = _fingerGo.get()) f->setActive(false);
    _sequenceFinger.kill();
}

// Stops time until a shot is fired; OnShooterFire is the counterpart that restores the time scale,
// the finger and the fuel node's drawing order. The null target makes GuideClick use the given
// anchored position, 100 units below the anchor.
void UIGamePage::PlayGuideClickBuilding_101() {
    openGuideWindow(GuideType::ClickBuilding_101);
    engine::Time::setTimeScale(0);
    GuideClick(nullptr, engine::Vec3(0, -100, 0));
    if (_oilNode) _oilNode->gameObject().getOrAddComponent<UIFramework::UIDepth>()->SortingOrder(16);
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<GuideType>(EnumEventType::Event_Guide_ClickSkill, GuideType::ClickBuilding_101));
}

void UIGamePage::OnShooterFire(const BaseEventArgs&) {
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    // Shots are fired throughout the stage, so the handler must do nothing unless the first step
    // is the current one.
    if (!guide || guide->GetCurGuideType() != GuideType::ClickBuilding_101) return;
    engine::Time::setTimeScale(1);
    hideFinger();
    if (_oilNode)
        if (auto* d = _oilNode->gameObject().getComponent<UIFramework::UIDepth>()) {
            d->RemoveAll();
            engine::Runtime::get().world().destroy(d);
        }
    closeGuideWindow();
    guide->OverGuide(GuideType::ClickBuilding_101);
    // The step to play is asked for when the timer fires, after OverGuide has had its effect. If
    // another guide window is open by then, that one is left alone.
    Foundation::Timer::Register(5.0f, true,
                                Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
                                    if (_guideWindow) return;
                                    if (GameGuideCtrl* g = GameGuideCtrl::Instance())
                                        g->PlayGuideByType(g->GetCurGuideType(), {}, true);
                                }));
}

// Ends through OnGamePageUseSkill in every case: a skill used, a click on the guide or the
// two-second timer all raise the same event. That handler restores the time scale, so the checks
// must come before time is stopped.
void UIGamePage::PlayGuideUseSkill_102() {
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    // With the fuel out the stage is lost unless the offer is taken: the step does not close it.
    if (!GameCtrl::Instance().InGaming() || FuelOutOfferOpen() || !guide ||
        guide->CheckComplete(GuideType::UseSkill_102))
        return;
    openGuideWindow(GuideType::UseSkill_102);
    engine::Time::setTimeScale(0);
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<GuideType>(EnumEventType::Event_Guide_ClickSkill, GuideType::UseSkill_102));
    _timer_UseSkill102 = Foundation::Timer::Register(
        2.0f, true, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            // A one-shot: forgotten before the event, whose handler
            // would otherwise stop the timer that is running it.
            _timer_UseSkill102 = {};
            EventDispatcher::Instance().TriggerEvent(
                EventArgsOne<SkillType>(EnumEventType::Event_GamePage_UseSkill, SkillType::None));
        }));
}

void UIGamePage::OnGuideClickUseSkill_102() {
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<SkillType>(EnumEventType::Event_GamePage_UseSkill, SkillType::None));
}

void UIGamePage::OnGamePageUseSkill(const BaseEventArgs&) {
    // The pending timer is dropped before the step is checked; left running, it would raise the
    // event a second time.
    if (_timer_UseSkill102) {
        if (auto* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_timer_UseSkill102);
        _timer_UseSkill102 = {};
    }
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    if (!guide || guide->GetCurGuideType() != GuideType::UseSkill_102) return;
    engine::Time::setTimeScale(1);
    hideFinger();
    if (_guideWindow) {
        closeGuideWindow();
        // Five seconds of play, then the fuel step.
        Foundation::Timer::Register(5.0f, false,
                                    Foundation::TimerCallBack(*this, [](const Foundation::TimerArgs&) {
                                        if (GameGuideCtrl* g = GameGuideCtrl::Instance())
                                            g->PlayGuideByType(g->GetCurGuideType(), {}, true);
                                    }));
    }
    guide->OverGuide(GuideType::UseSkill_102);
}

void UIGamePage::PlayGuideLookOil_103() {
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    if (!GameCtrl::Instance().InGaming() || FuelOutOfferOpen() || !guide ||
        guide->CheckComplete(GuideType::LookOil_103))
        return;
    openGuideWindow(GuideType::LookOil_103);
    engine::Time::setTimeScale(0);
    GuideClick(_oilIcon.get(), engine::Vec3(0));
    if (_oilSlider) {
        _uiDepth = _oilSlider->gameObject().getOrAddComponent<UIFramework::UIDepth>();
        // The bar is raised to 10 while GuideClick gives the finger 16, which keeps the finger in
        // front of what it points at.
        _uiDepth->SortingOrder(10);
    }
    _timer_LookOil103 = Foundation::Timer::Register(
        2.0f, true, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            _timer_LookOil103 = {};
            endLookOil();
        }));
}

// A click and the timer both finish in endLookOil. The click stops the timer first so the step is
// not ended twice, and does nothing further when another step is current.
void UIGamePage::OnGuideClickLookOil_103() {
    if (_timer_LookOil103) {
        if (auto* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_timer_LookOil103);
        _timer_LookOil103 = {};
    }
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    if (guide && guide->GetCurGuideType() == GuideType::LookOil_103) endLookOil();
}

void UIGamePage::endLookOil() {
    engine::Time::setTimeScale(1);
    hideFinger();
    closeGuideWindow();
    if (GameGuideCtrl* guide = GameGuideCtrl::Instance()) guide->OverGuide(GuideType::LookOil_103);
    if (_uiDepth) _uiDepth->RemoveAll();
}

// Only the skill step is served here. The finger appears 0.3 seconds later, and the target is held
// by a Ref because the skill row may be rebuilt in that time.
void UIGamePage::OnGamePageClickGuide(const BaseEventArgs& e) {
    const auto* args = dynamic_cast<const EventArgsTwo<GuideType, engine::Transform*>*>(&e);
    if (!args || args->param1 != GuideType::UseSkill_102) return;
    engine::Ref<engine::Transform> target(args->param2);
    Foundation::Timer::Register(
        0.3f, true, Foundation::TimerCallBack(*this, [this, target](const Foundation::TimerArgs&) {
            if (target) GuideClick(target.get(), engine::Vec3(0));
        }));
}

// The two arguments are alternatives: with a target, the finger goes to its world position and
// targetpos is ignored; without one, the x and y of targetpos become the anchored position. The
// swing must start last, since it takes the finger's current place as its centre.
void UIGamePage::GuideClick(engine::Transform* target, engine::Vec3 targetpos) {
    engine::GameObject* finger = _fingerGo.get();
    if (!finger) return;
    finger->setActive(true);
    finger->getOrAddComponent<UIFramework::UIDepth>()->SortingOrder(16);
    if (!target) {
        if (auto* r = dynamic_cast<engine::ui::RectTransform*>(&finger->transform()))
            r->setAnchoredPosition(engine::Vec2(targetpos.x, targetpos.y));
    } else {
        finger->transform().setPosition(target->position());
    }
    PlayFingerGoAnim(finger->transform());
}

void UIGamePage::PlayFingerGoAnim(engine::Transform& finger) {
    _sequenceFinger.kill();
    // Read after the old swing is killed and before the new one moves the finger. From a centre of
    // (0, -100) it goes to (-10, -80) in 0.25 seconds, then to (10, -120) in 0.45, and restarts
    // from the centre.
    const engine::Vec3 p = finger.localPosition();
    _sequenceFinger = engine::Tweens::sequence();
    _sequenceFinger.append(engine::Tweens::localMove(finger, p + engine::Vec3(-10, 20, 0), 0.25f)
                               .setEase(engine::Ease::OutQuart));
    _sequenceFinger.append(engine::Tweens::localMove(finger, p + engine::Vec3(10, -20, 0), 0.45f)
                               .setEase(engine::Ease::OutQuart));
    _sequenceFinger.setLoops(-1, engine::LoopType::Restart);
    // The steps show the finger while the time scale is 0; on scaled time it would stand still.
    _sequenceFinger.setIgnoreTimeScale(true);
    _sequenceFinger.setTarget(finger);
}

}  // namespace Ruinfield
