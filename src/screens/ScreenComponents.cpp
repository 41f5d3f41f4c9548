#include "screens/ScreenComponents.h"

#include "screens/common/UIFxCtrl.h"

namespace Ruinfield {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFxCtrl>();
}

}  // namespace Ruinfield
