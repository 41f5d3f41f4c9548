/*
 * Hands the offline and the daily reminder to the Android sender, with texts from the language
 * table and times from the config. A missing row or text, or a time the sender refuses, throws;
 * RegisterMessage catches and logs it and leaves _isInit false.
 */
#include "game/notify/NotificationInfoCtrl.h"

#include "engine/core/Log.h"
#include "foundation/DateTime.h"
#include "game/config/ConstantConfig.h"
#include "game/config/NotificationInfoMgr.h"
#include "platform/AndroidNotificationSender.h"
#include "ui/LanguageCtrl.h"

#include <stdexcept>

namespace Ruinfield {

namespace {

constexpr const char* kIcon = "app_icon";

std::string text(int id) {
    auto* language = UIFramework::LanguageCtrl::Instance();
    if (!language) throw std::runtime_error("no language table");
    const auto t = language->GetLanguageById(id);
    // An empty text counts as missing, so no blank reminder is sent.
    if (!t || t->empty()) throw std::runtime_error("no text with the id " + std::to_string(id));
    return *t;
}

void send(const NotificationInfoData& row, int day, int hour, int minute, int second, bool repeat) {
    // The title comes from tipsLangId and the body from titleId.
    if (!AndroidNotificationSender::SendNotification(text(row.tipsLangId), text(row.titleId), day, hour,
                                                     minute, second, kIcon, kIcon, repeat))
        throw std::runtime_error("the time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                 std::to_string(second) + " is not a time of day");
}

}  // namespace

void NotificationInfoCtrl::RegisterMessage() {
    if (_isInit) return;
    auto& table = NotificationInfoMgr::Instance();
    const NotificationInfoData* offline = table.GetNotificationByType(NotificationType::Offline);
    const NotificationInfoData* timing = table.GetNotificationByType(NotificationType::Timing);

    const int delay = ConstantMgr::Current().maxOfflineTime;  // seconds
    const DateTime now = DateTime::Now();
    const DateTime fire = now.AddSeconds(delay);
    // The sender takes a day offset and a time of day, so the moment is split in two. Subtracting
    // dates counts midnights crossed, not full days: at 23:00 a delay of 7200 seconds fires at
    // 01:00 with offset 1.
    const int dayOffset = static_cast<int>((fire.Date().ticks - now.Date().ticks) / DateTime::kTicksPerDay);
    try {
        if (!offline) throw std::runtime_error("no offline reminder in the table");
        send(*offline, dayOffset, fire.Hour(), fire.Minute(), fire.Second(), false);
        if (!timing) throw std::runtime_error("no daily reminder in the table");
        // The table's hour is counted from noon, so a triggerTime of 8 means 20:00, starting one
        // day ahead and repeating.
        send(*timing, 1, timing->triggerTime + 12, 0, 0, true);
        // Reached only after both sends went through.
        _isInit = true;
    } catch (const std::exception& e) {
        engine::Log::error("订阅发生错误：{}", e.what());
    }
}

}  // namespace Ruinfield
