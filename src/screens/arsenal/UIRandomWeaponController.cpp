/*
 * Runs the reel from start to hand-back. Init fills the icon list once, reloads the strip and
 * flings it; the scroller then draws its cells through the data source methods until it snaps,
 * which starts the hide timer. The timer's end hides the object and calls the stored callback. The
 * _running flag separates that ending from a hide or destroy in mid-run, after which the callback
 * is not called.
 */
#include "screens/arsenal/UIRandomWeaponController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/AudioCtrl.h"
#include "game/config/WeaponMgr.h"
#include "game/res/AssetHelper.h"
#include "game/res/GameAudio.h"

#include <string>

namespace Ruinfield {

void UIRandomWeaponItem::describe(engine::Fields<UIRandomWeaponItem>& f) {
    f("_icon", &UIRandomWeaponItem::_icon);
}

void UIRandomWeaponItem::SetData(std::shared_ptr<engine::ui::Sprite> picture) {
    if (_icon) _icon->setSprite(std::move(picture));
}

void UIRandomWeaponController::describe(engine::Fields<UIRandomWeaponController>& f) {
    f("_hideDelayTime", &UIRandomWeaponController::_hideDelayTime)("_cellWidth",
                                                                   &UIRandomWeaponController::_cellWidth)(
        "_scroller", &UIRandomWeaponController::_scroller)("_itemPrefab",
                                                           &UIRandomWeaponController::_itemPrefab);
}

void UIRandomWeaponController::awake() {
    if (UIFramework::LoopSnapScroller* s = _scroller.get()) {
        s->scrollerSnapped.add(
            engine::Action<UIFramework::LoopSnapScroller&, int, int, UIFramework::LoopScrollerCell*>(
                this, &UIRandomWeaponController::ScrollerSnapped));
        // The scroller asks this object for its cells from here on, so onDestroy has to detach it
        // again.
        s->SetDataSource(this);
    }
    // The template is only copied, never shown.
    if (_itemPrefab) _itemPrefab->gameObject().setActive(false);
}

void UIRandomWeaponController::onDisable() {
    AbandonRun();
}

void UIRandomWeaponController::onDestroy() {
    if (UIFramework::LoopSnapScroller* s = _scroller.get()) s->SetDataSource(nullptr);
    AbandonRun();
    // AbandonRun returns early when no run is on, so the timer is ended here as well.
    _hideTimer.ForceEnd();
}

void UIRandomWeaponController::AbandonRun() {
    // OnHideDelayEnd clears the flag before it hides the object, so the onDisable this causes
    // stops here and the hand-back still goes ahead.
    if (!_running) return;
    _running = false;
    _hideTimer.ForceEnd();
    TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::randomWeaponLoop);
}

void UIRandomWeaponController::Init(int weaponId, engine::Action<> callback) {
    // The icons are fetched on the first run and kept in table order, so a list position is also a
    // data index of the strip.
    if (_itemIconList.empty()) {
        for (const WeaponConfig& row : WeaponMgr::Instance().ConfigList())
            _itemIconList.push_back(AssetHelper::GetWeaponIcon(row.icon));
    }
    // Back to the strip's start before each run, because the fling measures its distance from
    // there.
    if (UIFramework::LoopSnapScroller* s = _scroller.get()) s->ReloadData(0);
    _callback = std::move(callback);
    _running = true;
    PlayRandomAnim(weaponId);
}

void UIRandomWeaponController::PlayRandomAnim(int weaponId) {
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::randomWeaponLoop, true, 1.0f);
    // For a cell that starts at 864 the velocity is -1728, and half of that covers the 864.
    const int dataIndex = WeaponMgr::Instance().GetWeaponIndex(weaponId);
    // The strip's slow-down carries it half its initial speed, so twice the distance to the
    // cell's start brings it to rest there.
    if (UIFramework::LoopSnapScroller* s = _scroller.get())
        s->SetLinearVelocity(-2.0f * s->GetScrollPositionForDataIndex(dataIndex));
}

int UIRandomWeaponController::GetNumberOfCells(UIFramework::LoopSnapScroller&) {
    return static_cast<int>(_itemIconList.size());
}

float UIRandomWeaponController::GetCellViewSize(UIFramework::LoopSnapScroller&, int) {
    return _cellWidth;
}

UIFramework::LoopScrollerCell* UIRandomWeaponController::GetCellView(UIFramework::LoopSnapScroller& scroller,
                                                                     int dataIndex, int) {
    if (!_itemPrefab) return nullptr;
    auto* item = dynamic_cast<UIRandomWeaponItem*>(scroller.GetCellView(*_itemPrefab));
    if (!item) return nullptr;
    item->gameObject().setName("cell" + std::to_string(dataIndex));
    if (item->_icon && dataIndex >= 0 && dataIndex < static_cast<int>(_itemIconList.size()))
        item->_icon->setSprite(_itemIconList[static_cast<std::size_t>(dataIndex)]);
    return item;
}

void UIRandomWeaponController::ScrollerSnapped(UIFramework::LoopSnapScroller&, int, int,
                                               UIFramework::LoopScrollerCell*) {
    // Ending the earlier timer keeps it to one hand-back, should the strip snap again during the
    // delay.
    _hideTimer.ForceEnd();
    _hideTimer = ViredoVodededod::Extension::StartTimer(
        this, _hideDelayTime, 1, {}, engine::Action<>(this, &UIRandomWeaponController::OnHideDelayEnd), true);
    auto& audio = TarnFramework::AudioCtrl::Instance();
    audio.StopMultipleSound(GameAudio::randomWeaponLoop);
    audio.PlayMultipleSound(GameAudio::randomWeponEnd, false, 1.0f);
}

void UIRandomWeaponController::OnHideDelayEnd() {
    _running = false;
    gameObject().setActive(false);
    if (_callback) {
        // Called through a copy, since the callback may start another run, and Init would then
        // replace _callback during the call.
        engine::Action<> callback = _callback;
        callback();
    }
}

}  // namespace Ruinfield
