// The shop's two popups, which share the goods cell. `UIShopPopup` is the full shop with the
// player's money and pieces beside the offers; `UIShopPopup_Min` is the small offer of the lobby
// and of the in-stage windows. Both fill their cells on every opening and fly the coins of a
// grant: goods are credited at the grant, the coins only show it.
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "foundation/EventArgs.h"
#include "screens/shop/UIShopPopupGoodsItem.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/UIWindow.h"

#include <vector>

namespace Ruinfield {

// What both popups do: the cells, the close button and back key, and the grant events.
class UIShopPopupBase : public UIFramework::UIPopup {
    RF_COMPONENT(UIShopPopupBase, UIFramework::UIPopup)
public:
    static void describe(engine::Fields<UIShopPopupBase>& f);
    void InitPopup() override;
    void OnCloseBtnClick();
    void OnAddMoney(const BaseEventArgs& args);
    void OnAddPiece(const BaseEventArgs& args);

    const std::vector<engine::Ref<UIShopPopupGoodsItem>>& GoodsItems() const { return _goodsItemList; }
    // Open, and not yet closing.
    bool IsOpen() const { return IsActive && !_isCloseWin; }

    engine::Ref<engine::ui::RectTransform> _bgRect;
    engine::Ref<UIFramework::MyButton> _closeBtn;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    // Closes this popup by its own type.
    virtual void closeSelf() = 0;
    // Flies the coins of a grant; `money` tells money from pieces.
    virtual void flyGrant(bool money, bool closeWindow) = 0;
    // Coins from the screen's centre to `target` on the lobby or the in-stage page.
    static void flyToPage(bool money, bool stagePageToo);

    std::vector<engine::Ref<UIShopPopupGoodsItem>> _goodsItemList;
    bool _isCloseWin = false;

private:
    bool _collected = false;
};

class UIShopPopup : public UIShopPopupBase {
    RF_COMPONENT(UIShopPopup, UIShopPopupBase)
public:
    static void describe(engine::Fields<UIShopPopup>& f);
    void InitPopup() override;

    engine::Ref<UIFramework::MyText> _descText;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Text> _pieceText;
    engine::Ref<engine::ui::RectTransform> _moneyRect;
    engine::Ref<engine::ui::RectTransform> _pieceRect;
    engine::ObjectRef _countDownGo;

protected:
    void awake() override;
    void closeSelf() override;
    void flyGrant(bool money, bool closeWindow) override;

private:
    void refreshCounters();
    void showCountDownGo();
};

class UIShopPopup_Min : public UIShopPopupBase {
    RF_COMPONENT(UIShopPopup_Min, UIShopPopupBase)
public:
protected:
    void awake() override;
    void closeSelf() override;
    void flyGrant(bool money, bool closeWindow) override;

private:
    engine::Ref<engine::ui::CanvasGroup> _bgCan;
};

}  // namespace Ruinfield
