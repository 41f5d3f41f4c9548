/*
 * Adds the platform wrapper and the notification sender to the registry it is given.
 */
#include "platform/Components.h"

#include "platform/AndroidNotificationSender.h"
#include "platform/AndroidPlatformWrapper.h"

void registerPlatformComponents(engine::ComponentRegistry& registry) {
    registry.add<AndroidPlatformWrapper>();
    registry.add<NotificationSender>();
}
