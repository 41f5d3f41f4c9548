/*
 * Keeps channels and posts in one process-wide object; registering an id again replaces that
 * channel in place, so ids stay unique and keep their order.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

LocalNotifications& LocalNotifications::instance() {
    static LocalNotifications n;
    return n;
}

void LocalNotifications::registerChannel(NotificationChannel channel) {
    auto it =
        std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
}

void LocalNotifications::reset() {
    channels_.clear();
    posts_.clear();
}
