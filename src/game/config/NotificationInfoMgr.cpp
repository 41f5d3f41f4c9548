/*
 * Loads the reminder rows and draws one of a requested kind. The draw first collects the matching
 * rows and then picks among them, so rows of other kinds do not affect the odds.
 */
#include "game/config/NotificationInfoMgr.h"

#include "engine/core/Random.h"
#include "game/config/Files.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void NotificationInfoData::describe(engine::Fields<NotificationInfoData>& f) {
    using N = NotificationInfoData;
    f("Id", &N::Id)("titleId", &N::titleId)("tipsLangId", &N::tipsLangId)("type", &N::type)("triggerTime",
                                                                                            &N::triggerTime);
}

void NotificationInfoMgr::Init() {
    _allNotifications = TableReader::ReadRows<NotificationInfoData>(Files::notificationInfo);
}

const NotificationInfoData* NotificationInfoMgr::GetNotificationByType(
    NotificationType notificationType) const {
    // Pointers into _allNotifications avoid copying rows, and the one returned stays valid only
    // until the table is read again.
    std::vector<const NotificationInfoData*> rows;
    for (const auto& row : _allNotifications)
        if (row.type == static_cast<int>(notificationType)) rows.push_back(&row);
    if (rows.empty()) return nullptr;
    return rows[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(rows.size())))];
}

}  // namespace Ruinfield
