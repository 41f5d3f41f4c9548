// The frame-update scheduler: per-frame listeners and repeat timers without a component each.
//
// Callers start work through Extension and keep the returned handle. Records are pooled and
// reused once their work has ended; a handle knows the use it was given for, so calling it
// after its listener or timer has ended does nothing, even when the record serves another
// caller by then. Work whose owner or callback receiver is gone ends without being called.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "foundation/ObjectPoolManager.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ViredoVodededod {

enum class UpdaterType : std::int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

using BreakConditionHandler = engine::Delegate<bool()>;

class UpdateManager;

namespace detail {
struct UpdateRecord {
    std::string _name;
    UpdaterType _type = UpdaterType::Update;
    BreakConditionHandler _condition;
    engine::Action<> _updateAction;
    engine::Action<> _endAction;
    bool _enable = false;
    engine::LifeToken owner;
    bool owned = false;
    std::uint64_t use = 0;  // which hand-out this record serves
    int calling = 0;        // callbacks of this record running now

    void Init(std::string_view name, UpdaterType type, BreakConditionHandler condition,
              engine::Action<> update, engine::Action<> end);
    void Update();
    void Destroy();
    void dropCallbacks();
};

struct TimerRecord {
    std::string _name;
    float _interval = 0;
    engine::Action<> _repeatCallback;
    engine::Action<> _completeCallback;
    int _repeatCount = 0;
    float _currentTime = 0;
    float _currentRepeat = 0;
    bool _loop = false;
    bool _ignoreTimeScale = false;
    bool _enable = false;
    bool _pause = false;
    engine::LifeToken owner;
    bool owned = false;
    std::uint64_t use = 0;
    int calling = 0;

    void Start(std::string_view name, float interval, int repeatCount, engine::Action<> repeat,
               engine::Action<> complete, bool ignoreTimeScale);
    void Update();
    void ForceEnd();
    void dropCallbacks();
};

// Calls one of a record's callbacks. An ended record lets go of its callbacks only once none
// of them runs any more, so work that ends itself inside its own callback never frees the
// closure that is running.
template <class Record, class R>
R invoke(Record& r, const engine::Delegate<R()>& callback) {
    struct Depth {
        Record& r;
        ~Depth() {
            if (--r.calling == 0 && !r._enable) r.dropCallbacks();
        }
    };
    ++r.calling;
    const Depth depth{r};
    return callback();
}

std::uint64_t nextUse();

template <class Record>
class Handle {
public:
    Handle() = default;
    Handle(const std::shared_ptr<Record>& r) : record_(r), use_(r ? r->use : 0) {}  // NOLINT implicit
    // True while the listener or timer it was given for has not been handed to anyone else.
    explicit operator bool() const { return get() != nullptr; }

protected:
    Record* get() const {
        auto r = record_.lock();
        return r && r->use == use_ ? r.get() : nullptr;
    }

private:
    std::weak_ptr<Record> record_;
    std::uint64_t use_ = 0;
};
}  // namespace detail

// A per-frame listener's handle.
class UpdateEvent : public detail::Handle<detail::UpdateRecord> {
public:
    using Handle::Handle;
    bool Enable() const { return get() && get()->_enable; }
    UpdaterType Type() const { return get() ? get()->_type : UpdaterType::Update; }
    std::string_view Name() const { return get() ? std::string_view(get()->_name) : std::string_view(); }
    // Ends the listener now, without its end action.
    void Destroy() {
        if (auto* r = get()) r->Destroy();
    }
};

// A repeat timer's handle.
class TimerEvent : public detail::Handle<detail::TimerRecord> {
public:
    using Handle::Handle;
    bool Enable() const { return get() && get()->_enable; }
    std::string_view Name() const { return get() ? std::string_view(get()->_name) : std::string_view(); }
    bool Pause() const { return get() && get()->_pause; }
    void SetPause(bool pause) {
        if (auto* r = get()) r->_pause = pause;
    }
    float CurrentRepeat() const { return get() ? get()->_currentRepeat : 0; }
    // Ends the timer now, without its complete callback.
    void ForceEnd() {
        if (auto* r = get()) r->ForceEnd();
    }
};

class UpdateManager : public MonoSingleton<UpdateManager> {
    RF_COMPONENT(UpdateManager, MonoSingleton<UpdateManager>)
public:
    UpdateEvent AddListener(std::string_view name, UpdaterType type, BreakConditionHandler condition,
                            engine::Action<> updateAction, engine::Action<> endAction);
    UpdateEvent AddUpdateListener(std::string_view name, BreakConditionHandler condition,
                                  engine::Action<> updateAction, engine::Action<> endAction);
    UpdateEvent AddFixedUpdateListener(std::string_view name, BreakConditionHandler condition,
                                       engine::Action<> updateAction, engine::Action<> endAction);
    UpdateEvent AddLateUpdateListener(std::string_view name, BreakConditionHandler condition,
                                      engine::Action<> updateAction, engine::Action<> endAction);
    void RemoveUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record);
    void RemoveFixedUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record);
    void RemoveLateUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record);

    TimerEvent StartTimerEvent(std::string_view name, float interval, int repeatCount,
                               engine::Action<> repeatCallback, engine::Action<> completeCallback,
                               bool ignoreTimeScale);
    void RemoveTimerEvent(const std::shared_ptr<detail::TimerRecord>& record);

    engine::RoutineId StartRoutine(engine::Routine routine) { return startRoutine(std::move(routine)); }

    std::size_t ListenerCount(UpdaterType type) const;
    std::size_t TimerCount() const { return _timerList.size(); }

    // Binds the next record to a caller that must stay alive for it to run.
    void SetPendingOwner(engine::LifeToken owner) {
        pendingOwner_ = std::move(owner);
        hasPendingOwner_ = true;
    }

protected:
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    using Listeners = std::vector<std::shared_ptr<detail::UpdateRecord>>;
    UpdateEvent add(Listeners& list, std::string_view name, UpdaterType type, BreakConditionHandler condition,
                    engine::Action<> updateAction, engine::Action<> endAction);
    void remove(Listeners& list, const std::shared_ptr<detail::UpdateRecord>& record);
    void pass(Listeners& list);
    void sweep(Listeners& list);
    void passTimers();
    void sweepTimers();
    // Runs a pass; what callbacks remove meanwhile is only ended, and leaves at the sweep.
    template <class F>
    void passing(F&& f);

    Listeners _updateEventList;
    Listeners _lateUpdateEventList;
    Listeners _fixedUpdateEventList;
    std::vector<std::shared_ptr<detail::TimerRecord>> _timerList;
    engine::LifeToken pendingOwner_;
    bool hasPendingOwner_ = false;
    int passing_ = 0;
};

// Entry points. The first argument is the caller; its class names the work, and a caller that
// is a Trackable (every component is) must stay alive for the work to run.
class Extension {
public:
    template <class T>
    static UpdateEvent AddUpdateListener(const T* obj, UpdaterType type, BreakConditionHandler condition,
                                         engine::Action<> updateAction, engine::Action<> endAction = {},
                                         std::string_view name = {}) {
        UpdateManager* m = prepare(obj);
        if (!m) return {};
        return m->AddListener(name.empty() ? simpleTypeName<T>() : name, type, std::move(condition),
                              std::move(updateAction), std::move(endAction));
    }
    template <class T>
    static TimerEvent StartTimer(const T* obj, float interval, int repeatCount,
                                 engine::Action<> repeatCallback, engine::Action<> completeCallback = {},
                                 bool ignoreTimeScale = false) {
        UpdateManager* m = prepare(obj);
        if (!m) return {};
        return m->StartTimerEvent(simpleTypeName<T>(), interval, repeatCount, std::move(repeatCallback),
                                  std::move(completeCallback), ignoreTimeScale);
    }
    // Runs a routine that the manager's component resumes each frame.
    template <class T>
    static engine::RoutineId StartCoroutine(const T*, engine::Routine routine) {
        UpdateManager* m = UpdateManager::Instance();
        return m ? m->StartRoutine(std::move(routine)) : 0;
    }

private:
    template <class T>
    static UpdateManager* prepare(const T* obj) {
        UpdateManager* m = UpdateManager::Instance();
        if (!m) return nullptr;
        if constexpr (std::is_base_of_v<engine::Trackable, T>) {
            if (obj) m->SetPendingOwner(obj->lifeToken());
        }
        return m;
    }
};

}  // namespace ViredoVodededod
