/*
 * Tells a component registry about the interface's widget, effect and input types, so that layouts
 * can name them. It is one flat run of add calls with no state of its own. Each call is a template
 * over the component type, which is why the headers of the types are included above.
 */
#include "ui/UiWidgets.h"

#include "ui/AutoStickToTop.h"
#include "ui/CameraAdapter.h"
#include "ui/ClickObject.h"
#include "ui/CollectionEffectSystem.h"
#include "ui/CustomScrollRect.h"
#include "ui/CustomSlider.h"
#include "ui/EndDragListener.h"
#include "ui/EventTriggerListener.h"
#include "ui/GradientRampBg.h"
#include "ui/GuideController.h"
#include "ui/IrregulaButton.h"
#include "ui/LoopSnapScroller.h"
#include "ui/PageView.h"
#include "ui/Rect2DColliderResizer.h"
#include "ui/RoundedCornerRect.h"
#include "ui/ScreenAdapters.h"
#include "ui/ScrollRectEx.h"
#include "ui/ScrollRectExBase.h"
#include "ui/SelfRotate.h"
#include "ui/SpriteAsset.h"
#include "ui/ToggleEx.h"
#include "ui/UIFxModel.h"
#include "ui/VirtualJoystick.h"
#include "ui/VirtualRocker.h"
#include "ui/VuxiSpriteAnimation.h"
#include "ui/VuxiToggleObjects.h"

namespace ruinfield::ui {

void registerWidgetComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFramework::ScrollRectItem>();
    registry.add<UIFramework::ScrollRectEx>();
    registry.add<UIFramework::LoopSnapScroller>();
    registry.add<UIFramework::LoopScrollerCell>();
    registry.add<TarnFramework::CollectionEffectSystem>();
    registry.add<UIFramework::CustomScrollItem>();
    registry.add<UIFramework::CustomScrollRect>();
    registry.add<UIFramework::PageView>();
    registry.add<EndDragListener>();
    // VirtualJoystick and VuxiToggleObjects are declared at global scope and are found by looking
    // outwards from ruinfield::ui. A type of the same name declared inside this namespace would be
    // picked up in their place.
    registry.add<VirtualJoystick>();
    registry.add<EventTriggerListener>();
    registry.add<UIFramework::ToggleEx>();
    registry.add<CustomSlider>();
    registry.add<IrregulaButton>();
    registry.add<ClickObject>();
    registry.add<TarnFramework::UIFxEffectModel>();
    registry.add<TarnFramework::UIMoneyFxModel>();
    registry.add<TarnFramework::VuxiSpriteAnimation>();
    // VirtualRockerCtrl::Init looks for this component on the pooled stick layout, and without it
    // the controller has no stick to drive.
    registry.add<ViredoVodededod::VirtualRocker>();
    registry.add<UIFramework::GuideController>();
    registry.add<UIFramework::MakeGuide>();
    registry.add<CameraAdapter>();
    registry.add<ViewAdapter>();
    registry.add<UIFramework::BackgroundAdapter>();
    registry.add<AutoSize>();
    registry.add<UIFramework::AutoStickToTop>();
    registry.add<VuxiToggleObjects>();
    registry.add<Rect2DColliderResizer>();
    registry.add<RoundedCornerRect>();
    registry.add<GradientRampBg>();
    registry.add<SpriteAsset>();
    registry.add<SelfRotate>();
    registry.add<UIAutoRotation>();
    registry.add<ScrollRectExBase>();
    registry.add<HorizontanScrollRectEx>();
    registry.add<VerticalScrollRectEx>();
}

}  // namespace ruinfield::ui
