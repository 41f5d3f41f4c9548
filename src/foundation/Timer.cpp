/*
 * Runs callbacks after an interval of game or unscaled time, once, a set number of times or
 * without end. Register goes through registerOn to AddTimer, which fills a new or pooled record
 * and lists it; update then ticks each live entry, fires it when due and releases it when
 * finished. A record's use number ties entries and handles to one registration, and setting it to
 * 0 ends that registration. While busy_ is above zero, ended records wait in ended_ and the list
 * is not compacted, since a callback or a walk may still be using them.
 */
#include "foundation/Timer.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Foundation {
namespace {
std::uint64_t nextUse() {
    // Counting starts at 1, which leaves 0 free to mark an ended record.
    static std::uint64_t next = 0;
    return ++next;
}
std::uint64_t nextIdentity() {
    static std::uint64_t next = 0;
    return ++next;
}
std::string describe(const std::exception& e) {
    return fmt::format("{}: {}", singleton_detail::fullName(typeid(e).name()), e.what());
}
}  // namespace

std::string detail::TimerRecord::ToString() const {
    return fmt::format("TimerEvent(key={}, interval={}, repeat={}/{}, timer={})", m_key, m_interval,
                       m_currentRepeat, m_repeatCount, m_currentTimer);
}

TimerEvent& TimerEvent::AddTo(const engine::GameObject* owner) {
    if (auto* r = get()) {
        // The flag tells a timer without an owner from one whose owner is gone; passing null
        // removes the tie.
        r->m_hasAutoDestroyOwner = owner != nullptr;
        r->m_autoDestroyOwner = engine::ObjectRef(owner);
    }
    return *this;
}
void TimerEvent::ResetTimer() {
    if (auto* r = get()) r->ResetTimer();
}
std::string TimerEvent::ToString() const {
    // Locks the record itself instead of asking get(), so the text can still describe a record
    // whose registration has ended.
    auto r = record_.lock();
    return r ? r->ToString() : std::string("TimerEvent(none)");
}
std::string_view TimerEvent::Key() const {
    auto* r = get();
    // The view points into the record, so copy it before the record can be released and given a
    // new key.
    return r ? std::string_view(r->m_key) : std::string_view();
}
int TimerEvent::RepeatCount() const {
    auto* r = get();
    return r ? r->m_repeatCount : 0;
}
int TimerEvent::CurrentRepeat() const {
    auto* r = get();
    return r ? r->m_currentRepeat : 0;
}
float TimerEvent::Interval() const {
    auto* r = get();
    return r ? r->m_interval : 0;
}
float TimerEvent::CurrentTimer() const {
    auto* r = get();
    return r ? r->m_currentTimer : 0;
}
bool TimerEvent::IgnoreTimeScale() const {
    auto* r = get();
    return r && r->m_isIgnoreTimeScale;
}

TimerEvent Timer::registerOn(const std::string_view* key, float interval, int repeatCount, bool ignore,
                             TimerCallBack callBack, TimerArgs objs) {
    Timer* t = Instance();
    if (!t) return {};
    return t->AddTimer(key, interval, repeatCount, ignore, std::move(callBack), std::move(objs));
}

TimerEvent Timer::Register(std::string_view key, float interval, TimerCallBack callBack, TimerArgs objs) {
    return registerOn(&key, interval, 0, false, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(std::string_view key, float interval, int repeatCount, TimerCallBack callBack,
                           TimerArgs objs) {
    return registerOn(&key, interval, repeatCount, false, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(std::string_view key, float interval, bool isIgnoreTimeScale,
                           TimerCallBack callBack, TimerArgs objs) {
    return registerOn(&key, interval, 0, isIgnoreTimeScale, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(std::string_view key, float interval, int repeatCount, bool isIgnoreTimeScale,
                           TimerCallBack callBack, TimerArgs objs) {
    return registerOn(&key, interval, repeatCount, isIgnoreTimeScale, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(float interval, TimerCallBack callBack, TimerArgs objs) {
    return registerOn(nullptr, interval, 0, false, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(float interval, int repeatCount, TimerCallBack callBack, TimerArgs objs) {
    return registerOn(nullptr, interval, repeatCount, false, std::move(callBack), std::move(objs));
}
TimerEvent Timer::Register(float interval, bool isIgnoreTimeScale, TimerCallBack callBack, TimerArgs objs) {
    return registerOn(nullptr, interval, 0, isIgnoreTimeScale, std::move(callBack), std::move(objs));
}

TimerEvent Timer::AddTimer(const std::string_view* key, float interval, int repeatCount,
                           bool isIgnoreTimeScale, TimerCallBack callBack, TimerArgs objs) {
    RecordPtr r;
    if (!m_returnTimers.empty()) {
        r = std::move(m_returnTimers.front());
        m_returnTimers.erase(m_returnTimers.begin());
    } else {
        r = std::make_shared<detail::TimerRecord>();
        r->identity = nextIdentity();
    }
    r->pooled = false;
    // A null pointer means no key was given, which differs from an empty one; the record then goes
    // by its identity number, which it keeps through reuse.
    if (key) {
        r->m_key.assign(*key);
    } else {
        r->m_key = std::to_string(r->identity);
    }
    r->m_interval = interval;
    r->m_repeatCount = repeatCount;
    r->m_isIgnoreTimeScale = isIgnoreTimeScale;
    r->m_callBack = std::move(callBack);
    r->m_objs = std::move(objs);
    r->ResetTimer();
    // The number must be set before the handle is made, because the handle's copy is stored in the
    // entry below.
    r->use = nextUse();
    TimerEvent handle(r);
    m_timers.push_back({std::move(r), handle.use_});
    return handle;
}

std::size_t Timer::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Entry& e) { return e.live(); }));
}

void Timer::CallBackTimer(detail::TimerRecord& r) {
    // Held during the call so that a callback ending its own timer does not have the running
    // function cleared or its record reused.
    const Busy busy(*this);
    engine::guardedCall(r.m_callBack.owner(), "a timer", [&r] { r.m_callBack(r.m_objs); });
}

void Timer::release(const RecordPtr& r) {
    r->use = 0;
    r->ResetTimer();
    // A record already released must not enter the pool twice, or two registrations would share
    // it.
    if (r->pooled) return;
    r->pooled = true;
    if (busy_ > 0) {
        ended_.push_back(r);
    } else {
        pool(r);
    }
}

void Timer::pool(const RecordPtr& r) {
    r->m_callBack = {};
    r->m_objs.clear();
    m_returnTimers.push_back(r);
}

void Timer::compact() {
    if (busy_ > 0) return;
    std::erase_if(m_timers, [](const Entry& e) { return !e.live(); });
    for (const RecordPtr& r : std::exchange(ended_, {})) pool(r);
}

void Timer::DestroyTimer(const TimerEvent& timer, bool isCallBack) {
    detail::TimerRecord* r = timer.get();
    if (!r) return;
    if (isCallBack) {
        CallBackTimer(*r);
        r = timer.get();  // the callback may have ended it already
        if (!r) return;
    }
    for (const Entry& e : m_timers) {
        if (e.record.get() == r && e.live()) {
            release(e.record);
            break;
        }
    }
    compact();
}

void Timer::UnRegister(std::string_view key, bool isCallBack) {
    std::vector<TimerEvent> found;
    // Handles are gathered first, newest in front, because DestroyTimer erases from m_timers and
    // callbacks may add to it; a timer ended by an earlier callback is skipped there.
    for (auto it = m_timers.rbegin(); it != m_timers.rend(); ++it)
        if (it->live() && it->record->m_key == key) found.push_back(TimerEvent(it->record));
    for (const TimerEvent& t : found) DestroyTimer(t, isCallBack);
}

void Timer::UnRegister(bool isCallBack) {
    // Callbacks run over a copy, newest first, since they may change m_timers. The loop below
    // walks the real list and so also ends timers they have just registered.
    std::vector<Entry> all = m_timers;
    if (isCallBack) {
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->live()) CallBackTimer(*it->record);
    }
    for (Entry& e : m_timers)
        if (e.live()) e.record->use = 0;  // handed to nobody again: these records are dropped
    compact();
}

void Timer::ResetTimer(const TimerEvent& timer) {
    if (detail::TimerRecord* r = timer.get()) {
        r->ResetTimer();
    } else {
        engine::Log::error("Dont exist timer:{}", timer.ToString());
    }
}

void Timer::ResetTimer(std::string_view key) {
    for (const Entry& e : m_timers)
        if (e.live() && e.record->m_key == key) e.record->ResetTimer();
}

TimerEvent Timer::GetTimer(std::string_view key) const {
    // Keys may repeat; the newest live timer wins here, while ResetTimer by key restarts all of
    // them.
    for (auto it = m_timers.rbegin(); it != m_timers.rend(); ++it)
        if (it->live() && it->record->m_key == key) return TimerEvent(it->record);
    return {};
}

bool Timer::tick(detail::TimerRecord& r) {
    // True asks the caller to end the timer without firing: its owner is gone or its callback is
    // no longer alive.
    if ((r.m_hasAutoDestroyOwner && !r.m_autoDestroyOwner) || !r.m_callBack.alive()) return true;
    r.m_currentTimer += r.m_isIgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (r.m_currentTimer >= r.m_interval) r.m_isDone = true;
    return false;
}

void Timer::CompleteTimer(detail::TimerRecord& r) {
    CallBackTimer(r);
    if (r.m_repeatCount > 0) ++r.m_currentRepeat;
    // With a count of 0 both are 0 and the timer ends after one call; 3 fires three times; a
    // negative count never matches and repeats without end. A repeat restarts from 0, so time past
    // the interval is not carried over.
    if (r.m_repeatCount != r.m_currentRepeat) {
        r.m_isDone = false;
        r.m_currentTimer = 0;
    }
}

// Oldest timer first, as the service has always ticked them. Entries of timers that end
// during the walk are only marked; the list is compacted once the walk is over.
void Timer::update() {
    const Busy busy(*this);
    // The size is read anew on each pass, so timers registered by a callback are ticked in the
    // same walk.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        // A copy, because a registration in a callback can reallocate m_timers, and it keeps the
        // record alive through the call.
        Entry e = m_timers[i];
        if (!e.live()) continue;
        try {
            detail::TimerRecord& r = *e.record;
            if (tick(r)) {
                release(e.record);
                continue;
            }
            if (r.m_isDone) {
                CompleteTimer(r);
                if (!e.live()) continue;  // the callback destroyed or reused it
            }
            if (r.m_isDone) release(e.record);
        } catch (const std::exception& ex) {
            engine::Log::error("Index:{},count:{},ex={}", i, m_timers.size(), describe(ex));
        }
    }
}

}  // namespace Foundation
