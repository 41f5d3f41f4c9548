/*
 * Runs per-frame listeners and repeat timers kept in lists of pooled records, ticked from the
 * component's update, fixed update and late update. Adding work takes a record from the pool,
 * stamps it with a fresh use number, binds the pending owner if there is one, and returns a handle
 * carrying that number. A pass updates the records of one list; the sweep after it takes out those
 * whose _enable is off, zeroes their use number and returns them to the pool. While passing_ is
 * above zero a removal only ends its record, so the list being walked does not shrink.
 */
#include "foundation/UpdateManager.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace ViredoVodededod {
namespace detail {

// The first number given is 1, which leaves 0 free to mark a record that serves nobody. Listeners
// and timers draw from the same sequence.
std::uint64_t nextUse() {
    static std::uint64_t next = 0;
    return ++next;
}

void UpdateRecord::Init(std::string_view name, UpdaterType type, BreakConditionHandler condition,
                        engine::Action<> update, engine::Action<> end) {
    _name.assign(name);
    _type = type;
    _condition = std::move(condition);
    _updateAction = std::move(update);
    _endAction = std::move(end);
    _enable = true;
}

// One step of a listener: the condition is asked first, and the update action runs only while it
// answers false. Once it answers true, the end action runs in that same pass and the listener
// ends. With an empty condition neither action runs and the record ends at its first step.
void UpdateRecord::Update() {
    if (!_enable) return;
    // Work whose owner or condition receiver is gone is dropped, never run.
    if ((owned && owner.expired()) || !_condition.alive()) {
        Destroy();
        return;
    }
    if (_condition) {
        // The condition may end its own listener. invoke then drops the callbacks before it
        // returns, so the tests of _updateAction and _endAction below find them empty and nothing
        // more is called.
        if (!invoke(*this, _condition)) {
            if (_updateAction)
                engine::guardedCall(_updateAction.owner(), "an update listener",
                                    [this] { invoke(*this, _updateAction); });
            return;
        }
        if (_endAction)
            engine::guardedCall(_endAction.owner(), "an update listener's end",
                                [this] { invoke(*this, _endAction); });
    }
    Destroy();
}

void UpdateRecord::Destroy() {
    _enable = false;
    if (calling == 0) dropCallbacks();
}

void UpdateRecord::dropCallbacks() {
    _condition = {};
    _updateAction = {};
    _endAction = {};
}

void TimerRecord::Start(std::string_view name, float interval, int repeatCount, engine::Action<> repeat,
                        engine::Action<> complete, bool ignoreTimeScale) {
    _name.assign(name);
    _interval = interval;
    _repeatCallback = std::move(repeat);
    _completeCallback = std::move(complete);
    _repeatCount = repeatCount;
    _ignoreTimeScale = ignoreTimeScale;
    _currentTime = 0;
    _currentRepeat = 0;
    // Zero and negative counts both loop, and a looping timer never reaches its complete callback.
    _loop = repeatCount <= 0;
    _enable = true;
    _pause = false;
}

// One step of a timer. The count is checked before time is added, so completion comes one pass
// after the last repeat: with interval 1, two repeats and steps of 0.5, passes 2 and 4 call the
// repeat callback and pass 5 the complete callback. A pause skips the whole body, so the elapsed
// time stands still.
void TimerRecord::Update() {
    if (!_enable || _pause) return;
    if ((owned && owner.expired()) || !_repeatCallback.alive()) {
        ForceEnd();
        return;
    }
    if (!_loop && _currentRepeat >= static_cast<float>(_repeatCount)) {
        if (_completeCallback)
            engine::guardedCall(_completeCallback.owner(), "a timer's end",
                                [this] { invoke(*this, _completeCallback); });
        // _enable was still on during the complete callback, so invoke kept the callbacks; they
        // are let go here instead.
        _enable = false;
        if (calling == 0) dropCallbacks();
        return;
    }
    _currentTime += _ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (_currentTime < _interval) return;
    // The excess is discarded and a pass calls at most once: with interval 1 and steps of 0.6, the
    // calls come at 1.2 and 2.4. An interval of 0 calls on each pass.
    _currentTime = 0;
    if (_repeatCallback)
        engine::guardedCall(_repeatCallback.owner(), "a timer", [this] { invoke(*this, _repeatCallback); });
    _currentRepeat += 1.0f;
}

void TimerRecord::ForceEnd() {
    _enable = false;
    _pause = false;
    if (calling == 0) dropCallbacks();
}

void TimerRecord::dropCallbacks() {
    _repeatCallback = {};
    _completeCallback = {};
}

}  // namespace detail

UpdateEvent UpdateManager::add(Listeners& list, std::string_view name, UpdaterType type,
                               BreakConditionHandler condition, engine::Action<> updateAction,
                               engine::Action<> endAction) {
    auto r = ObjectPoolManager::Instance().GetObject<detail::UpdateRecord>();
    // Must come before the handle is built, because the handle copies this number and compares it
    // on each access.
    r->use = detail::nextUse();
    r->Init(name, type, std::move(condition), std::move(updateAction), std::move(endAction));
    // Taking the pending owner also clears it, so the next record is not bound to this caller. The
    // owned flag tells a record without an owner from one whose owner has expired.
    r->owned = std::exchange(hasPendingOwner_, false);
    r->owner = std::exchange(pendingOwner_, {});
    UpdateEvent handle(r);
    list.push_back(std::move(r));
    return handle;
}

UpdateEvent UpdateManager::AddListener(std::string_view name, UpdaterType type,
                                       BreakConditionHandler condition, engine::Action<> updateAction,
                                       engine::Action<> endAction) {
    switch (type) {
        case UpdaterType::Update:
            return AddUpdateListener(name, std::move(condition), std::move(updateAction),
                                     std::move(endAction));
        case UpdaterType::FixedUpdate:
            return AddFixedUpdateListener(name, std::move(condition), std::move(updateAction),
                                          std::move(endAction));
        case UpdaterType::LateUpdate:
            return AddLateUpdateListener(name, std::move(condition), std::move(updateAction),
                                         std::move(endAction));
    }
    // Reached only for a value outside the enum. The pending owner is cleared here because no
    // record took it, and it would otherwise bind the next work added.
    hasPendingOwner_ = false;
    pendingOwner_ = {};
    return {};
}

UpdateEvent UpdateManager::AddUpdateListener(std::string_view name, BreakConditionHandler condition,
                                             engine::Action<> updateAction, engine::Action<> endAction) {
    return add(_updateEventList, name, UpdaterType::Update, std::move(condition), std::move(updateAction),
               std::move(endAction));
}
UpdateEvent UpdateManager::AddFixedUpdateListener(std::string_view name, BreakConditionHandler condition,
                                                  engine::Action<> updateAction, engine::Action<> endAction) {
    return add(_fixedUpdateEventList, name, UpdaterType::FixedUpdate, std::move(condition),
               std::move(updateAction), std::move(endAction));
}
UpdateEvent UpdateManager::AddLateUpdateListener(std::string_view name, BreakConditionHandler condition,
                                                 engine::Action<> updateAction, engine::Action<> endAction) {
    return add(_lateUpdateEventList, name, UpdaterType::LateUpdate, std::move(condition),
               std::move(updateAction), std::move(endAction));
}

void UpdateManager::remove(Listeners& list, const std::shared_ptr<detail::UpdateRecord>& record) {
    auto it = std::find(list.begin(), list.end(), record);
    if (it == list.end()) return;
    if (passing_ > 0) {
        // passing_ covers all lists, not just the one being walked: a late listener removed during
        // the update pass is ended now and leaves at the late sweep.
        record->Destroy();  // the sweep takes it out once the pass is over
        return;
    }
    std::shared_ptr<detail::UpdateRecord> r = std::move(*it);
    list.erase(it);
    // Cuts off old handles before the pool can hand the record out again.
    r->use = 0;
    ObjectPoolManager::Instance().ReturnObject(std::move(r));
}

void UpdateManager::RemoveUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record) {
    remove(_updateEventList, record);
}
void UpdateManager::RemoveFixedUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record) {
    remove(_fixedUpdateEventList, record);
}
void UpdateManager::RemoveLateUpdateListener(const std::shared_ptr<detail::UpdateRecord>& record) {
    remove(_lateUpdateEventList, record);
}

TimerEvent UpdateManager::StartTimerEvent(std::string_view name, float interval, int repeatCount,
                                          engine::Action<> repeatCallback, engine::Action<> completeCallback,
                                          bool ignoreTimeScale) {
    auto r = ObjectPoolManager::Instance().GetObject<detail::TimerRecord>();
    // The same order as in add: number first, then the handle. Start leaves the owner fields
    // alone, so they are set after it.
    r->use = detail::nextUse();
    r->Start(name, interval, repeatCount, std::move(repeatCallback), std::move(completeCallback),
             ignoreTimeScale);
    r->owned = std::exchange(hasPendingOwner_, false);
    r->owner = std::exchange(pendingOwner_, {});
    TimerEvent handle(r);
    _timerList.push_back(std::move(r));
    return handle;
}

void UpdateManager::RemoveTimerEvent(const std::shared_ptr<detail::TimerRecord>& record) {
    auto it = std::find(_timerList.begin(), _timerList.end(), record);
    if (it == _timerList.end()) return;
    if (passing_ > 0) {
        record->ForceEnd();
        return;
    }
    std::shared_ptr<detail::TimerRecord> r = std::move(*it);
    _timerList.erase(it);
    r->use = 0;
    ObjectPoolManager::Instance().ReturnObject(std::move(r));
}

// Records that have ended but not yet been swept are still counted.
std::size_t UpdateManager::ListenerCount(UpdaterType type) const {
    switch (type) {
        case UpdaterType::Update:
            return _updateEventList.size();
        case UpdaterType::FixedUpdate:
            return _fixedUpdateEventList.size();
        case UpdaterType::LateUpdate:
            return _lateUpdateEventList.size();
    }
    return 0;
}

template <class F>
void UpdateManager::passing(F&& f) {
    struct Depth {
        int& n;
        ~Depth() { --n; }
    };
    ++passing_;
    // Lowers the count even when f throws. A count stuck above zero would keep remove from ever
    // taking a record out directly.
    const Depth depth{passing_};
    f();
}

// Backward walks by index: records appended by callbacks lie beyond the start and wait for
// the next frame; nothing leaves a list until its sweep, so a record ended in a pass is
// handed to no one before that pass is over.
void UpdateManager::pass(Listeners& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // Points at the record, not at its slot in the list: a callback that adds a listener may
        // reallocate the vector, but the record itself stays where it is.
        detail::UpdateRecord* r = list[i].get();
        r->Update();
    }
}

void UpdateManager::sweep(Listeners& list) {
    // Going backward, an erase shifts only entries already visited: taking out index 2 of 4 moves
    // the last one to 2, and the walk goes on at 1.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->_enable) continue;
        std::shared_ptr<detail::UpdateRecord> r = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        r->use = 0;
        ObjectPoolManager::Instance().ReturnObject(std::move(r));
    }
}

void UpdateManager::passTimers() {
    for (std::size_t i = _timerList.size(); i-- > 0;) {
        detail::TimerRecord* r = _timerList[i].get();
        r->Update();
    }
}

void UpdateManager::sweepTimers() {
    for (std::size_t i = _timerList.size(); i-- > 0;) {
        if (_timerList[i]->_enable) continue;
        std::shared_ptr<detail::TimerRecord> r = std::move(_timerList[i]);
        _timerList.erase(_timerList.begin() + static_cast<std::ptrdiff_t>(i));
        r->use = 0;
        ObjectPoolManager::Instance().ReturnObject(std::move(r));
    }
}

// A failing callback ends the frame's passes; the next frame starts them again.
namespace {
// Keeps exceptions from leaving the frame callbacks and logs them with the phase name. A throw
// during a pass also skips its sweep; records already ended stay listed, do nothing when updated,
// and leave at the next sweep that is reached.
template <class F>
void guarded(const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::error("UpdateManager {}: {}", phase, e.what());
    } catch (...) {
        engine::Log::error("UpdateManager {}: unknown failure", phase);
    }
}
}  // namespace

// Timers come after the listeners, so a timer started by an update listener gets its first step in
// the same frame. Both share one guard: an exception that escapes the listener pass skips the
// timers for that frame.
void UpdateManager::update() {
    guarded("update", [this] {
        passing([this] { pass(_updateEventList); });
        sweep(_updateEventList);
        passing([this] { passTimers(); });
        sweepTimers();
    });
}

void UpdateManager::fixedUpdate() {
    guarded("fixed update", [this] {
        passing([this] { pass(_fixedUpdateEventList); });
        sweep(_fixedUpdateEventList);
    });
}

void UpdateManager::lateUpdate() {
    guarded("late update", [this] {
        passing([this] { pass(_lateUpdateEventList); });
        sweep(_lateUpdateEventList);
    });
}

}  // namespace ViredoVodededod
