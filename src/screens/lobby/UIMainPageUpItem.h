// The lobby's three upgrade buttons, power, interval and oil: one mechanism, and a table of
// what differs (the level read and the row looked up). Each shows its level, effect and the
// price of the next level, and is affordable, maximal, short of money, or, once per button and
// lobby visit while money is short, a free level for a rewarded advertisement.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "game/config/UpItemConfigMgr.h"
#include "ui/MyButton.h"

#include <cstdint>
#include <string>

namespace Ruinfield {

class BaseEventArgs;

enum class MainPageBtnType : std::int32_t { Coin = 1, Ads = 2 };

// What sets one upgrade button apart from the others.
struct UpItemKind {
    UpItemType type;
    int (*level)();                      // the player's level of it
    const UpItemConfig* (*row)(int lv);  // its table's row of a level
};

class UIMainPageUpItem : public engine::Component {
    RF_COMPONENT(UIMainPageUpItem, engine::Component)
public:
    static void describe(engine::Fields<UIMainPageUpItem>& f);

    // A button of no kind shows and does nothing.
    UIMainPageUpItem() = default;

    void UpdateMoney(const BaseEventArgs& args);
    void InitData();
    void OnSelfBtnClick();

    // An idle shake loop on `button`, and its stop; nothing in the lobby starts it.
    void PlayBtnAnim(UIFramework::MyButton* button);
    void DestroyBtnAnim();

    UpItemType _itemType = UpItemType::Power;
    engine::Ref<UIFramework::MyButton> _selfBtn;
    engine::Ref<engine::ui::Image> _selfImg;
    engine::Ref<engine::ui::Text> _lvText;
    engine::Ref<engine::ui::Text> _numText;
    engine::ObjectRef _priceGo;
    engine::Ref<engine::ui::Image> _coinType;
    engine::Ref<engine::ui::Text> _priceText;
    engine::ObjectRef _freeGo;
    engine::ObjectRef _maxGo;
    std::string _greyMat, _lightMat;  // face shaders of the short and advertisement states, below "UI/"
    engine::ObjectRef _upImg;
    std::string _commenSp, _adsSp;  // face sprites of the coin and advertisement states

    bool IsAdsUp() const { return _isAdsUp; }
    MainPageBtnType BtnType() const { return _btnType; }

protected:
    explicit UIMainPageUpItem(const UpItemKind& kind) : _kind(&kind) {}
    void awake() override;
    void onDestroy() override;

private:
    const UpItemConfig* CurrentRow() const;  // the row of the level shown
    void InitInfo();
    void InitSelfData();
    void SetGoActive(bool isMax, bool enough);
    void UpgradeFinish();
    void PlaySpineAnim();
    void DoFailClickAnim();
    void PlayUpImgAnim();
    void resetShakeTarget();

    const UpItemKind* _kind = nullptr;
    const UpItemConfig* _config = nullptr;  // the row of the current level
    bool _isAdsUp = false;
    bool _adAsked = false;  // an advertisement of this button is still to answer
    MainPageBtnType _btnType = MainPageBtnType::Coin;
    engine::Vec3 _localPos{0};
    engine::Sequence _sequence;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Sequence _sequenceClick;
    engine::Sequence _upImgSequence;
};

// The three buttons differ only in their kind.
class UIMainPageUpItem_Power : public UIMainPageUpItem {
    RF_COMPONENT(UIMainPageUpItem_Power, UIMainPageUpItem)
public:
    static const UpItemKind kKind;
    UIMainPageUpItem_Power() : UIMainPageUpItem(kKind) {}
};

class UIMainPageUpItem_Interval : public UIMainPageUpItem {
    RF_COMPONENT(UIMainPageUpItem_Interval, UIMainPageUpItem)
public:
    static const UpItemKind kKind;
    UIMainPageUpItem_Interval() : UIMainPageUpItem(kKind) {}
};

class UIMainPageUpItem_Oil : public UIMainPageUpItem {
    RF_COMPONENT(UIMainPageUpItem_Oil, UIMainPageUpItem)
public:
    static const UpItemKind kKind;
    UIMainPageUpItem_Oil() : UIMainPageUpItem(kKind) {}
};

}  // namespace Ruinfield
