// The keyed timer service: callbacks after an interval, once, n times or for ever.
//
// A timer may carry a key and an owner object; it ends silently once its owner or its
// callback's receiver is gone. Ended records are pooled for later timers; a record handle
// knows which timer it was given for, so using it after that timer ended does nothing.
// Each live timer is ticked exactly once a frame, whatever callbacks add or remove meanwhile;
// a timer added by a callback is ticked in the same frame.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

using TimerArgs = std::vector<std::any>;
using TimerCallBack = engine::Action<const TimerArgs&>;

class Timer;

namespace detail {
struct TimerRecord {
    std::string m_key;
    int m_repeatCount = 0;
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    TimerArgs m_objs;
    float m_interval = 0;
    float m_currentTimer = 0;
    bool m_isDone = false;
    bool m_hasAutoDestroyOwner = false;
    engine::ObjectRef m_autoDestroyOwner;
    std::uint64_t identity = 0;  // stands for the record in texts and default keys
    std::uint64_t use = 0;       // which timer the record serves; 0 while idle
    bool pooled = false;

    void ResetTimer() {
        m_currentTimer = 0;
        m_currentRepeat = 0;
        m_isDone = false;
        m_hasAutoDestroyOwner = false;
        m_autoDestroyOwner.reset();
    }
    std::string ToString() const;
};
}  // namespace detail

// A timer's record, as its caller holds it.
class TimerEvent {
public:
    TimerEvent() = default;
    explicit operator bool() const { return get() != nullptr; }

    // Binds the timer to an owner object (none unbinds it); returns the record for chaining.
    TimerEvent& AddTo(const engine::GameObject* owner);
    void ResetTimer();
    std::string ToString() const;

    std::string_view Key() const;
    int RepeatCount() const;
    int CurrentRepeat() const;
    float Interval() const;
    float CurrentTimer() const;
    bool IgnoreTimeScale() const;

private:
    friend class Timer;
    TimerEvent(const std::shared_ptr<detail::TimerRecord>& r) : record_(r), use_(r->use) {}
    detail::TimerRecord* get() const {
        auto r = record_.lock();
        return r && r->use == use_ && use_ != 0 ? r.get() : nullptr;
    }
    std::weak_ptr<detail::TimerRecord> record_;
    std::uint64_t use_ = 0;
};

class Timer : public MonoSingleton<Timer> {
    RF_COMPONENT(Timer, MonoSingleton<Timer>)
public:
    // With key: (key, interval), (key, interval, repeat count), (key, interval, ignore flag),
    // (key, interval, repeat count, ignore flag); without: (interval), (interval, repeat
    // count), (interval, ignore flag). A repeat count of 0 calls once, n > 0 calls n times,
    // a negative count calls for ever.
    static TimerEvent Register(std::string_view key, float interval, TimerCallBack callBack,
                               TimerArgs objs = {});
    static TimerEvent Register(std::string_view key, float interval, int repeatCount, TimerCallBack callBack,
                               TimerArgs objs = {});
    static TimerEvent Register(std::string_view key, float interval, bool isIgnoreTimeScale,
                               TimerCallBack callBack, TimerArgs objs = {});
    static TimerEvent Register(std::string_view key, float interval, int repeatCount, bool isIgnoreTimeScale,
                               TimerCallBack callBack, TimerArgs objs = {});
    static TimerEvent Register(float interval, TimerCallBack callBack, TimerArgs objs = {});
    static TimerEvent Register(float interval, int repeatCount, TimerCallBack callBack, TimerArgs objs = {});
    static TimerEvent Register(float interval, bool isIgnoreTimeScale, TimerCallBack callBack,
                               TimerArgs objs = {});

    // A null key gives the timer a key of its own.
    TimerEvent AddTimer(const std::string_view* key, float interval, int repeatCount, bool isIgnoreTimeScale,
                        TimerCallBack callBack, TimerArgs objs);
    void DestroyTimer(const TimerEvent& timer, bool isCallBack = false);
    void UnRegister(std::string_view key, bool isCallBack = false);
    void UnRegister(bool isCallBack = false);
    void ResetTimer(const TimerEvent& timer);
    void ResetTimer(std::string_view key);
    TimerEvent GetTimer(std::string_view key) const;
    bool GetIsExistTimer(std::string_view key) const { return static_cast<bool>(GetTimer(key)); }
    void Init() {}

    std::size_t LiveCount() const;
    std::size_t IdleCount() const { return m_returnTimers.size(); }

protected:
    void update() override;

private:
    using RecordPtr = std::shared_ptr<detail::TimerRecord>;
    struct Entry {
        RecordPtr record;
        std::uint64_t use;
        bool live() const { return record->use == use; }
    };
    static TimerEvent registerOn(const std::string_view* key, float interval, int repeatCount, bool ignore,
                                 TimerCallBack callBack, TimerArgs objs);
    bool tick(detail::TimerRecord& r);  // true when the timer ended silently
    void CompleteTimer(detail::TimerRecord& r);
    void CallBackTimer(detail::TimerRecord& r);
    void release(const RecordPtr& r);
    void pool(const RecordPtr& r);
    void compact();
    // Marks a walk or a callback under way; the last one to end lets the ended records go.
    struct Busy {
        explicit Busy(Timer& timer) : t(timer) { ++t.busy_; }
        ~Busy() {
            if (--t.busy_ == 0) t.compact();
        }
        Timer& t;
    };

    // Oldest first: the newest timer is the front of the list in the service's terms.
    std::vector<Entry> m_timers;
    std::vector<RecordPtr> m_returnTimers;
    // Records that ended while a walk or a callback ran: their callbacks are let go, and the
    // records pooled, only once that is over, so no callback frees itself while it runs and
    // no record serves a new timer in the walk that ended it.
    std::vector<RecordPtr> ended_;
    int busy_ = 0;
};

}  // namespace Foundation
