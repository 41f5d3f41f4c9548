// The lobby's arsenal: a skill tab, where the selected skill loops its animation and, while it is
// locked, can be unlocked with rewarded advertisements or money, and a weapon tab with a 3D
// preview of the current weapon, where one rewarded advertisement unlocks a random locked
// weapon that the reel announces. Every unlock ends in the celebration window and the cell's
// unlock effect, under an input mask.
#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "foundation/EventArgs.h"
#include "game/config/SkillMgr.h"
#include "ui/MyButton.h"
#include "ui/RedDotItem.h"
#include "ui/ScrollRectEx.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIRandomWeaponController;

class UIWeaponWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIWeaponWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIWeaponWindow>& f);

    void InitWindow(const std::any& arg) override;

    void OnSkillTabChange(bool on);
    void OnWeaponTabChange(bool on);
    void OnBackBtnClick();
    void OnSkillAdBtnClick();
    void OnBuySkillBtnClick();
    void OnWeaponAdBtnClick();

    void SetCurrentSelectSkill(SkillType type);
    SkillType CurrentSelectSkill() const { return _currentSelectSkillType; }
    int NewUnlockWeaponId() const { return _newUnlockWeaponId; }
    bool IsCloseWin() const { return _isCloseWin; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void InitSkillNode(bool show);
    void InitWeaponNode(bool show);
    void ShowSkillPreview();
    void RefreshWeaponAdBtn();
    void RefreshMoney();
    // A weapon advertisement was watched for `id`: the reel announces it, then it is granted.
    void OnWeaponAdWatched(int id);
    void OnReelStopped();
    void OnPanelClose();
    void listen(bool on);

    void OnSelectSkill(const BaseEventArgs& args);
    void OnSelectWeapon(const BaseEventArgs& args);
    void OnSkillWatchAdTimes(const BaseEventArgs& args);
    void OnSkillUnlock(const BaseEventArgs& args);
    void OnWeaponUnlock(const BaseEventArgs& args);
    void OnUnlockSkillWindowClose(const BaseEventArgs& args);
    void OnUnlockWeaponWindowClose(const BaseEventArgs& args);
    void OnUnlockAnimEnd(const BaseEventArgs& args);
    void OnMoneyChange(const BaseEventArgs& args);

    engine::Ref<engine::ui::RawImage> _showImg;
    engine::ObjectRef _tvGo;
    engine::Ref<engine::Transform> _spineNode;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<UIFramework::MyButton> _backBtn;
    engine::Ref<engine::ui::Toggle> _skillTab, _weaponTab;
    engine::Ref<UIFramework::RedDotItem> _skillTab_redDot, _weaponTab_redDot;
    engine::ObjectRef _maskGo;
    engine::ObjectRef _skillNode, _weaponNode;
    engine::Ref<UIFramework::ScrollRectEx> _skillScrollRect, _weaponScrollRect;
    engine::Ref<UIFramework::MyButton> _skillAdBtn, _buySkillBtn;
    engine::Ref<engine::ui::Text> _skillWatchAdText, _skillCostText;
    engine::ObjectRef _buySkillGrayBtn, _buySkillBtnNode;
    engine::Ref<UIFramework::MyButton> _weaponAdBtn;
    engine::Ref<UIRandomWeaponController> _weaponController;
    int _rowItemCount = 3;

    bool _initSkillScrollRect = false;
    bool _initWeaponScrollRect = false;
    SkillType _currentSelectSkillType = SkillType::None;
    int _newUnlockWeaponId = -1;
    int _unlockPayout = 0;  // the weapon of the running reel, granted once in any case
    bool _isCloseWin = false;
    engine::Action<> onClose_;
};

}  // namespace Ruinfield
