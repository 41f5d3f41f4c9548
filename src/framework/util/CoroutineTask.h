// Routine tasks: a routine wrapped so that it can be started, paused, resumed and stopped,
// telling when it ends and whether it was stopped by hand. CoroutineTaskManager is the
// component that runs them, made on first use. Main thread only.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

#include <memory>

class CoroutineTaskManager : public engine::Component {
    RF_COMPONENT(CoroutineTaskManager, engine::Component)
public:
    class Task {
    public:
        explicit Task(engine::Routine coroutine) : _coroutine(std::move(coroutine)) {}
        // Starts the wrapper from the next frame; nothing while running.
        void Start();
        // Ends the task at the wrapper's next resumption, with Finished(true).
        void Stop();
        void Pause() { _paused = true; }
        void Resume() { _paused = false; }
        bool Running() const { return _running; }
        bool Paused() const { return _paused; }

        engine::Action<bool> Finished;  // with true when stopped by hand

    private:
        friend class CoroutineTaskManager;
        static engine::Routine CallWrapper(std::shared_ptr<Task> self, unsigned generation);
        std::weak_ptr<Task> self_;
        engine::Routine _coroutine;
        bool _running = false;
        bool _paused = false;
        bool _stopped = false;
        unsigned generation_ = 0;  // each Start gets its own wrapper; older ones bow out
    };

    static std::shared_ptr<Task> CreateTask(engine::Routine coroutine);
};

class CoroutineTask {
public:
    explicit CoroutineTask(engine::Routine c, bool autoStart = true);
    CoroutineTask(const CoroutineTask&) = delete;
    CoroutineTask& operator=(const CoroutineTask&) = delete;
    void Start() { _task->Start(); }
    void Stop() { _task->Stop(); }
    void Pause() { _task->Pause(); }
    void Resume() { _task->Resume(); }
    bool Running() const { return _task->Running(); }
    bool Paused() const { return _task->Paused(); }

    engine::Event<bool> Finished;

private:
    void TaskFinished(bool manual) { Finished(manual); }
    std::shared_ptr<CoroutineTaskManager::Task> _task;
    engine::Trackable life_;  // the task's callback ends with this object
};
