/*
 * Adds the game's service components to the registry it is given, one add call per type; a new
 * component type here needs its header and its own line.
 */
#include "game/ServiceComponents.h"

#include "game/Test.h"
#include "game/ads/VideoLoadItem.h"
#include "game/countdown/CountDownCtrl.h"
#include "game/countdown/MyCountDownText.h"
#include "game/guide/GameGuideCtrl.h"
#include "game/notify/NotificationInfoCtrl.h"

namespace Ruinfield {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.add<VideoLoadItem>();
    registry.add<CountDownCtrl>();
    registry.add<MyCountDownText>();
    registry.add<GameGuideCtrl>();
    registry.add<NotificationInfoCtrl>();
    registry.add<Test>();
}

}  // namespace Ruinfield
