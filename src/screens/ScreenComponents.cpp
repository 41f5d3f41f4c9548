#include "screens/ScreenComponents.h"

#include "screens/common/UIFxCtrl.h"
#include "screens/end/UIGameResultWindow.h"
#include "screens/end/UIUseBoomWindow.h"
#include "screens/stage/UIFxTouchAimModel.h"

namespace Ruinfield {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFxCtrl>();
    registry.add<UIFxTouchAimModel>();
    registry.add<UIGameResultWindow>();
    registry.add<UIUseBoomWindow>();
}

}  // namespace Ruinfield
