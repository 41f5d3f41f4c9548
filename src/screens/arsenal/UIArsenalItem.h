// The cells and rows of the arsenal's two grids. A cell shows one table row's icon, a lock mark
// while the entry is locked and a selected look; it reports taps and plays the unlock effect
// when the window announces an unlock. Weapon and skill cells are one mechanism: they differ in
// the table they bind to, what a tap does, and what their selection follows.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/EventArgs.h"
#include "game/config/SkillMgr.h"
#include "ui/MyButton.h"
#include "ui/ScrollRectItem.h"

#include <string>
#include <vector>

namespace Ruinfield {

class UIArsenalItem : public engine::Component {
    RF_COMPONENT(UIArsenalItem, engine::Component)
public:
    static void describe(engine::Fields<UIArsenalItem>& f);

    // Binds the cell to a table position; outside the table it shows the empty look.
    void InitData(int index);
    int ConfigIndex() const { return _currentConfigIndex; }
    bool Selected() const { return _selected; }
    bool LockShown() const;
    // Shows the bound entry again from the record: an unlock may have come while the window
    // was closed.
    void Refresh();

protected:
    void awake() override;
    void onDestroy() override;

    virtual int tableSize() const = 0;
    // Takes the entry at `index`, shows its icon and returns whether it is locked.
    virtual bool bindEntry(int index) = 0;
    virtual void onBound() {}
    virtual void OnSelfBtnClick() = 0;
    // At the unlock effect's event, after the lock has gone.
    virtual void onUnlockEvent() {}
    virtual void listen(bool on) = 0;

    void setLock(bool locked);
    void setSelected(bool on);
    void PlayUnlockAnim();

    engine::Ref<engine::ui::Image> _bgImg, _icon;
    engine::Ref<UIFramework::MyButton> _selfBtn;
    engine::ObjectRef _lockGo;
    std::string _selectBg, _unselectBg;
    engine::ObjectRef _activeNode, _emptyNode, _checkIconGo;
    int _currentConfigIndex = -1;
    bool _selected = false;

private:
    void onUnlockEnd();
};

class UIWeaponItem : public UIArsenalItem {
    RF_COMPONENT(UIWeaponItem, UIArsenalItem)
public:
    static void describe(engine::Fields<UIWeaponItem>& f);

    int WeaponId() const { return _weaponId; }
    void OnSelectWeapon(const BaseEventArgs& args);
    void OnPlayUnlockAnim(const BaseEventArgs& args);
    void OnRandomChange(const BaseEventArgs& args);
    void OnSelfBtnClick() override;

protected:
    int tableSize() const override;
    bool bindEntry(int index) override;
    void onBound() override;
    void onUnlockEvent() override;
    void listen(bool on) override;

private:
    void refreshSelected();

    engine::ObjectRef _frameGo, _maskGo;
    int _weaponId = -1;
};

class UISkillItem : public UIArsenalItem {
    RF_COMPONENT(UISkillItem, UIArsenalItem)
public:
    static void describe(engine::Fields<UISkillItem>& f);

    SkillType Type() const { return _skillType; }
    void OnSelectSkill(const BaseEventArgs& args);
    void OnPlayUnlockAnim(const BaseEventArgs& args);
    void OnSelfBtnClick() override;

protected:
    int tableSize() const override;
    bool bindEntry(int index) override;
    void listen(bool on) override;

private:
    SkillType _skillType = SkillType::None;
};

// A grid row: cell i shows table position i + row index x cells per row.
class UIArsenalItemNode : public UIFramework::ScrollRectItem {
    RF_COMPONENT(UIArsenalItemNode, UIFramework::ScrollRectItem)
public:
    static void describe(engine::Fields<UIArsenalItemNode>& f);

    int Index() const override { return _index; }
    void SetIndex(int value) override;

protected:
    void awake() override;

private:
    std::vector<engine::Ref<UIArsenalItem>> _childItemList;
    engine::Ref<engine::ui::RectTransform> _selfRect;
    int _itemCount = 0;
};

class UIWeaponItemNode : public UIArsenalItemNode {
    RF_COMPONENT(UIWeaponItemNode, UIArsenalItemNode)
};

class UISkillItemNode : public UIArsenalItemNode {
    RF_COMPONENT(UISkillItemNode, UIArsenalItemNode)
};

}  // namespace Ruinfield
