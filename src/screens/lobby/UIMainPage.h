// The lobby: the page between stages. It shows the wallet and the stage with the random-box
// strip, holds the three upgrade buttons, starts the next stage, leads to build mode and opens
// the arsenal, shop, task, handbook and settings windows, their widgets stepping aside first.
// A new player goes straight into the first stage; the back key quits from here.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "foundation/UpdateManager.h"
#include "screens/lobby/UIMainPageLvItem.h"
#include "screens/lobby/UIMainPageUpItem.h"
#include "ui/MyButton.h"
#include "ui/RedDotItem.h"
#include "ui/UIPage.h"

#include <any>
#include <string>

namespace engine {
class Transform;
}
namespace Ruinfield {

class BaseEventArgs;

class UIMainPage : public UIFramework::UIPage {
    RF_COMPONENT(UIMainPage, UIFramework::UIPage)
public:
    static void describe(engine::Fields<UIMainPage>& f);

    // Seconds of real time between a window button's press and its window.
    static constexpr float kWindowDelay = 0.5f;

    void InitPage(const std::any& args) override;

    void OnPlayBtnClick();
    void OnBuildBtnClick();
    void OnSettingBtnClick();
    void OnTaskBtnClick();
    void OnHandbookBtnClick();
    void OnWeaponBtnClick();
    void OnShopBtnClick();
    void OnShopMinBtnClick();
    // Opens the unlock window of the skill that the stage just passed brings, and unlocks it.
    void UnlockSkill();

    void UpdateMoney(const BaseEventArgs& args);
    void UpdateDiamond(const BaseEventArgs& args);
    void UpdateBuildPiece(const BaseEventArgs& args);
    void OnMainPageUpNotMoney(const BaseEventArgs& args);
    void OnRemoveAds(const BaseEventArgs& args);
    void OnDailyGainReward(const BaseEventArgs& args);
    void OnTaskProChanged(const BaseEventArgs& args);
    void OnGainHandbookReward(const BaseEventArgs& args);
    void OnWeaponUnlock(const BaseEventArgs& args);

    // Where flying coins, diamonds and pieces land when no other target is given.
    engine::Transform* MoneyTrans() const;
    engine::Transform* DiamondTrans() const;
    engine::Transform* BuildTrans() const;

    engine::ObjectRef _bgImgGo;
    engine::Ref<engine::ui::RectTransform> _topRect;
    engine::ObjectRef _moneyBg;
    engine::Ref<engine::ui::Image> _moneyImg;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::ObjectRef _diamondBg;
    engine::Ref<engine::ui::Image> _diamondImg;
    engine::Ref<engine::ui::Text> _diamondText;
    engine::ObjectRef _buildBg;
    engine::Ref<engine::ui::Image> _buildImg;
    engine::Ref<engine::ui::Text> _buildText;
    engine::Ref<UIFramework::MyButton> _settingBtn;
    engine::Ref<UIFramework::MyButton> _taskBtn;
    engine::Ref<UIFramework::RedDotItem> _taskBtn_redDot;
    engine::Ref<UIFramework::MyButton> _handbookBtn;
    engine::Ref<UIFramework::RedDotItem> _handbookBtn_redDot;
    engine::Ref<UIFramework::MyButton> _shopBtn_min;
    engine::Ref<engine::ui::Text> _lvText;
    engine::Ref<engine::Transform> _lvContent;
    engine::Ref<UIMainPageLvItem> _lvItem;
    engine::Ref<engine::ui::RectTransform> _downRect;
    engine::Ref<UIFramework::MyButton> _playBtn;
    engine::Ref<UIMainPageUpItem> _powerItem;
    engine::Ref<UIMainPageUpItem> _intervalItem;
    engine::Ref<UIMainPageUpItem> _oilItem;
    engine::Ref<UIFramework::MyButton> _buildBtn;
    engine::Ref<UIFramework::RedDotItem> _buildBtn_redDot;
    engine::Ref<UIFramework::MyButton> _shopBtn;
    engine::Ref<UIFramework::MyButton> _weaponBtn;
    engine::Ref<UIFramework::RedDotItem> _weaponBtn_redDot;
    engine::ObjectRef _bonusLevelTextGo;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // The listeners of the bus, added on creation and removed on destruction.
    void listen(bool add);
    void PlaceDownRect();
    void LvItemInit();
    void UpdateLvText();
    // Disables `button`, lets the widgets leave and opens the window at `path` a moment later.
    template <class W>
    void OpenWindowDelayed(UIFramework::MyButton* button, const std::string& path);
    void playBtnTouched(engine::GameObject*, const std::any&, const std::vector<std::any>&);

    engine::Vec3 _localPos{0};
    engine::Sequence _sequenceMoneyBg;
};

}  // namespace Ruinfield
