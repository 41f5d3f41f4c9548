#include "screens/ScreenComponents.h"

#include "screens/common/UIFxCtrl.h"
#include "screens/stage/UIFxTouchAimModel.h"
#include "screens/end/UIGameResultWindow.h"

namespace Ruinfield {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFxCtrl>();
    registry.add<UIFxTouchAimModel>();
    registry.add<UIGameResultWindow>();
}

}  // namespace Ruinfield
