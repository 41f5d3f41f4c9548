#include "ui/UiWidgets.h"

#include "ui/CollectionEffectSystem.h"
#include "ui/CustomScrollRect.h"
#include "ui/EndDragListener.h"
#include "ui/PageView.h"
#include "ui/ScrollRectEx.h"
#include "ui/VirtualJoystick.h"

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
}

}  // namespace ruinfield::ui
