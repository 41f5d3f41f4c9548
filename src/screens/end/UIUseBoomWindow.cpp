/*
 * Stops game time while the offer is open and makes sure that each way out starts it again.
 * Declining does so at once and ends the stage as lost, while accepting closes the window first
 * and leaves time stopped until the advertisement answers. A stage that ends by itself under the
 * offer is noticed in update. _isCloseWin is set first on all of these paths, so one opening takes
 * just one of them.
 */
#include "screens/end/UIUseBoomWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Timer.h"
#include "game/ads/IAAMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/WindowKeys.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyText.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"

namespace Ruinfield {

using UIFramework::UIController;

void UIUseBoomWindow::describe(engine::Fields<UIUseBoomWindow>& f) {
    f("_bgImgRect", &UIUseBoomWindow::_bgImgRect)("_descText", &UIUseBoomWindow::_descText)(
        "_vedioBtn", &UIUseBoomWindow::_vedioBtn)("_closeBtn", &UIUseBoomWindow::_closeBtn)(
        "_removeAdBtn", &UIUseBoomWindow::_removeAdBtn);
}

void UIUseBoomWindow::awake() {
    if (_bgImgRect) {
        auto anim = std::make_unique<UIFramework::ScaleInOutAnimation>(
            _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL);
        OpenAnimation.push_back(std::move(anim));
    }
    if (_vedioBtn) _vedioBtn->onClick.add(engine::Action<>(this, &UIUseBoomWindow::OnVedioBtnClick));
    if (_closeBtn) _closeBtn->onClick.add(engine::Action<>(this, &UIUseBoomWindow::OnCloseBtnClick));
    if (_removeAdBtn) _removeAdBtn->onClick.add(engine::Action<>(this, &UIUseBoomWindow::OnRemoveAdBtnClick));
    EventDispatcher::Instance().AddListener(EnumEventType::Event_IAP_NoAds,
                                            EventHandler(this, &UIUseBoomWindow::OnNoAllAds));
}

// The handler must name the same object and method as the one added in awake.
void UIUseBoomWindow::onDestroy() {
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_IAP_NoAds,
                                               EventHandler(this, &UIUseBoomWindow::OnNoAllAds));
}

// Prepares one opening. From here the time scale is 0, so a new way of closing this window must
// also set it back to 1.
void UIUseBoomWindow::InitWindow(const std::any&) {
    _isCloseWin = false;
    engine::Time::setTimeScale(0);
    if (_closeBtn) {
        _closeBtn->gameObject().setActive(false);
        // The timer gets its own reference to the button and tests it when it fires. It has to run
        // on real time, since game time stands still here.
        engine::Ref<engine::ui::Button> close = _closeBtn;
        Foundation::Timer::Register(3.0f, true,
                                    Foundation::TimerCallBack(*this, [close](const Foundation::TimerArgs&) {
                                        if (close) close->gameObject().setActive(true);
                                    }));
    }
    if (_descText) {
        _descText->setText(UIFramework::WithLineBreaks(
            UIFramework::LanguageCtrl::Instance()->GetLanguageById(17).value_or("")));
    }
    // Called directly to set the button's first state; the event object merely satisfies the
    // signature, as its content is not read.
    OnNoAllAds(BaseEventArgs(EnumEventType::Event_IAP_NoAds));
}

// Runs at each opening and again when the purchase event arrives while the window exists. The
// button needs a player without the purchase and a stage number above 2: hidden at stage 2, shown
// at stage 3.
void UIUseBoomWindow::OnNoAllAds(const BaseEventArgs&) {
    const PlayerMgr& player = PlayerMgr::Instance();
    if (_removeAdBtn)
        _removeAdBtn->gameObject().setActive(!player.GetIAPNoAllAd() && player.CurrentStageNum() > 2);
}

// Without a loaded advertisement the offer stays open and can still be declined.
void UIUseBoomWindow::OnVedioBtnClick() {
    if (_isCloseWin || !IAAMgr::Instance().IsRewardLoaded()) return;
    // Set before the advertisement starts, so that the close button and the back key can no longer
    // end the stage as lost while the answer is pending.
    _isCloseWin = true;
    // The window closes at once; the answer acts on the stage, not on the window, so it is
    // kept after the window has gone, and acted on once.
    auto answered = std::make_shared<bool>(false);
    // Built without an owner, unlike the callback in UIRandomBoxWindow, and it captures no pointer
    // to the window. The flag is shared through a shared_ptr, so copies of the callback see the
    // same value and a second answer changes nothing.
    IAAMgr::Instance().ShowRewardedVideo("UseBoom", IAAMgr::AdCallback([answered](bool ok) {
                                             if (*answered) return;
                                             *answered = true;
                                             // A stage left meanwhile (the back key while the
                                             // advertisement played) takes no strike.
                                             if (ok && GameCtrl::Instance().InGaming()) {
                                                 if (!PlayerMgr::Instance().GetIAPNoAllAd())
                                                     PlatformFactory::Instance().TAEventPropertie(
                                                         "vq_ad_show", Properties{{"ad_pos", "nuke"}});
                                                 SkillTrigger::Instance().TriggerSkill(SkillType::Nuclear);
                                             } else if (!ok) {
                                                 // No reward was earned, so the stage ends just as if
                                                 // the offer had been declined.
                                                 GameCtrl::Instance().FaildEndGame(false);
                                             }
                                             // Outside the branches on purpose: a successful
                                             // answer for a stage already left triggers no skill,
                                             // but time must still run again.
                                             engine::Time::setTimeScale(1);
                                         }));
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIUseBoomWindow>();
}

void UIUseBoomWindow::OnCloseBtnClick() {
    if (_isCloseWin) return;
    _isCloseWin = true;
    // Time runs again before the stage is ended, so that an end sequence using game time is not
    // frozen.
    engine::Time::setTimeScale(1);
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIUseBoomWindow>();
    GameCtrl::Instance().FaildEndGame(false);
}

// Opens the shop over the offer if its layout exists. The offer stays open and time stays stopped,
// so the player still has to accept or decline afterwards.
void UIUseBoomWindow::OnRemoveAdBtnClick() {
    UIController* ui = UIController::Instance();
    if (ui && hasLayout(UIFramework::UIPrefabPath::UI_ShopPopup_Min))
        ui->OpenPopup<UIFramework::UIPopup>(UIFramework::UIPrefabPath::UI_ShopPopup_Min);
}

void UIUseBoomWindow::update() {
    if (_isCloseWin || !IsActive) return;
    // The stage ended under the offer (the building reached its target in the frame the fuel
    // ran out): there is nothing left to offer, and its end must not stand still.
    if (!GameCtrl::Instance().InGaming()) {
        // The stage is already over, so FaildEndGame is not called here as it is when declining.
        _isCloseWin = true;
        engine::Time::setTimeScale(1);
        closeWindowOf<UIUseBoomWindow>();
        return;
    }
    // Declining by the back key is possible even while the close button is still hidden.
    if (backKeyFor(this)) OnCloseBtnClick();
}

}  // namespace Ruinfield
