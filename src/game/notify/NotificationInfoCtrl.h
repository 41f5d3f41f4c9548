// Schedules the two local reminders, once per run, the first time the game goes to the
// background: an offline reminder and a daily one at a fixed hour. Uses the device's clock.
#pragma once

#include "foundation/Singleton.h"

namespace Ruinfield {

class NotificationInfoCtrl : public MonoSingleton<NotificationInfoCtrl> {
    RF_COMPONENT(NotificationInfoCtrl, MonoSingleton<NotificationInfoCtrl>)
public:
    // Hands both reminders to the sender unless that already succeeded in this run; a failure
    // is logged and the next call tries the whole schedule again.
    void RegisterMessage();
    bool IsInit() const { return _isInit; }

private:
    bool _isInit = false;
};

}  // namespace Ruinfield
