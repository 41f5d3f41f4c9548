/*
 * Carries the box from opening to prize to exit. InitWindow empties the box and fixes the prize,
 * PlaySpineAnim starts the effect whose event sends the reward object flying, and a successful
 * advertisement leads to GainReward. The fields _opening, _prizeTaken and _isCloseWin together
 * decide whether an advertisement's answer still counts. The collect button, the back key and the
 * end of GainReward meet in OnCollectBtnClick, which closes the window and returns to the main
 * page.
 */
#include "screens/end/UIRandomBoxWindow.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/Long2.h"
#include "foundation/ResourceManager.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/common/WindowKeys.h"
#include "screens/end/UIUnlockSkillWindow.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"

namespace Ruinfield {

using Foundation::Long2;
using UIFramework::UIController;

namespace {

void setActive(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

}  // namespace

void UIRandomBoxWindow::describe(engine::Fields<UIRandomBoxWindow>& f) {
    f("_bgImgRect", &UIRandomBoxWindow::_bgImgRect)("_openBoxEndGo", &UIRandomBoxWindow::_openBoxEndGo)(
        "_light", &UIRandomBoxWindow::_light)("_boxImg", &UIRandomBoxWindow::_boxImg)(
        "_skillIcon", &UIRandomBoxWindow::_skillIcon)("_moneyIcon", &UIRandomBoxWindow::_moneyIcon)(
        "_vedioBtn", &UIRandomBoxWindow::_vedioBtn)("_vedioBtn_moneyText",
                                                    &UIRandomBoxWindow::_vedioBtn_moneyText)(
        "_vedioBtn_freeText", &UIRandomBoxWindow::_vedioBtn_freeText)("_collectBtn",
                                                                      &UIRandomBoxWindow::_collectBtn);
}

// Binds the buttons and the after-open step once; what differs between openings is set in
// InitWindow.
void UIRandomBoxWindow::awake() {
    if (_bgImgRect)
        OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
            _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    // Kept in a member so that onDestroy can hand the same action to remove.
    afterOpen_ = engine::Action<>(this, &UIRandomBoxWindow::PlaySpineAnim);
    AfterOpen.add(afterOpen_);
    if (_vedioBtn) _vedioBtn->onClick.add(engine::Action<>(this, &UIRandomBoxWindow::OnVedioBtnClick));
    if (_collectBtn) _collectBtn->onClick.add(engine::Action<>(this, &UIRandomBoxWindow::OnCollectBtnClick));
    if (_light) {
        // One full turn every ten seconds of game time, for ever.
        _lightSpin =
            engine::Tweens::localRotate(*_light, engine::Vec3(0, 0, 360), 10.0f, engine::RotateMode::Full)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Incremental)
                .setTarget(*this);
    }
    // Both places are read here, before the reward object has been moved: OnOpenBoxEvent puts it
    // on the box and sends it back to _rewardVec. Read at a later opening, its position could be a
    // point halfway along an unfinished move.
    if (_boxImg) _boxVec = _boxImg->transform().position();
    if (engine::GameObject* end = _openBoxEndGo.get()) _rewardVec = end->transform().position();
}

// The pending timer works on this window's collect button, so it must not outlive the window.
void UIRandomBoxWindow::onDestroy() {
    AfterOpen.remove(afterOpen_);
    if (auto* timers = Foundation::Timer::Instance(); timers && _collectTimer)
        timers->DestroyTimer(_collectTimer);
}

void UIRandomBoxWindow::InitWindow(const std::any&) {
    // Both flags are cleared below, so they can no longer stop an answer that was asked for in an
    // earlier opening; the raised count does.
    ++_opening;
    _prizeTaken = false;
    _isCloseWin = false;
    setActive(_collectBtn.get(), false);
    // A timer left from the previous opening would show the collect button too soon: closed after
    // one second and reopened at once, the button would appear after two seconds instead of three.
    if (auto* timers = Foundation::Timer::Instance(); timers && _collectTimer)
        timers->DestroyTimer(_collectTimer);
    _collectTimer = Foundation::Timer::Register(
        3.0f, true, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            setActive(_collectBtn.get(), true);
        }));
    if (engine::GameObject* end = _openBoxEndGo.get()) end->setActive(false);

    PlayerMgr& player = PlayerMgr::Instance();
    // The box is emptied before a prize is granted, so leaving without the advertisement still
    // uses it up.
    player.SetBoxProgress(0);

    _config.reset();
    _isHaveSkill = player.IsHaveLockSkill();
    // Keeps the rule that _isHaveSkill implies a filled _config. The row is copied, so GainReward
    // unlocks the very skill shown here; a drawn skill without a config row turns the prize into
    // money.
    if (_isHaveSkill) {
        const SkillUse* prize = player.GetRandomLockSkillUse();
        const SkillConfig* row = prize ? SkillMgr::Instance().GetSkillConfig(prize->typeId) : nullptr;
        if (row)
            _config = *row;
        else
            _isHaveSkill = false;
    }
    setActive(_skillIcon.get(), _isHaveSkill);
    setActive(_vedioBtn_moneyText.get(), _isHaveSkill);
    setActive(_moneyIcon.get(), !_isHaveSkill);
    if (!_isHaveSkill) {
        if (auto* rt = _vedioBtn_freeText
                           ? dynamic_cast<engine::ui::RectTransform*>(&_vedioBtn_freeText->transform())
                           : nullptr)
            rt->setAnchoredPosition(engine::Vec2(rt->anchoredPosition().x, 10));
        // _config is empty for a money prize, and the lines below read through it.
        return;
    }
    if (_skillIcon)
        if (auto icon = AssetHelper::GetSkillIcon(_config->icon)) _skillIcon->setSprite(icon);
    if (_vedioBtn_moneyText)
        _vedioBtn_moneyText->setText(UnitConvertMgr::Instance().GetIntValue(Long2(_config->unlockCost), 0));
}

// Runs when the opening animation has finished. The effect is taken from the pool the first time
// and reused through _openFx in later openings; without a pool, a box image or a pooled object,
// the animation is skipped and the buttons still work.
void UIRandomBoxWindow::PlaySpineAnim() {
    engine::GameObject* fx = _openFx.get();
    if (!fx) {
        ResourceManager* pools = ResourceManager::Instance();
        if (!pools || !_boxImg) return;
        fx = pools->GetObjectFromPool(FxPrefabPath::fx_spine_openBox, true, 1);
        if (!fx) return;
        _openFx = fx;
    }
    fx->setActive(true);
    // Parented without keeping its world placement, then reset, so that the effect sits exactly on
    // the box whatever its transform held before.
    fx->transform().setParent(&_boxImg->transform(), false);
    fx->transform().setLocalPosition(engine::Vec3(0));
    fx->transform().setLocalScale(engine::Vec3(1));
    if (auto* spine = fx->getComponent<UISpineFx>())
        spine->Init(engine::Action<>(this, &UIRandomBoxWindow::OnOpenBoxEvent), {}, false);
}

// Called by the spine effect: the reward object appears at the box and travels to its own place in
// half a second.
void UIRandomBoxWindow::OnOpenBoxEvent() {
    engine::GameObject* end = _openBoxEndGo.get();
    if (!end) return;
    // A move still running from before would pull the object against the new one.
    _rewardMove.kill();
    end->transform().setPosition(_boxVec);
    end->setActive(true);
    _rewardMove = engine::Tweens::move(end->transform(), _rewardVec, 0.5f).setTarget(*this);
}

// Without a loaded advertisement the click does nothing and the window stays as it is. The window
// also stays open while the advertisement plays, so the player can leave before the answer comes.
void UIRandomBoxWindow::OnVedioBtnClick() {
    if (_isCloseWin || _prizeTaken) return;
    IAAMgr& ads = IAAMgr::Instance();
    if (!ads.IsRewardLoaded()) return;
    // Captured by value for comparison when the answer arrives: asked in opening 1 and answered in
    // opening 2, the numbers differ and the answer is dropped.
    const std::uint64_t opening = _opening;
    ads.ShowRewardedVideo(
        "addOil", IAAMgr::AdCallback(*this, [this, opening](bool ok) {
            // One prize for each opening, and none once the player has left.
            if (!ok || _isCloseWin || _prizeTaken || opening != _opening) return;
            // Set before the prize is granted, so that a second answer for this opening stops at
            // the check above.
            _prizeTaken = true;
            // The event is reported just for players without the no-ads purchase.
            if (!PlayerMgr::Instance().GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show", Properties{{"ad_pos", "box"}});
            GainReward();
        }));
}

// Grants the prize fixed by InitWindow. It does not look at _prizeTaken itself, so a caller must
// have made that check first.
void UIRandomBoxWindow::GainReward() {
    PlayerMgr& player = PlayerMgr::Instance();
    UIController* ui = UIController::Instance();
    if (_isHaveSkill && _config) {
        player.UnlockSkill(_config->type);
        auto* unlock =
            ui ? ui->OpenWindow<UIUnlockSkillWindow>(UIFramework::UIPrefabPath::UI_UnlockSkillWindow,
                                                     std::any(_config->icon), false, true)
               : nullptr;
        // InitData must follow the opening, because the unlock window's InitWindow clears the
        // callback. This window stays open beneath it and is collected when the unlock window
        // closes; if that window could not be opened, the collecting happens at once below.
        if (unlock) {
            unlock->InitData(engine::Vec3(0), engine::Action<>(this, &UIRandomBoxWindow::OnCollectBtnClick));
            return;
        }
        OnCollectBtnClick();
        return;
    }
    const ConstantConfig* tuning = ConstantMgr::Config ? &*ConstantMgr::Config : nullptr;
    // Without a loaded constant table the amount is zero, and the window still ends normally.
    player.AddCoin(CoinType::money, tuning ? Long2(tuning->boxMoneyNum) : Long2::zero);
    OnCollectBtnClick();
}

void UIRandomBoxWindow::OnCollectBtnClick() {
    if (_isCloseWin) return;
    // Set before closing, so that a second click or a late advertisement answer finds the window
    // already finished.
    _isCloseWin = true;
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIRandomBoxWindow>();
    GameCtrl::Instance().ReturnToMainPage();
}

// The back key also works during the three seconds in which the collect button is hidden.
void UIRandomBoxWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnCollectBtnClick();
}

}  // namespace Ruinfield
