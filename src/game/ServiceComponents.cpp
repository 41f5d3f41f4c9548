#include "game/ServiceComponents.h"

#include "game/notify/NotificationInfoCtrl.h"

namespace Ruinfield {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.add<NotificationInfoCtrl>();
}

}  // namespace Ruinfield
