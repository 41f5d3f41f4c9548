/*
 * Registers a building's reward as a payout the moment InitWindow shows it, then makes sure that
 * one id is paid. The coins' landing pays it, a confirm without a flight pays it at once, and
 * onDestroy settles whatever this window still owes. Confirming goes on to CloseWindow, which
 * either opens the window again in its form without a reward or sends the events that move the
 * build scene on. _isCloseWin lets one confirm through until InitWindow clears it.
 */
#include "screens/build/UIBuidlCompleteWindow.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/config/BuildingMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "screens/build/UIBuildingPage.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIAnimation.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

namespace Ruinfield {

using UIFramework::UIController;

namespace {
constexpr float kLightTurnSeconds = 10;
constexpr const char* kAllCompletePicture = "buildingIcon_all";
}  // namespace

void UIBuidlCompleteWindow::describe(engine::Fields<UIBuidlCompleteWindow>& f) {
    using W = UIBuidlCompleteWindow;
    f("_bgImgRect", &W::_bgImgRect)("_lightImg", &W::_lightImg)("_buildingIcon", &W::_buildingIcon)(
        "_confirmBtn", &W::_confirmBtn)("_moneyText", &W::_moneyText);
}

void UIBuidlCompleteWindow::awake() {
    if (_bgImgRect)
        OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
            _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    if (UIFramework::MyButton* b = _confirmBtn.get())
        b->onClick.add(engine::Action<>(this, &UIBuidlCompleteWindow::OnConfirmBtnClick));
    // Linear easing keeps the light at 36 degrees a second. If it starts unrotated, the end angle
    // of 360 looks the same as the start, so each restart shows no jump.
    if (engine::Transform* light = _lightImg.get())
        engine::Tweens::localRotate(*light, engine::Vec3(0, 0, 360), kLightTurnSeconds,
                                    engine::RotateMode::Full)
            .setLoops(-1, engine::LoopType::Restart)
            .setEase(engine::Ease::Linear)
            .setTarget(light->gameObject());
}

void UIBuidlCompleteWindow::onDestroy() {
    // The window went unconfirmed (the back key left the page, the game quit), or its coins
    // never landed: the reward is paid all the same.
    PlayerMgr::Instance().Payouts().settle(this);
}

void UIBuidlCompleteWindow::InitWindow(const std::any& arg) {
    _isCloseWin = false;
    // Zero means that nothing is registered. It stays zero in the all-complete form and for a
    // reward that is not positive.
    _payout = 0;
    // The pointer form of any_cast gives null instead of throwing, so an empty argument, or one
    // holding another type than int, selects the all-complete form.
    const int* id = std::any_cast<int>(&arg);
    if (!id) {
        _buildingId = 0;
        _money = Long2::zero;
        if (engine::ui::Image* icon = _buildingIcon.get()) {
            icon->setSprite(AssetHelper::GetBuildingPic(kAllCompletePicture));
            icon->setNativeSize();
        }
        if (engine::ui::Text* t = _moneyText.get()) t->gameObject().setActive(false);
        return;
    }
    _buildingId = *id;
    const BuildingConfig* row = BuildingMgr::Instance().GetBuildingConfig(_buildingId);
    if (!row) return;
    if (engine::ui::Image* icon = _buildingIcon.get()) {
        icon->setSprite(AssetHelper::GetBuildingPic(row->icon));
        icon->setNativeSize();
    }
    _money = Long2(std::string_view(row->reward));
    // The reward is the player's from now on, however the window ends; confirming flies it in.
    if (_money > Long2::zero)
        _payout = PlayerMgr::Instance().Payouts().add(
            this, [money = _money] { PlayerMgr::Instance().AddCoin(CoinType::money, money); });
    // Switches the text back on, because the all-complete form hides it and the same object may be
    // initialised again.
    if (engine::ui::Text* t = _moneyText.get()) {
        t->gameObject().setActive(true);
        t->setText(UnitConvertMgr::Instance().GetIntValue(_money, 0));
    }
}

void UIBuidlCompleteWindow::OnConfirmBtnClick() {
    if (_isCloseWin) return;
    UIController* ui = UIController::Instance();
    // The cast gives null when another page is current; there is then no counter to fly to and the
    // reward is paid directly.
    auto* page = ui ? dynamic_cast<UIBuildingPage*>(ui->CurrentPage()) : nullptr;
    UIFxCtrl* fx = UIFxCtrl::Instance();
    RewardPayouts& payouts = PlayerMgr::Instance().Payouts();
    if (_money > Long2::zero && page && fx) {
        // The reward's id travels with the flight, so a window shown again meanwhile changes
        // nothing; a reward settled before the coins land is not paid again.
        fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, engine::Vec3(0), EnumCoinType::Coin,
                              engine::Action<>([id = _payout] { PlayerMgr::Instance().Payouts().pay(id); }),
                              page->MoneyTrans(), false, nullptr);
    } else {
        payouts.pay(_payout);
    }
    CloseWindow();
}

// Closes the window and picks what follows. If the last building is 12, confirming 12 opens the
// window again with an empty argument; InitWindow then sets the id to 0, so the next confirm
// matches neither test and the chain ends.
void UIBuidlCompleteWindow::CloseWindow() {
    _isCloseWin = true;
    UIController* ui = UIController::Instance();
    if (ui) ui->CloseWindowByType<UIBuidlCompleteWindow>();
    if (_buildingId == BuildingMgr::Instance().GetLastBuildingId()) {
        if (ui)
            ui->OpenWindow<UIBuidlCompleteWindow>(UIFramework::UIPrefabPath::UI_BuidlCompleteWindow,
                                                  std::any(), false, true, false);
        return;
    }
    // Id 0 is the all-complete form, which has nothing to move on to. The block event carries the
    // player's current selection, not the id celebrated here, since the two can differ by now.
    if (_buildingId > 0) {
        EventDispatcher& bus = EventDispatcher::Instance();
        bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_AnimFocus));
        bus.TriggerEvent(EventArgsOne<int>(EnumEventType::Event_Build_PlayBlockAnim,
                                           PlayerMgr::Instance().CurrentSelectBuildingId()));
    }
}

void UIBuidlCompleteWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnConfirmBtnClick();
}

}  // namespace Ruinfield
