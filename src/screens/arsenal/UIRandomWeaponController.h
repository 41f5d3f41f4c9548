// The weapon reel: a strip of every weapon's icon, flung so that it coasts to the chosen weapon,
// with a loop sound while it runs and an end sound at the stop; a second later it hides itself
// and hands control back. It only shows: the weapon granted is the one chosen before it runs.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "foundation/UpdateManager.h"
#include "ui/LoopSnapScroller.h"

#include <memory>
#include <vector>

namespace Ruinfield {

class UIRandomWeaponItem : public UIFramework::LoopScrollerCell {
    RF_COMPONENT(UIRandomWeaponItem, UIFramework::LoopScrollerCell)
public:
    static void describe(engine::Fields<UIRandomWeaponItem>& f);

    void SetData(std::shared_ptr<engine::ui::Sprite> picture);
    engine::ui::Image* Icon() const { return _icon.get(); }

private:
    friend class UIRandomWeaponController;
    engine::Ref<engine::ui::Image> _icon;
};

// Marks a reel cell's content; it does nothing of its own.
class UIRandomWeaponItemData : public engine::Component {
    RF_COMPONENT(UIRandomWeaponItemData, engine::Component)
};

class UIRandomWeaponController : public engine::Component, public UIFramework::ILoopScrollerSource {
    RF_COMPONENT(UIRandomWeaponController, engine::Component)
public:
    static void describe(engine::Fields<UIRandomWeaponController>& f);

    // Starts a run that ends on `weaponId` and calls `callback` a moment after the stop.
    void Init(int weaponId, engine::Action<> callback);
    void PlayRandomAnim(int weaponId);
    void ScrollerSnapped(UIFramework::LoopSnapScroller& scroller, int cellIndex, int dataIndex,
                         UIFramework::LoopScrollerCell* cellView);

    int GetNumberOfCells(UIFramework::LoopSnapScroller& scroller) override;
    float GetCellViewSize(UIFramework::LoopSnapScroller& scroller, int dataIndex) override;
    UIFramework::LoopScrollerCell* GetCellView(UIFramework::LoopSnapScroller& scroller, int dataIndex,
                                               int cellIndex) override;

    UIFramework::LoopSnapScroller* Scroller() const { return _scroller.get(); }
    std::size_t IconCount() const { return _itemIconList.size(); }

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OnHideDelayEnd();
    // Ends a run that is cut short: no hand-back, and its loop sound stops.
    void AbandonRun();

    float _hideDelayTime = 1;
    float _cellWidth = 288;
    engine::Ref<UIFramework::LoopSnapScroller> _scroller;
    engine::Ref<UIRandomWeaponItem> _itemPrefab;
    std::vector<std::shared_ptr<engine::ui::Sprite>> _itemIconList;
    engine::Action<> _callback;
    ViredoVodededod::TimerEvent _hideTimer;
    bool _running = false;
};

}  // namespace Ruinfield
