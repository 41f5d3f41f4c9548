// Posts the game's local notifications, keeps them, and posts them afresh whenever the
// application comes back to the foreground. Times are the device's local clock.
#pragma once

#include "engine/scene/ComponentType.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;  // whole days after today
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

class AndroidNotificationSender {
public:
    // Keeps the notification and posts it; false (nothing kept) for clock fields out of range.
    static bool SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                 int minute, int second, const std::string& smallIconId,
                                 const std::string& largeIconId, bool isEveryDay);
    static void SendNotification(const NotificationInfo& notificationInfo, bool isEveryDay);
    static void Init();
    static void ResetNotificationChannel();
    static void ReSendNotification();

    static const std::vector<NotificationInfo>& kept() { return _notificationInfos; }
    // Back to the state before the first send (tests).
    static void Reset();

private:
    static bool _isInitialized;
    static std::vector<NotificationInfo> _notificationInfos;
    static int _notificationId;
};

// Lives on "NotificationBehaviour": posts the kept notifications again on every return to
// the foreground, and computes fire times.
class NotificationSender : public engine::Component {
    RF_COMPONENT(NotificationSender, engine::Component)
public:
    // Today's local date at the record's time of day, plus its days.
    static std::chrono::system_clock::time_point GetNotificationTime(
        const NotificationInfo& notificationInfo);
    void onApplicationPause(bool paused) override;
};
