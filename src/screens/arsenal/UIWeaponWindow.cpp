/*
 * Runs the arsenal screen: two tabs, each with a grid, that share one preview rig, plus the offers
 * to unlock a skill or a weapon. Button handlers ask the player record or the advertisements to
 * act, and events then refresh texts, buttons and red dots. An unlock goes in stages: the mask
 * goes up, a celebration opens, its closing starts the cell's effect, and the effect's end lowers
 * the mask. For a weapon the reel runs first, and _newUnlockWeaponId marks the unlock as under
 * way. The window object can outlive a close, so some handlers check IsActive.
 */
#include "screens/arsenal/UIWeaponWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Long2.h"
#include "game/ads/IAAMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/WeaponPreviewCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/arsenal/UIArsenalItem.h"
#include "screens/arsenal/UIRandomWeaponController.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIController.h"

#include <fmt/format.h>

#include <utility>

namespace Ruinfield {

using Foundation::Long2;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

namespace {

void setActive(const engine::ObjectRef& go, bool on) {
    if (engine::GameObject* g = go.get(); g && g->activeSelf() != on) g->setActive(on);
}

void setActive(engine::Component* c, bool on) {
    if (c && c->gameObject().activeSelf() != on) c->gameObject().setActive(on);
}

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

std::string moneyText(const Long2& v) {
    return UnitConvertMgr::Instance().GetIntValue(v, 0);
}

// Opens an unlock celebration over the arsenal; false when it cannot open (its layout is
// missing), so that the unlock goes on at once without it.
bool openCelebration(const std::string& path, const std::string* icon) {
    UIController* ui = UIController::Instance();
    if (!ui || !icon || !hasLayout(path)) return false;
    return ui->OpenWindow<UIFramework::UIWindow>(path, std::any(*icon)) != nullptr;
}

// An unlock plays on its own tab's grid, which a late answer may find hidden: the tab is
// turned to as a tap on it would.
void turnTo(const engine::Ref<engine::ui::Toggle>& tab) {
    // Setting the toggle with notice runs the tab's change handler, which shows the grid. A tab
    // already on is not touched, so its grid keeps its scroll position.
    if (engine::ui::Toggle* t = tab.get(); t && !t->isOn()) t->setIsOn(true);
}

int rowsFor(std::size_t count, int perRow) {
    // Rounds up so that a partly filled last row counts: 10 entries at 4 per row give 13 / 4 = 3
    // rows, and 0 entries give 0. A row size of zero or less gives no rows instead of a division
    // by zero.
    return perRow > 0 ? static_cast<int>((count + std::size_t(perRow) - 1) / std::size_t(perRow)) : 0;
}

}  // namespace

void UIWeaponWindow::describe(engine::Fields<UIWeaponWindow>& f) {
    f("_showImg", &UIWeaponWindow::_showImg)("_tvGo", &UIWeaponWindow::_tvGo)(
        "_spineNode", &UIWeaponWindow::_spineNode)("_moneyText", &UIWeaponWindow::_moneyText)(
        "_backBtn", &UIWeaponWindow::_backBtn)("_skillTab", &UIWeaponWindow::_skillTab)(
        "_weaponTab", &UIWeaponWindow::_weaponTab)("_skillTab_redDot", &UIWeaponWindow::_skillTab_redDot)(
        "_weaponTab_redDot", &UIWeaponWindow::_weaponTab_redDot)("_maskGo", &UIWeaponWindow::_maskGo)(
        "_skillNode", &UIWeaponWindow::_skillNode)("_weaponNode", &UIWeaponWindow::_weaponNode)(
        "_skillScrollRect", &UIWeaponWindow::_skillScrollRect)(
        "_weaponScrollRect", &UIWeaponWindow::_weaponScrollRect)("_skillAdBtn", &UIWeaponWindow::_skillAdBtn)(
        "_buySkillBtn", &UIWeaponWindow::_buySkillBtn)("_skillWatchAdText",
                                                       &UIWeaponWindow::_skillWatchAdText)(
        "_skillCostText", &UIWeaponWindow::_skillCostText)("_buySkillGrayBtn",
                                                           &UIWeaponWindow::_buySkillGrayBtn)(
        "_buySkillBtnNode", &UIWeaponWindow::_buySkillBtnNode)("_weaponAdBtn", &UIWeaponWindow::_weaponAdBtn)(
        "_weaponController", &UIWeaponWindow::_weaponController)("_rowItemCount",
                                                                 &UIWeaponWindow::_rowItemCount);
}

void UIWeaponWindow::listen(bool on) {
    // One table serves both adding and removing, so whatever awake registers, onDestroy takes off
    // again.
    EventDispatcher::Instance().SetListeners(
        on, this,
        {
            {EnumEventType::Event_WeaponWindow_SelectSkill, &UIWeaponWindow::OnSelectSkill},
            {EnumEventType::Event_WeaponWindow_SelectWeapon, &UIWeaponWindow::OnSelectWeapon},
            {EnumEventType::Event_Skill_WatchAdTimes, &UIWeaponWindow::OnSkillWatchAdTimes},
            {EnumEventType::Event_Skill_Unlock, &UIWeaponWindow::OnSkillUnlock},
            {EnumEventType::Event_Weapon_Unlock, &UIWeaponWindow::OnWeaponUnlock},
            {EnumEventType::Event_UnlockSkillWindow_Close, &UIWeaponWindow::OnUnlockSkillWindowClose},
            {EnumEventType::Event_UnlockWeaponWindow_Close, &UIWeaponWindow::OnUnlockWeaponWindowClose},
            {EnumEventType::Event_WeaponWindow_UnlockAnimEnd, &UIWeaponWindow::OnUnlockAnimEnd},
            {EnumEventType::Event_Player_Money, &UIWeaponWindow::OnMoneyChange},
        });
}

void UIWeaponWindow::awake() {
    if (_skillTab)
        _skillTab->onValueChanged.add(engine::Action<bool>(this, &UIWeaponWindow::OnSkillTabChange));
    if (_weaponTab)
        _weaponTab->onValueChanged.add(engine::Action<bool>(this, &UIWeaponWindow::OnWeaponTabChange));
    const std::pair<UIFramework::MyButton*, void (UIWeaponWindow::*)()> buttons[] = {
        {_backBtn.get(), &UIWeaponWindow::OnBackBtnClick},
        {_skillAdBtn.get(), &UIWeaponWindow::OnSkillAdBtnClick},
        {_buySkillBtn.get(), &UIWeaponWindow::OnBuySkillBtnClick},
        {_weaponAdBtn.get(), &UIWeaponWindow::OnWeaponAdBtnClick},
    };
    for (const auto& [button, handler] : buttons)
        if (button) button->onClick.add(engine::Action<>(this, handler));
    // Kept in a member so that onDestroy removes the very action that was added.
    onClose_ = engine::Action<>(this, &UIWeaponWindow::OnPanelClose);
    OnClose.add(onClose_);
    listen(true);
}

void UIWeaponWindow::onDestroy() {
    OnClose.remove(onClose_);
    listen(false);
    // A weapon already paid for by an advertisement, but whose reel has not stopped, is granted
    // before the window goes.
    player().Payouts().settle(this);
}

void UIWeaponWindow::InitWindow(const std::any&) {
    _isCloseWin = false;
    setActive(_maskGo, false);
    // The toggles are set without notice, so their handlers stay quiet and the two Init calls
    // below run once each, in a known order.
    if (_skillTab) _skillTab->setIsOnWithoutNotify(true);
    if (_weaponTab) _weaponTab->setIsOnWithoutNotify(false);
    InitSkillNode(true);
    InitWeaponNode(false);
    RefreshMoney();
    // Sent as an event rather than set directly, so this window's OnSelectSkill and the other
    // listeners follow the same selection. With an empty table there is no first row to select.
    if (!SkillMgr::Instance().ConfigList().empty())
        EventDispatcher::Instance().TriggerEvent(EventArgsOne<SkillType>(
            EnumEventType::Event_WeaponWindow_SelectSkill, SkillMgr::Instance().GetFirstConfig().type));
    // An unlock whose reel had not stopped when the window last closed (an answer that came
    // late, or a close during the spin) ends with the opening: its weapon is granted without it.
    if (std::exchange(_newUnlockWeaponId, -1) >= 0) player().Payouts().pay(_unlockPayout);
    // Late answers unlock while the window is closed; its cells show the record as it is now.
    for (UIArsenalItem* cell : gameObject().getComponentsInChildren<UIArsenalItem>(true)) cell->Refresh();
    setActive(_weaponController.get(), false);
    // Comes after the late payout above, since that may have granted the last locked weapon.
    RefreshWeaponAdBtn();
}

void UIWeaponWindow::OnSkillTabChange(bool on) {
    InitSkillNode(on);
}

void UIWeaponWindow::OnWeaponTabChange(bool on) {
    InitWeaponNode(on);
}

void UIWeaponWindow::InitSkillNode(bool show) {
    setActive(_skillNode, show);
    setActive(_spineNode.get(), show);
    setActive(_tvGo, show);
    // The weapon picture takes the opposite state, so this call decides it for both tabs;
    // InitWeaponNode only gives it a texture.
    setActive(_showImg.get(), !show);
    // The grid is laid out on its first showing only. viewCount is cut down when the table fills
    // fewer rows: 2 rows with a viewCount of 5 make it 2.
    if (show && !_initSkillScrollRect) {
        _initSkillScrollRect = true;
        if (UIFramework::ScrollRectEx* grid = _skillScrollRect.get()) {
            const int rows = rowsFor(SkillMgr::Instance().ConfigList().size(), _rowItemCount);
            if (rows < grid->viewCount) grid->viewCount = rows;
            grid->UpdateContne(rows);
        }
    }
    // On the first opening no skill is selected yet and this does nothing; the selection event in
    // InitWindow then brings the preview.
    if (show) ShowSkillPreview();
}

void UIWeaponWindow::InitWeaponNode(bool show) {
    setActive(_weaponNode, show);
    if (UIFramework::ScrollRectEx* grid = _weaponScrollRect.get()) {
        // Unlike the skill grid, this one is laid out on the first call even while hidden. Later
        // calls, for turning to the tab or leaving it, go back to the first row.
        if (!_initWeaponScrollRect) {
            _initWeaponScrollRect = true;
            const int rows = rowsFor(WeaponMgr::Instance().ConfigList().size(), _rowItemCount);
            if (rows < grid->viewCount) grid->viewCount = rows;
            grid->UpdateContne(rows);
        } else {
            grid->SetToIndex(0, 0);
        }
    }
    // The rig is shared with the skill preview, so a hidden weapon tab must not put its weapon
    // there.
    if (!show) return;
    if (WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance()) {
        rig->ShowWeaponPreview(player().CurrentWeaponId());
        if (_showImg)
            if (auto texture = rig->PreviewTexture()) _showImg->setTexture(texture);
    }
}

void UIWeaponWindow::ShowSkillPreview() {
    if (_currentSelectSkillType == SkillType::None) return;
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(_currentSelectSkillType);
    WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance();
    if (!row || !rig) return;
    rig->ShowSkillPreview(_currentSelectSkillType,
                          std::string(FxPrefabPath::fx_skillSpinePath) + row->spineName, _spineNode.get());
}

void UIWeaponWindow::SetCurrentSelectSkill(SkillType type) {
    _currentSelectSkillType = type;
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
    const bool unlocked = player().IsSkillUnlock(type);
    // A skill that is already unlocked, marked needPurchase or missing from the table gets no
    // offer.
    const bool offer = !unlocked && row && !row->needPurchase;
    setActive(_skillAdBtn.get(), offer);
    setActive(_buySkillBtnNode, offer);
    if (offer) {
        if (_skillWatchAdText)
            _skillWatchAdText->setText(
                fmt::format("{}/{}", player().GetSkillWatchAdTimes(type), row->watchAdTimes));
        const Long2 price{std::string_view(row->unlockCost)};
        const bool affordable = player().Money() >= price;
        // The two buttons are opposites: at a price of 500, having 500 shows the live one and
        // having 499 the gray one.
        setActive(_buySkillBtn.get(), affordable);
        setActive(_buySkillGrayBtn, !affordable);
        if (_skillCostText) _skillCostText->setText(moneyText(price));
    }
    ShowSkillPreview();
}

void UIWeaponWindow::OnSkillAdBtnClick() {
    IAAMgr& ads = IAAMgr::Instance();
    if (!ads.IsRewardLoaded()) return;
    // The views count toward the skill selected when the advertisement was asked for, also when
    // the window has closed before the answer: the view was watched.
    const SkillType asked = _currentSelectSkillType;
    // The answer's handler holds the skill type alone and no pointer to the window, so it still
    // works after the window is destroyed.
    ads.ShowRewardedVideo(
        "skillAd", IAAMgr::AdCallback([asked](bool ok) {
            if (!ok) return;
            if (!player().GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show", Properties{{"ad_pos", "skill"}});
            // The skill may have been unlocked between the request and the answer, in which case
            // the view is not counted.
            if (!player().IsSkillUnlock(asked)) player().OnWatchSkillAd(asked);
        }));
}

void UIWeaponWindow::OnBuySkillBtnClick() {
    player().OnBuySkill(_currentSelectSkillType);
}

void UIWeaponWindow::OnWeaponAdBtnClick() {
    IAAMgr& ads = IAAMgr::Instance();
    // A weapon unlock still under way blocks a second request; its id is cleared when the unlock
    // effect ends or at the next opening.
    if (player().IsAllWeaponUnlock() || _newUnlockWeaponId >= 0 || !ads.IsRewardLoaded()) return;
    ads.ShowRewardedVideo(
        "weaponAd", IAAMgr::AdCallback([self = engine::Ref<UIWeaponWindow>(this)](bool ok) {
            // The window is looked up when the answer comes, as it may have been destroyed by
            // then.
            UIWeaponWindow* window = self.get();
            // Nothing spins when no weapon is left, or while a reel runs.
            if (!ok || (window && window->_newUnlockWeaponId >= 0)) return;
            const int id = player().GetRandomLockWeapon();
            if (id < 0) return;
            if (!player().GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show", Properties{{"ad_pos", "weapon"}});
            // The window closed before the answer (it may be parked, or gone): the weapon watched
            // for is granted at once, with no reel turning out of sight.
            if (!window || !window->IsActive) {
                player().UnlockWeapon(id);
                return;
            }
            window->OnWeaponAdWatched(id);
        }));
}

void UIWeaponWindow::OnWeaponAdWatched(int id) {
    // Set before the reel starts, as OnReelStopped and the celebration's close handler return at
    // once while it is negative.
    _newUnlockWeaponId = id;
    // The advertisement has paid for it: a save or the window's end grants it if the reel has
    // not stopped by then.
    _unlockPayout = player().Payouts().add(this, [id] { PlayerMgr::Instance().UnlockWeapon(id); });
    setActive(_maskGo, true);
    turnTo(_weaponTab);
    // InitWindow hid the reel, so it is shown before its run starts. Without a reel the next stage
    // follows at once.
    if (UIRandomWeaponController* reel = _weaponController.get()) {
        reel->gameObject().setActive(true);
        reel->Init(id, engine::Action<>(this, &UIWeaponWindow::OnReelStopped));
    } else {
        OnReelStopped();
    }
}

void UIWeaponWindow::OnReelStopped() {
    const int id = _newUnlockWeaponId;
    if (id < 0) return;
    // Paid as soon as the reel stops and before the celebration, so closing the window during the
    // celebration does not lose the weapon. The id stays set for the close handler.
    player().Payouts().pay(_unlockPayout);
    const WeaponConfig* row = WeaponMgr::Instance().GetWeaponConfig(id);
    // With no celebration its close event will not come, so the handler is called directly;
    // otherwise the mask would stay up and no cell effect would play.
    if (!openCelebration(UIPrefabPath::UI_UnlockWeaponWindow, row ? &row->icon : nullptr))
        OnUnlockWeaponWindowClose(BaseEventArgs(EnumEventType::Event_UnlockWeaponWindow_Close));
}

void UIWeaponWindow::RefreshWeaponAdBtn() {
    setActive(_weaponAdBtn.get(), !player().IsAllWeaponUnlock());
}

void UIWeaponWindow::RefreshMoney() {
    if (_moneyText) _moneyText->setText(moneyText(player().Money()));
}

void UIWeaponWindow::OnSelectSkill(const BaseEventArgs& args) {
    if (const auto* e = dynamic_cast<const EventArgsOne<SkillType>*>(&args)) SetCurrentSelectSkill(e->param1);
}

void UIWeaponWindow::OnSelectWeapon(const BaseEventArgs&) {
    RefreshWeaponAdBtn();
    // The weapon shown comes from the player record, not from the event. While the skill tab is
    // on, the rig is left to the skill preview.
    if (_weaponTab && _weaponTab->isOn())
        if (WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance())
            rig->ShowWeaponPreview(player().CurrentWeaponId());
}

void UIWeaponWindow::OnSkillWatchAdTimes(const BaseEventArgs&) {
    const SkillType type = _currentSelectSkillType;
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
    if (row && !player().IsSkillUnlock(type) && _skillWatchAdText)
        _skillWatchAdText->setText(
            fmt::format("{}/{}", player().GetSkillWatchAdTimes(type), row->watchAdTimes));
}

void UIWeaponWindow::OnSkillUnlock(const BaseEventArgs& args) {
    const auto* e = dynamic_cast<const EventArgsOne<SkillType>*>(&args);
    if (!e) return;
    // Checked before the early return, so that a parked window's red dot is brought up to date
    // too.
    if (_skillTab_redDot) _skillTab_redDot->Check();
    // A parked window hears the event too; only the open one celebrates.
    if (!IsActive || _isCloseWin) return;
    // Views count toward the skill asked for; when the player chose another one before the
    // answer, the unlocked skill becomes the selected one, so its cell plays the unlock.
    if (e->param1 != _currentSelectSkillType)
        EventDispatcher::Instance().TriggerEvent(
            EventArgsOne<SkillType>(EnumEventType::Event_WeaponWindow_SelectSkill, e->param1));
    turnTo(_skillTab);
    setActive(_maskGo, true);
    // The offer on screen may have been decided while this skill was still locked, so its buttons
    // are taken down here.
    setActive(_buySkillBtnNode, false);
    setActive(_skillAdBtn.get(), false);
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(e->param1);
    if (!openCelebration(UIPrefabPath::UI_UnlockSkillWindow, row ? &row->icon : nullptr))
        OnUnlockSkillWindowClose(BaseEventArgs(EnumEventType::Event_UnlockSkillWindow_Close));
}

void UIWeaponWindow::OnWeaponUnlock(const BaseEventArgs&) {
    if (_weaponTab_redDot) _weaponTab_redDot->Check();
    RefreshWeaponAdBtn();
}

void UIWeaponWindow::OnUnlockSkillWindowClose(const BaseEventArgs&) {
    if (!IsActive) return;
    // OnSkillUnlock has already made the unlocked skill the selected one, so the selected type
    // names the right cell.
    EventDispatcher::Instance().TriggerEvent(EventArgsOne<SkillType>(
        EnumEventType::Event_WeaponWindow_PlayUnlockSkillAnim, _currentSelectSkillType));
}

void UIWeaponWindow::OnUnlockWeaponWindowClose(const BaseEventArgs&) {
    if (_newUnlockWeaponId < 0) return;
    // The weapon's row is its table position divided by the cells per row: position 7 at 3 per row
    // is row 2. The max keeps a row size of zero from dividing by zero. The scroll is requested
    // before the effect is announced.
    if (UIFramework::ScrollRectEx* grid = _weaponScrollRect.get())
        grid->SetIndexAnim(
            WeaponMgr::Instance().GetWeaponIndex(_newUnlockWeaponId) / std::max(1, _rowItemCount),
            engine::Action<>{});
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<int>(EnumEventType::Event_WeaponWindow_PlayUnlockWeaponAnim, _newUnlockWeaponId));
}

void UIWeaponWindow::OnUnlockAnimEnd(const BaseEventArgs&) {
    // Lowers the mask for a skill or a weapon alike; clearing the id lets the next weapon
    // advertisement be asked for.
    setActive(_maskGo, false);
    _newUnlockWeaponId = -1;
}

void UIWeaponWindow::OnMoneyChange(const BaseEventArgs&) {
    RefreshMoney();
}

void UIWeaponWindow::OnBackBtnClick() {
    if (_isCloseWin) return;
    // Set before closing, so that a second tap, or the back key polled in update, does not close
    // the window twice.
    _isCloseWin = true;
    if (UIController* ui = UIController::Instance()) ui->CloseWindowByType<UIWeaponWindow>();
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, true, false));
}

void UIWeaponWindow::OnPanelClose() {
    // Hooked to OnClose and not to the back button, so the preview is also put away when the close
    // comes from elsewhere.
    if (WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance()) rig->HidePreview();
}

void UIWeaponWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnBackBtnClick();
}

}  // namespace Ruinfield
