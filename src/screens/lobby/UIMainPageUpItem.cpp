/*
 * Runs an upgrade button from display to purchase. InitData picks the config row for the player's
 * level, and the labels, price and state are drawn from that cached row. SetGoActive turns
 * balance, maximum and advertisement use into one visible state and records in _btnType which way
 * a click will go. A click then either pays or asks for an advertisement, and both ways end in
 * UpgradeFinish, which fetches the row again and redraws. Money events redraw the price and state
 * in between.
 */
#include "screens/lobby/UIMainPageUpItem.h"

#include "screens/common/RefuseShake.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Long2.h"
#include "foundation/ResourceManager.h"
#include "game/ads/IAAMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "platform/PlatformFactory.h"
#include "ui/MyButton.h"
#include "ui/UIController.h"

namespace Ruinfield {

namespace {

constexpr float kIdleShakeAngle = 10;  // degrees of the idle loop

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

void setActive(const engine::ObjectRef& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->setActive(active);
}

// Every type other than diamond is shown with the money icon.
const char* coinName(CoinType type) {
    return type == CoinType::diamond ? "diamond" : "money";
}

engine::Tween rotateZ(engine::Transform& t, float z, float seconds) {
    return engine::Tweens::localRotate(t, {0, 0, z}, seconds);
}

}  // namespace

// The lambdas capture nothing, so they convert to the plain function pointers of UpItemKind. The
// written return type is needed for that: it must match the pointer exactly, whatever row type the
// table's getter returns. Buttons keep a pointer to the kind, which therefore has to be static.
const UpItemKind UIMainPageUpItem_Power::kKind{
    UpItemType::Power, [] { return player().PowerLv(); },
    [](int lv) -> const UpItemConfig* { return UpItemConfigMgr::Instance().GetPowerConfigByLv(lv); }};
const UpItemKind UIMainPageUpItem_Interval::kKind{
    UpItemType::Interval, [] { return player().IntervalLv(); },
    [](int lv) -> const UpItemConfig* { return UpItemConfigMgr::Instance().GetIntervalConfigByLv(lv); }};
const UpItemKind UIMainPageUpItem_Oil::kKind{
    UpItemType::Oil, [] { return player().OilLv(); },
    [](int lv) -> const UpItemConfig* { return UpItemConfigMgr::Instance().GetOilConfigByLv(lv); }};

void UIMainPageUpItem::describe(engine::Fields<UIMainPageUpItem>& f) {
    f("_itemType", &UIMainPageUpItem::_itemType)("_selfBtn", &UIMainPageUpItem::_selfBtn)(
        "_selfImg", &UIMainPageUpItem::_selfImg)("_lvText", &UIMainPageUpItem::_lvText)(
        "_numText", &UIMainPageUpItem::_numText)("_priceGo", &UIMainPageUpItem::_priceGo)(
        "_coinType", &UIMainPageUpItem::_coinType)("_priceText", &UIMainPageUpItem::_priceText)(
        "_freeGo", &UIMainPageUpItem::_freeGo)("_maxGo", &UIMainPageUpItem::_maxGo)(
        "_greyMat", &UIMainPageUpItem::_greyMat)("_lightMat", &UIMainPageUpItem::_lightMat)(
        "_upImg", &UIMainPageUpItem::_upImg)("_commenSp", &UIMainPageUpItem::_commenSp)(
        "_adsSp", &UIMainPageUpItem::_adsSp);
}

void UIMainPageUpItem::UpdateMoney(const BaseEventArgs&) {
    // A new balance changes neither level nor effect, so the cached row stays and only price and
    // state are redrawn. Before InitData the row is null and this does nothing.
    InitSelfData();
}

void UIMainPageUpItem::awake() {
    if (UIFramework::MyButton* button = _selfBtn.get()) {
        // The resting position, to which a refused click returns the button before shaking it
        // again.
        _localPos = button->transform().localPosition();
        button->onClick.add(engine::Action<>(this, &UIMainPageUpItem::OnSelfBtnClick));
    }
    EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_Money,
                                            EventHandler(this, &UIMainPageUpItem::UpdateMoney));
    PlayUpImgAnim();
}

void UIMainPageUpItem::onDestroy() {
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_Player_Money,
                                               EventHandler(this, &UIMainPageUpItem::UpdateMoney));
}

void UIMainPageUpItem::InitData() {
    if (!_kind) return;
    // Each call makes the free level available again. _adAsked is left alone, so an advertisement
    // still unanswered keeps blocking a second request.
    _isAdsUp = false;
    _config = CurrentRow();
    InitInfo();
    InitSelfData();
}

const UpItemConfig* UIMainPageUpItem::CurrentRow() const {
    // A level above the table's top shows the top row, whose effect it has, as maximal.
    return _kind->row(UpItemConfigMgr::Instance().AppliedLv(_kind->type, _kind->level()));
}

void UIMainPageUpItem::InitInfo() {
    const UpItemConfig* config = _config;
    if (!config) return;
    if (engine::ui::Text* t = _lvText.get()) t->setText(Foundation::FormatComposite("Lv.{0}", {config->lv}));
    if (engine::ui::Text* t = _numText.get()) t->setText(Foundation::FormatComposite("{0}", {config->num}));
}

void UIMainPageUpItem::InitSelfData() {
    const UpItemConfig* config = _config;
    if (!config) return;
    // The maximum is asked by _itemType, while upgrades go by _kind->type; both must name the same
    // upgrade.
    const bool isMax = player().IsMaxLv_UpgradeItem(_itemType);
    const Foundation::Long2 price(config->price);
    const bool enough = player().IsEnoughCoin(config->coinType, price);
    SetGoActive(isMax, enough);
    // At the maximum the price is hidden, so its icon and text need no update.
    if (isMax) return;
    if (engine::ui::Image* icon = _coinType.get()) {
        icon->setSprite(AssetHelper::GetCoinTypePic(coinName(config->coinType)));
        icon->setNativeSize();
    }
    if (engine::ui::Text* t = _priceText.get()) t->setText(UnitConvertMgr::Instance().GetIntValue(price, 0));
}

void UIMainPageUpItem::SetGoActive(bool isMax, bool enough) {
    // Every redraw ends an idle shake, so PlayBtnAnim has effect only until the next money event
    // or upgrade.
    DestroyBtnAnim();
    // The two shortage states differ only in _isAdsUp. Below the maximum and without enough money,
    // a false _isAdsUp gives ads: free label, arrow and advertisement sprite. Once the free level
    // is taken the same shortage gives shortOfMoney: price shown, arrow hidden, grey shader.
    const bool ads = !isMax && !enough && !_isAdsUp;
    const bool shortOfMoney = !isMax && !enough && _isAdsUp;
    setActive(_maxGo, isMax);
    setActive(_priceGo, !isMax && !ads);
    setActive(_freeGo, ads);
    setActive(_upImg, !isMax && !shortOfMoney);
    _btnType = ads ? MainPageBtnType::Ads : MainPageBtnType::Coin;
    if (engine::ui::Image* face = _selfImg.get()) {
        face->setSprite(ads ? _adsSp : _commenSp);
        // The last choice is a temporary, so the whole expression yields a copy, and the const
        // reference keeps it alive to the end of the block. An empty name sets no material.
        const std::string& shader = ads ? _lightMat : shortOfMoney ? _greyMat : std::string();
        face->setMaterial(shader.empty() ? nullptr : engine::ui::UiMaterial::create("UI/" + shader));
    }
}

void UIMainPageUpItem::OnSelfBtnClick() {
    const UpItemConfig* config = _config;
    if (!_kind || !config) return;
    // The branch follows the state last drawn, so the click does what the button showed.
    if (_btnType == MainPageBtnType::Ads) {
        // With no advertisement loaded the click is ignored, and the button keeps its offer.
        if (_isAdsUp || _adAsked || !IAAMgr::Instance().IsRewardLoaded()) return;
        // One advertisement at a time per button. The answer is not bound to the button: a level
        // watched for is the player's also when the lobby has gone before the answer comes.
        _adAsked = true;
        IAAMgr::Instance().ShowRewardedVideo(
            "Power", IAAMgr::AdCallback(
                         [self = engine::Ref<UIMainPageUpItem>(this), type = _kind->type](bool success) {
                             // The button may be gone by now, which is why the upgrade type was
                             // copied into the callback and every use of the item is guarded.
                             UIMainPageUpItem* item = self.get();
                             if (item) item->_adAsked = false;
                             // A failed showing leaves _isAdsUp false, so the player can try
                             // again.
                             if (!success || (item && item->_isAdsUp)) return;
                             if (!player().GetIAPNoAllAd())
                                 PlatformFactory::Instance().TAEventPropertie(
                                     "vq_ad_show", Properties{{"ad_pos", "upgrade"}});
                             // Set before UpgradeFinish, whose redraw reads it; otherwise the
                             // button would offer another free level at once.
                             if (item) item->_isAdsUp = true;
                             player().UpgradeItem(type);
                             if (item) item->UpgradeFinish();
                         }));
        return;
    }
    const bool isMax = player().IsMaxLv_UpgradeItem(_itemType);
    if (isMax) return;
    const Foundation::Long2 price(config->price);
    // The balance is compared again at the moment of paying, and a shortage takes no coins.
    if (!player().IsEnoughCoin(config->coinType, price)) {
        DoFailClickAnim();
        return;
    }
    player().CutCoin(config->coinType, price);
    player().UpgradeItem(_kind->type);
    UpgradeFinish();
}

void UIMainPageUpItem::UpgradeFinish() {
    PlaySpineAnim();
    // The row must be replaced before the two redraws, which read _config; otherwise they would
    // show the old level and price. The callers have already raised the level.
    _config = CurrentRow();
    InitInfo();
    InitSelfData();
}

void UIMainPageUpItem::PlaySpineAnim() {
    ResourceManager* pools = ResourceManager::Instance();
    UIFramework::UIController* ui = UIFramework::UIController::Instance();
    UIFramework::MyButton* button = _selfBtn.get();
    // Without a pool, UI controller or button only the effect is dropped; the upgrade stands.
    if (!pools || !ui || !button) return;
    engine::GameObject* fx = pools->GetObjectFromPool(FxPrefabPath::fx_spine_upBattery_xia, true, 1);
    if (!fx) return;
    // Parenting with false keeps the local values, so the world position is set afterwards to
    // place the effect over the button.
    fx->transform().setParent(ui->FxRoot(), false);
    fx->transform().setPosition(button->transform().position());
    fx->transform().setLocalScale(engine::Vec3(1));
    // Tied to the effect, not to this button: the effect outlives the lobby when the page
    // closes before the animation ends. One that cannot play is taken away at once.
    const engine::ObjectRef effect(fx);
    AssetHelper::PlaySpineEffect(*fx, engine::Action<>([effect] {
        if (engine::GameObject* go = effect.get()) engine::Runtime::get().world().destroy(go);
    }));
}

void UIMainPageUpItem::resetShakeTarget() {
    // The target is set only by PlayBtnAnim; until then this does nothing.
    if (engine::ui::RectTransform* target = _rectTransform.get()) {
        target->setLocalScale(engine::Vec3(1));
        target->setLocalEulerAngles(engine::Vec3(0));
    }
}

void UIMainPageUpItem::DoFailClickAnim() {
    // A quick second click can interrupt a running shake. Stopping it and restoring the resting
    // position first keeps leftover offsets from adding up.
    _sequenceClick.kill();
    resetShakeTarget();
    if (UIFramework::MyButton* button = _selfBtn.get()) {
        engine::Transform& t = button->transform();
        t.setLocalPosition(_localPos);
        _sequenceClick = RefuseShake(t);
        _sequenceClick.setTarget(*this);
    }
    // Sent even when there is no button to shake, so listeners still learn of the refusal.
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_MainPageUpNotMoney));
}

void UIMainPageUpItem::PlayUpImgAnim() {
    engine::GameObject* arrow = _upImg.get();
    if (!arrow) return;
    engine::Transform& t = arrow->transform();
    const float y = t.localPosition().y;
    _upImgSequence = engine::Tweens::sequence();
    // Each join runs alongside the append before it. From y = 50 the arrow stretches while rising
    // to 60 in 0.25 s, regains its shape while sinking to 40 in 0.45 s, then rests 0.3 s: one
    // round a second.
    _upImgSequence.append(engine::Tweens::localMoveY(t, y + 10, 0.25f).setEase(engine::Ease::OutQuart))
        .join(engine::Tweens::scale(t, engine::Vec3(0.8f, 1.2f, 1), 0.25f))
        .append(engine::Tweens::localMoveY(t, y - 10, 0.45f).setEase(engine::Ease::OutQuart))
        .join(engine::Tweens::scale(t, engine::Vec3(1), 0.45f))
        .appendInterval(0.3f)
        .setLoops(-1)
        .setTarget(*this);
}

void UIMainPageUpItem::PlayBtnAnim(UIFramework::MyButton* button) {
    DestroyBtnAnim();
    if (!button) return;
    _rectTransform = dynamic_cast<engine::ui::RectTransform*>(&button->transform());
    engine::ui::RectTransform* target = _rectTransform.get();
    if (!target) return;
    resetShakeTarget();
    _sequence = engine::Tweens::sequence();
    _sequence.appendInterval(1);
    // One round lasts 1 + 5 × 0.2 + 1 = 3 seconds, and the final angle of 0 leaves the button
    // upright for the pauses.
    for (float z : {-kIdleShakeAngle, kIdleShakeAngle, -kIdleShakeAngle, kIdleShakeAngle, 0.0f})
        _sequence.append(rotateZ(*target, z, 0.2f));
    _sequence.appendInterval(1).setKeepAfterComplete().setLoops(-1).setTarget(*this);
}

void UIMainPageUpItem::DestroyBtnAnim() {
    // Without a running shake the transform is left untouched. After a kill the reset is needed,
    // because the button may have stopped at a tilt.
    if (!_sequence) return;
    _sequence.kill();
    resetShakeTarget();
}

}  // namespace Ruinfield
