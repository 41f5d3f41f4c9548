// The reminder texts of the local notifications, drawn at random by kind.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <vector>

namespace Ruinfield {

enum class NotificationType : int { None = 0, Offline = 1, Timing = 2 };

struct NotificationInfoData {
    int Id = 0;           // not a key
    int titleId = 0;      // language id of the notification's body
    int tipsLangId = 0;   // language id of the notification's title
    int type = 0;         // a NotificationType value
    int triggerTime = 0;  // Timing rows: the daily hour is triggerTime + 12

    static void describe(engine::Fields<NotificationInfoData>& f);
};

class NotificationInfoMgr : public Singleton<NotificationInfoMgr> {
public:
    // Reads the table; throws TableReadError when it is missing or does not decode.
    void Init() override;
    // One of the rows of that kind, drawn uniformly; null when there is none.
    const NotificationInfoData* GetNotificationByType(NotificationType notificationType) const;
    const std::vector<NotificationInfoData>& AllNotifications() const { return _allNotifications; }

private:
    std::vector<NotificationInfoData> _allNotifications;
};

}  // namespace Ruinfield
