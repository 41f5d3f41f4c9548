/*
 * Turns a goods row into a shop cell and carries a tap through to the grant. InitData looks up the
 * row and shows its goods, OnSelfBtnClick asks for a rewarded video, and the answer grants the
 * goods, records the watch and starts the cool-down. The timer only drives the display:
 * ShowCooldown sets it again from AdGoodsCooldownLeft. _coolingDown and _countDownTimer belong
 * together, set by StartAdTimer and cleared by DestoryAdTimer or by the timer's own end.
 */
#include "screens/shop/UIShopPopupGoodsItem.h"

#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/TimeUtils.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/goods/Goods.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "screens/common/WindowKeys.h"
#include "screens/shop/UIShopPopup.h"

#include <cmath>

namespace Ruinfield {

namespace {

int shopAdCD() {
    return ConstantMgr::Current().shopAdCD;
}

}  // namespace

void UIShopPopupGoodsItem::describe(engine::Fields<UIShopPopupGoodsItem>& f) {
    using C = UIShopPopupGoodsItem;
    f("_goodsId", &C::_goodsId)("_selfBtn", &C::_selfBtn)("_pieceText", &C::_pieceText)(
        "_moneyText", &C::_moneyText)("_skillIcon", &C::_skillIcon)("_isAdProduct", &C::_isAdProduct)(
        "_grayBtnGo", &C::_grayBtnGo)("_countDownText", &C::_countDownText)("_hasGrayBtn", &C::_hasGrayBtn)(
        "_isMinShopPopup", &C::_isMinShopPopup);
}

void UIShopPopupGoodsItem::awake() {
    if (UIFramework::MyButton* b = _selfBtn.get())
        b->onClick.add(engine::Action<>(this, &UIShopPopupGoodsItem::OnSelfBtnClick));
}

void UIShopPopupGoodsItem::onDestroy() {
    // The timer's actions write to this cell's fields, so the timer must not outlast it.
    DestoryAdTimer();
}

void UIShopPopupGoodsItem::InitData() {
    // Emptied before the lookup, so a cell that finds no row does not keep the goods of an earlier
    // opening.
    _allGoodsList.clear();
    _config = ShopGoodsMgr::Instance().GetShopGoods(_goodsId);
    // A cell whose goods row is missing has nothing to give, so it is not offered.
    gameObject().setActive(_config != nullptr);
    if (!_config) return;
    _allGoodsList = ParseGoods(_config->content);
    for (const auto& goods : _allGoodsList) {
        // The type of each good picks the label it fills. Values are assigned, not added up, so of
        // two goods of one kind the later is shown, while the grant takes the whole list.
        if (const auto* money = dynamic_cast<const MoneyGoods*>(goods.get())) {
            _money = money->Reward;
            if (engine::ui::Text* t = _moneyText.get())
                t->setText(UnitConvertMgr::Instance().GetIntValue(_money, 0));
        } else if (const auto* pieces = dynamic_cast<const PieceGoods*>(goods.get())) {
            _pieceCount = pieces->Reward;
            if (engine::ui::Text* t = _pieceText.get())
                t->setText(Foundation::FormatComposite("{0}", {_pieceCount}));
        } else if (const auto* skill = dynamic_cast<const UnlockSingleSkillGoods*>(goods.get())) {
            const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(skill->SkillType);
            if (engine::ui::Image* icon = _skillIcon.get(); icon && row)
                icon->setSprite(AssetHelper::GetSkillIcon(row->icon));
        }
    }
    if (_hasGrayBtn) ShowCooldown();
}

void UIShopPopupGoodsItem::ShowCooldown() {
    // With 90 seconds left the count-down starts again at 90, whatever the old timer showed. At 0
    // the timer is dropped, which also clears _coolingDown, the flag that blocks taps, and the
    // button returns.
    if (const int left = AdGoodsCooldownLeft(_goodsId); left > 0) {
        StartAdTimer(left);
        return;
    }
    DestoryAdTimer();
    showReady(true);
}

void UIShopPopupGoodsItem::onApplicationPause(bool paused) {
    // The count-down stood still while the game was away; the saved start time says what is left.
    if (!paused && _coolingDown) ShowCooldown();
}

void UIShopPopupGoodsItem::showReady(bool ready) {
    if (UIFramework::MyButton* b = _selfBtn.get()) b->gameObject().setActive(ready);
    if (engine::GameObject* grey = _grayBtnGo.get()) grey->setActive(!ready);
}

void UIShopPopupGoodsItem::OnSelfBtnClick() {
    // The test of _config also covers the copy of its content made for the callback below.
    if (!_config || _coolingDown || !IAAMgr::Instance().IsRewardLoaded()) return;
    // Not bound to the cell: goods watched for are the player's also when the popup has been
    // dropped before the answer comes.
    IAAMgr::Instance().ShowRewardedVideo(
        "shop", IAAMgr::AdCallback([cell = engine::Ref<UIShopPopupGoodsItem>(this), id = _goodsId,
                                    content = _config->content, adProduct = _isAdProduct](bool success) {
            // A second answer for a tap made before the first one came finds the offer cooling down.
            if (!success || AdGoodsCooldownLeft(id) > 0) return;
            // While the cell lives, OnAdWatched does the grant, since it also has to update the
            // popup and the count-down.
            if (UIShopPopupGoodsItem* c = cell.get()) {
                c->OnAdWatched();
                return;
            }
            // Works from the values copied at the tap and touches nothing of the cell. Saving
            // comes last, so the record written holds both the goods and the watch.
            ReceiveGoods(ParseGoods(content), adProduct);
            PlayerMgr::Instance().OnWatchAdGoods(id);
            PlayerMgr::Instance().RecordPlayer();
        }));
}

void UIShopPopupGoodsItem::OnAdWatched() {
    ReceiveGoods(_allGoodsList, _isAdProduct);
    // A popup closed while the video played has brought the lobby's widgets back already.
    const UIShopPopupBase* popup = gameObject().getComponentInParent<UIShopPopupBase>();
    if (_isAdProduct && (!popup || popup->IsOpen())) {
        // The window is closed by type, so _isMinShopPopup has to match the popup the cell sits
        // in; otherwise the other popup would be asked to close.
        if (_isMinShopPopup)
            closeWindowOf<UIShopPopup_Min>();
        else
            closeWindowOf<UIShopPopup>();
        raiseLobbyWidgetsBack();
    }
    PlayerMgr& player = PlayerMgr::Instance();
    player.OnWatchAdGoods(_goodsId);
    // The watch has just been recorded, so the count starts at the full cool-down.
    StartAdTimer(shopAdCD());
    player.RecordPlayer();
}

void UIShopPopupGoodsItem::StartAdTimer(int second) {
    // Ends a running timer first; two at once would each lower _restSeconds and the label would
    // fall two per second. It also clears _coolingDown, so it has to come before the flag is set.
    DestoryAdTimer();
    showReady(false);
    _coolingDown = true;
    _restSeconds = second;
    auto show = [this] {
        if (engine::ui::Text* t = _countDownText.get()) t->setText(TimeUtils::secondsToString(_restSeconds));
    };
    // Shown at once, as the first tick only comes a second later. Started with 3, the label reads
    // 3 now and 2 after the first tick.
    show();
    _countDownTimer = ViredoVodededod::Extension::StartTimer(this, 1.0f, second,
                                                             engine::Action<>(*this,
                                                                              [this, show] {
                                                                                  --_restSeconds;
                                                                                  show();
                                                                              }),
                                                             engine::Action<>(*this,
                                                                              [this] {
                                                                                  // Clears the fields directly; DestoryAdTimer would
                                                                                  // force the timer to end from within its own end
                                                                                  // action.
                                                                                  _countDownTimer = {};
                                                                                  _coolingDown = false;
                                                                                  showReady(true);
                                                                              }),
                                                             true);
}

void UIShopPopupGoodsItem::DestoryAdTimer() {
    // Also runs when no timer was started, on an empty TimerEvent. The buttons are left as they
    // are, so a caller that stays on screen calls showReady itself.
    _countDownTimer.ForceEnd();
    _countDownTimer = {};
    _coolingDown = false;
}

}  // namespace Ruinfield
