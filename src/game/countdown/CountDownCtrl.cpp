/*
 * Counts down the seconds left in a repeating 24-hour period anchored at the first login. Init
 * works out the remainder from the clock and starts a one-second timer; Tick lowers the stored
 * count and, at zero, runs Init again, which takes the remainder from the clock afresh.
 */
#include "game/countdown/CountDownCtrl.h"

#include "foundation/TimeUtils.h"
#include "game/player/PlayerMgr.h"
#include "ui/LanguageCtrl.h"

#include <cmath>

namespace Ruinfield {

void CountDownCtrl::Init() {
    _countDownTime = kPeriod;
    auto& player = PlayerMgr::Instance();
    const double elapsed = player.Now().SecondsSince(player.FirstLoginTime());
    // Seconds into the current period; negative while the first login lies ahead.
    const double inPeriod = elapsed - kPeriod * std::trunc(elapsed / kPeriod);
    // With 90000 seconds elapsed, one whole period drops out, 3600 remain in the current one and
    // the count starts at 82800.
    _countDownTime = kPeriod - static_cast<int>(inPeriod);
    // Without this, a repeated Init would leave two timers running and the count would fall twice
    // a second.
    if (auto* timer = Foundation::Timer::Instance()) timer->DestroyTimer(_timer);
    _timer = Foundation::Timer::Register(
        1, -1, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) { Tick(); }));
}

void CountDownCtrl::Tick() {
    --_countDownTime;
    if (_countDownTime > 0) return;
    if (auto* timer = Foundation::Timer::Instance()) timer->DestroyTimer(_timer);
    Init();
}

std::string CountDownCtrl::CountDownTimeStr() const {
    return TimeUtils::secondsToString2(_countDownTime);
}

std::string CountDownCtrl::CountDownTimeMoreStr() const {
    auto* language = UIFramework::LanguageCtrl::Instance();
    return (language ? language->GetLanguageById(103).value_or("") : std::string()) + CountDownTimeStr();
}

void CountDownCtrl::onDestroy() {
    // The timer's callback captures this object, so it has to go before the object does.
    if (auto* timer = Foundation::Timer::Instance()) timer->DestroyTimer(_timer);
    MonoSingleton<CountDownCtrl>::onDestroy();
}

}  // namespace Ruinfield
