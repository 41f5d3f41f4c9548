// One offer of the shop: a cell bound in the layout to a goods row. A rewarded advertisement
// grants every good the row lists, and the offer then cools down for the tuning's shop time,
// counted from the start time saved in the player record, so the cool-down outlives the popup
// and the run.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "foundation/Long2.h"
#include "foundation/UpdateManager.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/goods/Goods.h"
#include "ui/MyButton.h"

namespace Ruinfield {

class UIShopPopupGoodsItem : public engine::Component {
    RF_COMPONENT(UIShopPopupGoodsItem, engine::Component)
public:
    static void describe(engine::Fields<UIShopPopupGoodsItem>& f);

    // Reads the row and shows its goods and its cool-down; a cell without a row keeps its looks.
    void InitData();
    void OnSelfBtnClick();
    // Shows the grey button counting `second` seconds of real time down, then the button again.
    void StartAdTimer(int second);
    void DestoryAdTimer();

    int GoodsId() const { return _goodsId; }
    const GoodsList& AllGoods() const { return _allGoodsList; }
    bool CoolingDown() const { return _coolingDown; }

    int _goodsId = 0;
    engine::Ref<UIFramework::MyButton> _selfBtn;
    engine::Ref<engine::ui::Text> _pieceText;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Image> _skillIcon;
    bool _isAdProduct = false;
    engine::ObjectRef _grayBtnGo;
    engine::Ref<engine::ui::Text> _countDownText;
    bool _hasGrayBtn = true;
    bool _isMinShopPopup = false;

protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    // Grants the goods of a watched advertisement and starts the cool-down.
    void OnAdWatched();
    void showReady(bool ready);
    // The cool-down as the saved start time has it now: counting down, or over.
    void ShowCooldown();

    const ShopGoodsConfig* _config = nullptr;
    Foundation::Long2 _money;
    int _pieceCount = 0;
    GoodsList _allGoodsList;
    ViredoVodededod::TimerEvent _countDownTimer;
    int _restSeconds = 0;
    bool _coolingDown = false;
};

}  // namespace Ruinfield
