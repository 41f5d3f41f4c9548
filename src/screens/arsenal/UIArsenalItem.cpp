/*
 * Shows weapons and skills as cells in scrolling rows, with lock, selection and unlock effect.
 * UIArsenalItemNode gives its cells their table indices, and UIArsenalItem turns an index into a
 * filled or an empty cell. The weapon and skill cells supply the table size, the binding of an
 * entry and the events they listen to. Clicks do not mark a cell directly: they go to PlayerMgr or
 * EventDispatcher, and cells update their marks when the selection event reaches them.
 */
#include "screens/arsenal/UIArsenalItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/EventDispatcher.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/stage/ModelCreater.h"
#include "ui/ScrollRectEx.h"

namespace Ruinfield {

namespace {

// Passes over an unset reference and an object already in the wanted state, so callers need no
// checks.
void setActive(const engine::ObjectRef& go, bool on) {
    if (engine::GameObject* g = go.get(); g && g->activeSelf() != on) g->setActive(on);
}

}  // namespace

void UIArsenalItem::describe(engine::Fields<UIArsenalItem>& f) {
    f("_bgImg", &UIArsenalItem::_bgImg)("_icon", &UIArsenalItem::_icon)("_selfBtn", &UIArsenalItem::_selfBtn)(
        "_lockGo", &UIArsenalItem::_lockGo)("_selectBg", &UIArsenalItem::_selectBg)(
        "_unselectBg", &UIArsenalItem::_unselectBg)("_activeNode", &UIArsenalItem::_activeNode)(
        "_emptyNode", &UIArsenalItem::_emptyNode)("_checkIconGo", &UIArsenalItem::_checkIconGo);
}

void UIArsenalItem::awake() {
    if (_selfBtn) _selfBtn->onClick.add(engine::Action<>(*this, [this] { OnSelfBtnClick(); }));
    // Paired with the call in onDestroy; without that one the dispatcher would keep handlers of a
    // destroyed cell.
    listen(true);
}

void UIArsenalItem::onDestroy() {
    listen(false);
}

bool UIArsenalItem::LockShown() const {
    const engine::GameObject* g = _lockGo.get();
    return g && g->activeSelf();
}

void UIArsenalItem::InitData(int index) {
    // The same index binds nothing again, so a change in what the player has unlocked shows only
    // after Refresh.
    if (index == _currentConfigIndex) return;
    _currentConfigIndex = index;
    // The last row can run past the table: with 10 entries in rows of 4, indices 10 and 11 give
    // empty cells that cannot be clicked.
    const bool real = index >= 0 && index < tableSize();
    setActive(_activeNode, real);
    setActive(_emptyNode, !real);
    if (_selfBtn) _selfBtn->setInteractable(real);
    if (!real) {
        if (_bgImg && !_unselectBg.empty()) _bgImg->setSprite(_unselectBg);
        return;
    }
    // The lock is set before onBound because the weapon cell's onBound reads it back through
    // LockShown to set its mask.
    setLock(bindEntry(index));
    onBound();
}

void UIArsenalItem::Refresh() {
    if (_currentConfigIndex < 0 || _currentConfigIndex >= tableSize()) return;
    setLock(bindEntry(_currentConfigIndex));
    onBound();
}

void UIArsenalItem::setLock(bool locked) {
    setActive(_lockGo, locked);
}

void UIArsenalItem::setSelected(bool on) {
    if (on == _selected) return;
    _selected = on;
    if (_bgImg) {
        const std::string& bg = on ? _selectBg : _unselectBg;
        if (!bg.empty()) _bgImg->setSprite(bg);
    }
    setActive(_checkIconGo, on);
}

// The effect gets two callbacks: the first takes off the lock and runs onUnlockEvent, the second
// announces the end of the animation. Without an effect both parts run at once in the same order,
// so whoever waits for the end event still gets it.
void UIArsenalItem::PlayUnlockAnim() {
    auto* fx = ModelCreater::CreateModel<UISpineFx>(FxPrefabPath::uiFx_WeaponUnlock, &transform());
    if (!fx) {
        // Without the effect the unlock still completes.
        setLock(false);
        onUnlockEvent();
        onUnlockEnd();
        return;
    }
    fx->transform().setPosition(transform().position());
    fx->Init(engine::Action<>(*this,
                              [this] {
                                  setLock(false);
                                  onUnlockEvent();
                              }),
             engine::Action<>(this, &UIArsenalItem::onUnlockEnd), true);
}

void UIArsenalItem::onUnlockEnd() {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_WeaponWindow_UnlockAnimEnd));
}

// ---- Weapon cells

void UIWeaponItem::describe(engine::Fields<UIWeaponItem>& f) {
    f("_frameGo", &UIWeaponItem::_frameGo)("_maskGo", &UIWeaponItem::_maskGo);
}

void UIWeaponItem::listen(bool on) {
    EventDispatcher::Instance().SetListeners(
        on, this,
        {
            {EnumEventType::Event_WeaponWindow_SelectWeapon, &UIWeaponItem::OnSelectWeapon},
            {EnumEventType::Event_WeaponWindow_PlayUnlockWeaponAnim, &UIWeaponItem::OnPlayUnlockAnim},
            {EnumEventType::Event_Weapon_RandomChange, &UIWeaponItem::OnRandomChange},
        });
}

int UIWeaponItem::tableSize() const {
    return static_cast<int>(WeaponMgr::Instance().ConfigList().size());
}

bool UIWeaponItem::bindEntry(int index) {
    // There is no range check here; InitData and Refresh both check the index against tableSize
    // first.
    const WeaponConfig& row = WeaponMgr::Instance().ConfigList()[static_cast<std::size_t>(index)];
    _weaponId = row.id;
    // When no picture is found, the icon keeps the sprite it had.
    if (_icon)
        if (auto pic = AssetHelper::GetWeaponIcon(row.icon)) _icon->setSprite(pic);
    // The result says whether the entry is locked, hence the negation.
    return !PlayerMgr::Instance().IsWeaponUnlock(_weaponId);
}

void UIWeaponItem::onBound() {
    setActive(_maskGo, LockShown());
    refreshSelected();
}

void UIWeaponItem::refreshSelected() {
    setSelected(PlayerMgr::Instance().CurrentWeaponId() == _weaponId);
}

void UIWeaponItem::onUnlockEvent() {
    setActive(_maskGo, false);
    // An unlocked weapon is also selected, provided PlayerMgr already counts it as unlocked by the
    // time the effect gets here.
    OnSelfBtnClick();
}

void UIWeaponItem::OnSelfBtnClick() {
    PlayerMgr& player = PlayerMgr::Instance();
    // A click on a locked weapon does nothing.
    if (_weaponId >= 0 && player.IsWeaponUnlock(_weaponId)) player.SelectWeapon(_weaponId);
}

void UIWeaponItem::OnSelectWeapon(const BaseEventArgs&) {
    // The event's content is not used: each cell compares itself with the current weapon, so the
    // old one loses its mark as the new one gains it. The index check matters because a cell that
    // turned empty still holds the id of its last weapon.
    if (_currentConfigIndex >= 0 && _currentConfigIndex < tableSize()) refreshSelected();
}

void UIWeaponItem::OnPlayUnlockAnim(const BaseEventArgs& args) {
    // Arguments of another type give null and are ignored.
    const auto* e = dynamic_cast<const EventArgsOne<int>*>(&args);
    if (e && e->param1 == _weaponId && _currentConfigIndex >= 0 && _currentConfigIndex < tableSize())
        PlayUnlockAnim();
}

void UIWeaponItem::OnRandomChange(const BaseEventArgs& args) {
    // Every weapon cell hears this, so the frame shows on the matching one and goes off on the
    // others.
    if (const auto* e = dynamic_cast<const EventArgsOne<int>*>(&args))
        setActive(_frameGo, e->param1 == _weaponId);
}

// ---- Skill cells

void UISkillItem::describe(engine::Fields<UISkillItem>&) {}

void UISkillItem::listen(bool on) {
    EventDispatcher::Instance().SetListeners(
        on, this,
        {
            {EnumEventType::Event_WeaponWindow_SelectSkill, &UISkillItem::OnSelectSkill},
            {EnumEventType::Event_WeaponWindow_PlayUnlockSkillAnim, &UISkillItem::OnPlayUnlockAnim},
        });
}

int UISkillItem::tableSize() const {
    return static_cast<int>(SkillMgr::Instance().ConfigList().size());
}

bool UISkillItem::bindEntry(int index) {
    const SkillConfig& row = SkillMgr::Instance().ConfigList()[static_cast<std::size_t>(index)];
    _skillType = row.type;
    if (_icon)
        if (auto pic = AssetHelper::GetSkillIcon(row.icon)) _icon->setSprite(pic);
    return !PlayerMgr::Instance().IsSkillUnlock(_skillType);
}

// Unlike a weapon, a locked skill can be selected too: the click just raises the event. This cell
// hears it as well and marks itself in OnSelectSkill.
void UISkillItem::OnSelfBtnClick() {
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<SkillType>(EnumEventType::Event_WeaponWindow_SelectSkill, _skillType));
}

void UISkillItem::OnSelectSkill(const BaseEventArgs& args) {
    // A cell not yet bound to a skill has type None and must not match an event that carries None.
    if (const auto* e = dynamic_cast<const EventArgsOne<SkillType>*>(&args))
        setSelected(_skillType != SkillType::None && e->param1 == _skillType);
}

void UISkillItem::OnPlayUnlockAnim(const BaseEventArgs& args) {
    const auto* e = dynamic_cast<const EventArgsOne<SkillType>*>(&args);
    if (e && _skillType != SkillType::None && e->param1 == _skillType) PlayUnlockAnim();
}

// ---- Rows

void UIArsenalItemNode::describe(engine::Fields<UIArsenalItemNode>& f) {
    f("_childItemList", &UIArsenalItemNode::_childItemList);
}

void UIArsenalItemNode::awake() {
    _selfRect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    // Counted once here, so SetIndex relies on awake having run and on the list keeping its
    // length.
    _itemCount = static_cast<int>(_childItemList.size());
}

void UIArsenalItemNode::SetIndex(int value) {
    _index = value;
    if (UIFramework::ScrollRectEx* s = _scroller.get()) transform().setLocalPosition(s->GetPosition(_index));
    // Row 2 with 4 cells shows entries 8 to 11. An unset cell is passed over but still takes up
    // its index.
    for (int i = 0; i < _itemCount; ++i)
        if (UIArsenalItem* cell = _childItemList[static_cast<std::size_t>(i)].get())
            cell->InitData(i + value * _itemCount);
}

}  // namespace Ruinfield
