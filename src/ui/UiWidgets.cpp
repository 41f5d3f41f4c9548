#include "ui/UiWidgets.h"

#include "ui/CollectionEffectSystem.h"
#include "ui/ScrollRectEx.h"

namespace ruinfield::ui {

void registerWidgetComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFramework::ScrollRectItem>();
    registry.add<UIFramework::ScrollRectEx>();
    registry.add<TarnFramework::CollectionEffectSystem>();
}

}  // namespace ruinfield::ui
