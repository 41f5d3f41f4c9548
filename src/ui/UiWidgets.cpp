#include "ui/UiWidgets.h"

#include "ui/ClickObject.h"
#include "ui/CollectionEffectSystem.h"
#include "ui/CustomScrollRect.h"
#include "ui/CustomSlider.h"
#include "ui/EndDragListener.h"
#include "ui/EventTriggerListener.h"
#include "ui/GuideController.h"
#include "ui/IrregulaButton.h"
#include "ui/PageView.h"
#include "ui/ScrollRectEx.h"
#include "ui/ToggleEx.h"
#include "ui/UIFxModel.h"
#include "ui/VirtualJoystick.h"
#include "ui/VirtualRocker.h"
#include "ui/VuxiSpriteAnimation.h"

namespace ruinfield::ui {

void registerWidgetComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFramework::ScrollRectItem>();
    registry.add<UIFramework::ScrollRectEx>();
    registry.add<TarnFramework::CollectionEffectSystem>();
    registry.add<UIFramework::CustomScrollItem>();
    registry.add<UIFramework::CustomScrollRect>();
    registry.add<UIFramework::PageView>();
    registry.add<EndDragListener>();
    registry.add<VirtualJoystick>();
    registry.add<EventTriggerListener>();
    registry.add<UIFramework::ToggleEx>();
    registry.add<CustomSlider>();
    registry.add<IrregulaButton>();
    registry.add<ClickObject>();
    registry.add<TarnFramework::UIFxEffectModel>();
    registry.add<TarnFramework::UIMoneyFxModel>();
    registry.add<TarnFramework::VuxiSpriteAnimation>();
    registry.add<ViredoVodededod::VirtualRocker>();
    registry.add<UIFramework::GuideController>();
    registry.add<UIFramework::MakeGuide>();
}

}  // namespace ruinfield::ui
