// The client framework's timers: one-shot, looping, per-frame, per-second and count-down
// callbacks addressed by id, advanced once a frame by a host (TimerManager::Update) or the engine.
//
// Ids rise for ever, so a stale id never reaches a reused record; a timer whose owner object
// is gone cancels itself, and callbacks whose receiver is gone are not run.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Handles.h"
#include "foundation/FrameworkManager.h"
#include "foundation/ObjectPools.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TarnFramework {

class TimerManager;

class Timer {
public:
    using Callback = engine::Action<>;
    using FloatCallback = engine::Action<float>;

    static std::int64_t Register(float duration, Callback onComplete, FloatCallback onPerFrame,
                                 FloatCallback onPerSecond, FloatCallback onCountDown, bool isLoop,
                                 bool useRealTime, const engine::GameObject* autoDestroyOwner);
    static std::int64_t Wait(float duration, Callback onComplete);
    static std::int64_t CountDown(float duration, Callback onComplete, FloatCallback onCountDown);
    static std::int64_t RunBySeconds(float duration, Callback onComplete,
                                     const engine::GameObject* autoDestroyOwner);
    static std::int64_t RunPerFrame(FloatCallback onPerFrame);
    static std::int64_t RunPerFrame(FloatCallback onPerFrame, const engine::GameObject* autoDestroyOwner);
    static std::int64_t RunPerSecond(FloatCallback onPerSecond, const engine::GameObject* autoDestroyOwner);
    static void Cancel(std::int64_t useId);

    void Reset();
    void OnUpdate(float deltaTime);
    void CancelSelf() { IsCancelled = true; }

    std::int64_t UseId = 0;
    bool IsCancelled = false;

private:
    float now() const;

    float _duration = 0;
    Callback _onComplete;
    FloatCallback _onPerFrame;
    FloatCallback _onPerSecond;
    FloatCallback _onCountDown;
    bool _isLoop = false;
    bool _usesRealTime = false;
    engine::ObjectRef _autoDestroyOwner;
    bool _hasAutoDestroyOwner = false;
    static std::int64_t _allocUseId;
    float _startTime = 0;
    float _elapsedTimeTemp = 0;
    float _elapsedSecond = 0;
};

class TimerManager : public IManager, public IUpdateProxy {
public:
    static constexpr int capacity = 10;
    static TimerManager& Instance();

    std::shared_ptr<Timer> Get();
    bool TryGet(std::int64_t useId, std::shared_ptr<Timer>& timer) const;
    // The host's tick (the framework bootstrap): once a host ticks the timers in a run, the
    // engine's ticker leaves them to it, so they never advance twice in a frame.
    void Update(float deltaTime) override;
    // The engine's tick, once a frame, for when no host ticks the timers.
    void EngineTick(float deltaTime);
    void RemoveTimer();
    void Init() override {}
    void Dispose() {}
    float TimeSinceUpdate() const override { return timeSinceUpdate_; }
    void SetTimeSinceUpdate(float value) override { timeSinceUpdate_ = value; }

    std::size_t Count() const { return _timers.size(); }

private:
    TimerManager() : _objectPool(capacity) {}
    void advance(float deltaTime);

    std::vector<std::shared_ptr<Timer>> _timers;
    MiniObjectPool<Timer> _objectPool;
    float timeSinceUpdate_ = 0;
    engine::LifeToken hostRun_;    // the run in which a host ticked
    engine::LifeToken engineRun_;  // the run and frame of the engine's last tick
    long engineFrame_ = -1;
};

}  // namespace TarnFramework
