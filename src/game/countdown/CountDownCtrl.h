// The countdown of the current 24-hour period, counted from the player's first login by the
// network time, ticking once a second of game time.
#pragma once

#include "foundation/Singleton.h"
#include "foundation/Timer.h"

#include <string>

namespace Ruinfield {

class CountDownCtrl : public MonoSingleton<CountDownCtrl> {
    RF_COMPONENT(CountDownCtrl, MonoSingleton<CountDownCtrl>)
public:
    static constexpr int kPeriod = 86400;  // seconds

    // Computes the seconds left in the current period and starts the one-second timer.
    void Init();
    int CountDownTime() const { return _countDownTime; }
    void SetCountDownTime(int seconds) { _countDownTime = seconds; }
    // "HH:MM:SS".
    std::string CountDownTimeStr() const;
    // The text 103 followed by that time.
    std::string CountDownTimeMoreStr() const;

protected:
    void onDestroy() override;

private:
    void Tick();

    int _countDownTime = kPeriod;
    Foundation::TimerEvent _timer;
};

}  // namespace Ruinfield
