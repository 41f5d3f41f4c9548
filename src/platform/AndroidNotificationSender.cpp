/*
 * Turns notification records into posts to LocalNotifications and keeps them for posting again.
 * The first send runs Init(), which resets the channel and creates a lasting object with a
 * NotificationSender. When the application resumes, that component calls ReSendNotification(),
 * which cancels what was posted and posts the kept records afresh with newly computed times. The
 * flag, the list and the id counter are static, so all of these paths share them.
 */
#include "platform/AndroidNotificationSender.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/LocalNotifications.h"

#include <ctime>

bool AndroidNotificationSender::_isInitialized = false;
std::vector<NotificationInfo> AndroidNotificationSender::_notificationInfos;
int AndroidNotificationSender::_notificationId = 1;

namespace {
// Both ends are included: 23:59:59 passes, while 24:00:00 and a leap second of 60 are refused.
bool inClockRange(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}
}  // namespace

bool AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day,
                                                 int hour, int minute, int second,
                                                 const std::string& smallIconId,
                                                 const std::string& largeIconId, bool isEveryDay) {
    // A time of day that cannot exist is refused before it is kept, so it is never re-posted.
    if (!inClockRange(hour, minute, second)) {
        engine::Log::error("notification \"{}\" refused: {:02}:{:02}:{:02} is not a time of day", title, hour,
                           minute, second);
        return false;
    }
    // Must come before the record is added, because the first Init() clears the list.
    Init();
    _notificationInfos.push_back({title, text, day, hour, minute, second, smallIconId, largeIconId});
    SendNotification(_notificationInfos.back(), isEveryDay);
    return true;
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info, bool isEveryDay) {
    LocalNotification n;
    n.fireTime = NotificationSender::GetNotificationTime(info);
    n.repeatInterval = isEveryDay ? std::chrono::hours(12) : std::chrono::seconds(0);
    n.title = info.title;
    n.text = info.text;
    n.smallIcon = info.smallIcon;
    n.largeIcon = info.largeIcon;
    n.id = _notificationId++;
    // Has to match the id that ResetNotificationChannel() registers.
    n.channel = "channel_id";
    LocalNotifications::instance().post(std::move(n));
}

void AndroidNotificationSender::Init() {
    if (_isInitialized) return;
    _notificationInfos.clear();
    ResetNotificationChannel();
    auto& world = engine::Runtime::get().world();
    engine::GameObject* o = world.create("NotificationBehaviour");
    o->addComponent<NotificationSender>();
    // A scene change would otherwise destroy the object, and with it the posting on resume.
    world.dontDestroyOnLoad(o);
    _isInitialized = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // Ids start over only together with cancelAll(), so a reused id does not meet an earlier post
    // that is still pending.
    _notificationId = 1;
    auto& service = LocalNotifications::instance();
    service.cancelAll();
    service.registerChannel(
        {"channel_id", "Default Channel", "Generic notifications", 4, false, true, true, false, 1});
}

void AndroidNotificationSender::ReSendNotification() {
    // Leaving here also skips cancelAll() when there is nothing to post in its place.
    if (!_isInitialized || _notificationInfos.empty()) return;
    ResetNotificationChannel();
    for (const auto& info : _notificationInfos) SendNotification(info, false);
}

void AndroidNotificationSender::Reset() {
    _isInitialized = false;
    _notificationInfos.clear();
    _notificationId = 1;
}

std::chrono::system_clock::time_point NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::now());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = info.hour;
    local.tm_min = info.minute;
    local.tm_sec = info.second;
    // The sum may run past the end of the month, since mktime() carries it over: 31 January plus 2
    // days is day 33, which becomes 2 February.
    local.tm_mday += info.day;
    local.tm_isdst = -1;  // let the calendar decide across a daylight-saving change
    const auto fire = std::chrono::system_clock::from_time_t(std::mktime(&local));
    char text[64];
    // mktime() has corrected the fields in place by now, so the log shows the real calendar date.
    std::strftime(text, sizeof text, "%c", &local);
    engine::Log::info("RegisterNotification:{}", text);
    return fire;
}

void NotificationSender::onApplicationPause(bool paused) {
    if (!paused) AndroidNotificationSender::ReSendNotification();
}
