/*
 * Runs pooled callback timers. Register takes a record from the manager, fills it in and returns
 * its id, and each tick lets the listed records fire their callbacks. Cancelling only sets a flag;
 * RemoveTimer, run before and after each pass, takes flagged records off the list and back to the
 * pool. Ticks come from a host or from the engine, and the run tokens and frame number keep the
 * two from both advancing the timers in one frame.
 */
#include "foundation/FrameworkTimer.h"

#include "engine/core/Time.h"
#include "foundation/Singleton.h"

namespace TarnFramework {

// Incremented before use, so the first id handed out is 2 and 0 can stand for no timer.
std::int64_t Timer::_allocUseId = 1;

float Timer::now() const {
    return _usesRealTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

std::int64_t Timer::Register(float duration, Callback onComplete, FloatCallback onPerFrame,
                             FloatCallback onPerSecond, FloatCallback onCountDown, bool isLoop,
                             bool useRealTime, const engine::GameObject* autoDestroyOwner) {
    std::shared_ptr<Timer> t = TimerManager::Instance().Get();
    t->Reset();
    t->UseId = ++_allocUseId;
    t->_duration = duration;
    t->_onComplete = std::move(onComplete);
    t->_onPerFrame = std::move(onPerFrame);
    t->_onPerSecond = std::move(onPerSecond);
    t->_onCountDown = std::move(onCountDown);
    t->_isLoop = isLoop;
    t->_usesRealTime = useRealTime;
    t->_autoDestroyOwner = engine::ObjectRef(autoDestroyOwner);
    // Records that an owner was given, because an empty reference alone cannot tell a timer
    // without an owner from one whose owner is gone.
    t->_hasAutoDestroyOwner = autoDestroyOwner != nullptr;
    t->_startTime = t->now();
    t->_elapsedTimeTemp = 0;
    t->_elapsedSecond = 0;
    return t->UseId;
}

std::int64_t Timer::Wait(float duration, Callback onComplete) {
    return Register(duration, std::move(onComplete), {}, {}, {}, false, false, nullptr);
}
std::int64_t Timer::CountDown(float duration, Callback onComplete, FloatCallback onCountDown) {
    return Register(duration, std::move(onComplete), {}, {}, std::move(onCountDown), false, false, nullptr);
}
std::int64_t Timer::RunBySeconds(float duration, Callback onComplete,
                                 const engine::GameObject* autoDestroyOwner) {
    return Register(duration, std::move(onComplete), {}, {}, {}, true, false, autoDestroyOwner);
}
std::int64_t Timer::RunPerFrame(FloatCallback onPerFrame) {
    // A negative duration never completes: OnUpdate tests for completion and count-down only when
    // the duration is at least 0.
    return Register(-1, {}, std::move(onPerFrame), {}, {}, false, false, nullptr);
}
std::int64_t Timer::RunPerFrame(FloatCallback onPerFrame, const engine::GameObject* autoDestroyOwner) {
    return Register(-1, {}, std::move(onPerFrame), {}, {}, false, false, autoDestroyOwner);
}
std::int64_t Timer::RunPerSecond(FloatCallback onPerSecond, const engine::GameObject* autoDestroyOwner) {
    return Register(-1, {}, {}, std::move(onPerSecond), {}, false, false, autoDestroyOwner);
}

void Timer::Cancel(std::int64_t useId) {
    if (useId <= 0) return;
    std::shared_ptr<Timer> t;
    // Only flags the record, so cancelling from inside a callback does not change the list being
    // walked.
    if (TimerManager::Instance().TryGet(useId, t)) t->IsCancelled = true;
}

// Drops the callbacks, and whatever they hold, before the record waits in the pool. The owner and
// start time are left alone, since Register assigns both.
void Timer::Reset() {
    UseId = 0;
    _duration = 0;
    _elapsedTimeTemp = 0;
    _elapsedSecond = 0;
    IsCancelled = false;
    _onComplete = {};
    _onPerFrame = {};
    _onPerSecond = {};
    _onCountDown = {};
    _isLoop = false;
    _usesRealTime = false;
}

void Timer::OnUpdate(float deltaTime) {
    if (IsCancelled) return;
    const bool receiversGone =
        !_onComplete.alive() || !_onPerFrame.alive() || !_onPerSecond.alive() || !_onCountDown.alive();
    if ((_hasAutoDestroyOwner && !_autoDestroyOwner) || receiversGone) {
        IsCancelled = true;
        return;
    }
    const float t = now();
    if (_duration >= 0 && t >= _startTime + _duration) {
        if (_onComplete) _onComplete();
        if (!_isLoop) {
            IsCancelled = true;
            return;
        }
        // The next period counts from this frame, not from the due time: a one-second loop that
        // fires at 1.02 is next due at 2.02.
        _startTime = t;
    }
    if (_onPerFrame) _onPerFrame(deltaTime);
    _elapsedTimeTemp += deltaTime;
    // At most one second is counted per call. A step of 2.5 reports one second and leaves 1.5, so
    // the next call reports another.
    if (_elapsedTimeTemp >= 1) {
        _elapsedTimeTemp -= 1;
        _elapsedSecond += 1;
        if (_onPerSecond) _onPerSecond(_elapsedSecond);
        if (_duration >= 0 && _onCountDown) {
            // With a duration of 3.5 the reports are 2.5, 1.5 and then 0, because the remaining
            // 0.5 is below 1.
            const float left = _duration - _elapsedSecond;
            _onCountDown(left >= 1 ? left : 0);
        }
    }
}

TimerManager& TimerManager::Instance() {
    static TimerManager manager;
    return manager;
}

std::shared_ptr<Timer> TimerManager::Get() {
    std::shared_ptr<Timer> t = _objectPool.Get();
    _timers.push_back(t);
    return t;
}

bool TimerManager::TryGet(std::int64_t useId, std::shared_ptr<Timer>& timer) const {
    // Searches from the back, where the newest timers are.
    for (auto it = _timers.rbegin(); it != _timers.rend(); ++it) {
        if ((*it)->UseId == useId) {
            timer = *it;
            return true;
        }
    }
    return false;
}

void TimerManager::Update(float deltaTime) {
    const engine::LifeToken run = singleton_detail::currentRun();
    hostRun_ = run;
    // The engine ticked them this frame, before the host took over.
    if (singleton_detail::sameRun(engineRun_, run) && engineFrame_ == engine::Time::frameCount()) return;
    advance(deltaTime);
}

void TimerManager::EngineTick(float deltaTime) {
    const engine::LifeToken run = singleton_detail::currentRun();
    // Once a host has ticked in this run, the engine's tick does nothing for the rest of it.
    if (singleton_detail::sameRun(hostRun_, run)) return;
    engineRun_ = run;
    engineFrame_ = engine::Time::frameCount();
    advance(deltaTime);
}

void TimerManager::advance(float deltaTime) {
    RemoveTimer();
    // Walks by index because a callback may register a timer and reallocate the vector. Timers
    // added during the pass land behind the index and first run on the next tick. The bounds check
    // covers a callback that shrinks the list.
    for (std::size_t i = _timers.size(); i-- > 0;) {
        if (i >= _timers.size()) continue;
        // This copy keeps the record alive even if its callback causes it to leave the list.
        std::shared_ptr<Timer> t = _timers[i];
        t->OnUpdate(deltaTime);
    }
    RemoveTimer();
}

void TimerManager::RemoveTimer() {
    // Going backwards, an erase moves only entries already checked.
    for (std::size_t i = _timers.size(); i-- > 0;) {
        if (!_timers[i]->IsCancelled) continue;
        std::shared_ptr<Timer> t = std::move(_timers[i]);
        _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
        t->Reset();
        _objectPool.Release(std::move(t));
    }
}

}  // namespace TarnFramework
