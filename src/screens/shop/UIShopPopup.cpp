/*
 * Runs the shared life of the two shop popups and the coin flights that follow a grant. The base
 * gathers the goods cells at the first opening, refreshes them at each one, and listens on the
 * event bus; OnAddMoney and OnAddPiece pass a grant on to the subclass's flyGrant. The full shop
 * flies coins to its own counters while it stays open, and both popups aim at the page underneath
 * when the event says the window closes.
 */
#include "screens/shop/UIShopPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "screens/common/ScreenText.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/stage/UIGamePage.h"
#include "ui/MyText.h"
#include "ui/UIAnimation.h"

#include <memory>

namespace Ruinfield {

namespace {

constexpr int kShopDescTextId = 48;  // "\n" in the table stands for a line break

using UIFramework::UIController;

// The coins of a grant from the world origin to `target`; `then` runs as the first one lands.
void flyCoins(engine::ui::RectTransform* target, bool money, engine::Action<> then = {}) {
    UIFxCtrl* fx = UIFxCtrl::Instance();
    // With no effects controller or no target nothing flies, and `then` does not run either.
    if (!fx || !target) return;
    // Pieces use the same coin effect with their own picture; money passes a null picture.
    fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, engine::Vec3(0), EnumCoinType::Coin, std::move(then),
                          target, false, money ? nullptr : AssetHelper::GetCoinTypePic("buildPiece"));
}

// Gives null for a null transform or one that is not a rect, which flyCoins takes as no flight.
engine::ui::RectTransform* rectOf(engine::Transform* t) {
    return dynamic_cast<engine::ui::RectTransform*>(t);
}

}  // namespace

// ---- both popups

void UIShopPopupBase::describe(engine::Fields<UIShopPopupBase>& f) {
    f("_bgRect", &UIShopPopupBase::_bgRect)("_closeBtn", &UIShopPopupBase::_closeBtn);
}

void UIShopPopupBase::awake() {
    if (UIFramework::MyButton* close = _closeBtn.get())
        close->onClick.add(engine::Action<>(this, &UIShopPopupBase::OnCloseBtnClick));
    // Registered for the component's life, not just while the popup is open. onDestroy has to name
    // the same event and handler pairs, or the bus would be left with handlers bound to a
    // destroyed popup.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_ShopWindow_PlayAddMoneyAnim,
                    EventHandler(this, &UIShopPopupBase::OnAddMoney));
    bus.AddListener(EnumEventType::Event_ShopWindow_PlayAddPieceAnim,
                    EventHandler(this, &UIShopPopupBase::OnAddPiece));
}

void UIShopPopupBase::onDestroy() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_ShopWindow_PlayAddMoneyAnim,
                       EventHandler(this, &UIShopPopupBase::OnAddMoney));
    bus.RemoveListener(EnumEventType::Event_ShopWindow_PlayAddPieceAnim,
                       EventHandler(this, &UIShopPopupBase::OnAddPiece));
}

void UIShopPopupBase::InitPopup() {
    _isCloseWin = false;
    // The cells are searched for once and kept. InitData switches off the object of a cell without
    // a row, and the kept reference still reaches that cell at the next opening, whatever a new
    // search would find.
    if (!_collected) {
        _collected = true;
        for (UIShopPopupGoodsItem* cell : gameObject().getComponentsInChildren<UIShopPopupGoodsItem>(false))
            _goodsItemList.emplace_back(cell);
    }
    for (const auto& cell : _goodsItemList)
        if (UIShopPopupGoodsItem* c = cell.get()) c->InitData();
}

void UIShopPopupBase::OnCloseBtnClick() {
    if (_isCloseWin) return;
    // Set before closing, so IsOpen turns false at once. A goods cell whose video ends later reads
    // that in OnAdWatched and does not close the popup a second time.
    _isCloseWin = true;
    closeSelf();
    raiseLobbyWidgetsBack();
}

void UIShopPopupBase::update() {
    if (!_isCloseWin && backKeyFor(this)) OnCloseBtnClick();
}

void UIShopPopupBase::OnAddMoney(const BaseEventArgs& args) {
    // param1 travels on as closeWindow; an event with another argument type is ignored.
    if (const auto* a = dynamic_cast<const EventArgsOne<bool>*>(&args)) flyGrant(true, a->param1);
}

void UIShopPopupBase::OnAddPiece(const BaseEventArgs& args) {
    if (const auto* a = dynamic_cast<const EventArgsOne<bool>*>(&args)) flyGrant(false, a->param1);
}

void UIShopPopupBase::flyToPage(bool money, bool stagePageToo) {
    UIController* ui = UIController::Instance();
    UIFramework::UIPage* page = ui ? ui->CurrentPage() : nullptr;
    // With no page, or a page of another type, both casts fail and nothing flies. The full shop
    // passes stagePageToo as false, so over the in-stage page its closing grant flies no coins;
    // the small offer passes true.
    if (auto* lobby = dynamic_cast<UIMainPage*>(page)) {
        flyCoins(rectOf(money ? lobby->MoneyTrans() : lobby->BuildTrans()), money);
    } else if (auto* stage = dynamic_cast<UIGamePage*>(page); stage && stagePageToo) {
        flyCoins(money ? stage->MoneyTrans() : stage->BuildTrans(), money);
    }
}

// ---- the full shop

void UIShopPopup::describe(engine::Fields<UIShopPopup>& f) {
    f("_descText", &UIShopPopup::_descText)("_moneyText", &UIShopPopup::_moneyText)(
        "_pieceText", &UIShopPopup::_pieceText)("_moneyRect", &UIShopPopup::_moneyRect)(
        "_pieceRect", &UIShopPopup::_pieceRect)("_countDownGo", &UIShopPopup::_countDownGo);
}

void UIShopPopup::awake() {
    // The base call hooks up the close button and the grant events; an override without it would
    // lose both.
    UIShopPopupBase::awake();
    OpenAnimation.push_back(std::make_unique<UIFramework::MoveUpFromDownAnimation>(
        _bgRect.get(), engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
    CloseAnimation.push_back(std::make_unique<UIFramework::MoveDownAnimaiton>(
        _bgRect.get(), 1.0f, engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
}

void UIShopPopup::InitPopup() {
    UIShopPopupBase::InitPopup();
    if (UIFramework::MyText* desc = _descText.get())
        desc->setText(UIFramework::WithLineBreaks(languageText(kShopDescTextId)));
    refreshCounters();
    showCountDownGo();
}

// Runs at opening and as the landing callback of flyCoins, so during a grant the figures change
// when the first coin arrives.
void UIShopPopup::refreshCounters() {
    const PlayerMgr& player = PlayerMgr::Instance();
    if (engine::ui::Text* t = _moneyText.get())
        t->setText(UnitConvertMgr::Instance().GetIntValue(player.Money(), 0));
    if (engine::ui::Text* t = _pieceText.get())
        t->setText(Foundation::FormatComposite("{0}", {player.BuildingPieceCount()}));
}

void UIShopPopup::showCountDownGo() {
    if (engine::GameObject* go = _countDownGo.get()) go->setActive(!PlayerMgr::Instance().GetIAPNoAllAd());
}

void UIShopPopup::closeSelf() {
    closeWindowOf<UIShopPopup>();
}

void UIShopPopup::flyGrant(bool money, bool closeWindow) {
    // The popup's own counters go away with the window, so the coins head for the page and no
    // refresh is passed; the next InitPopup reads the figures anew.
    if (closeWindow) {
        flyToPage(money, false);
    } else {
        flyCoins(money ? _moneyRect.get() : _pieceRect.get(), money,
                 engine::Action<>(this, &UIShopPopup::refreshCounters));
    }
    showCountDownGo();
}

// ---- the small offer

void UIShopPopup_Min::awake() {
    UIShopPopupBase::awake();
    if (engine::ui::RectTransform* bg = _bgRect.get()) {
        // The fade works on a canvas group, so one is added when the layout has none. Without
        // _bgRect the popup simply gets no opening animation.
        _bgCan = bg->gameObject().getOrAddComponent<engine::ui::CanvasGroup>();
        OpenAnimation.push_back(std::make_unique<UIFramework::FadeInOutAnimation>(
            _bgCan.get(), 0.0f, 1.0f, UIFramework::UIAnimationSpeed::NORMAL));
    }
}

void UIShopPopup_Min::closeSelf() {
    closeWindowOf<UIShopPopup_Min>();
}

void UIShopPopup_Min::flyGrant(bool money, bool closeWindow) {
    // The small offer has no counters of its own to fly to, so a grant that leaves it open shows
    // no coins.
    if (closeWindow) flyToPage(money, true);
}

}  // namespace Ruinfield
