#include "framework/util/CoroutineTask.h"

#include "engine/core/Trackable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/Singleton.h"

namespace {
struct ManagerState {
    engine::LifeToken run;
    engine::Ref<CoroutineTaskManager> manager;
};
ManagerState& state() {
    static ManagerState s;
    const engine::LifeToken now = singleton_detail::currentRun();
    if (!singleton_detail::sameRun(s.run, now)) s = ManagerState{now, {}};
    return s;
}
CoroutineTaskManager* manager() {
    ManagerState& s = state();
    if (!s.manager) {
        engine::GameObject* go = engine::Runtime::get().world().create("CoroutineTaskManager");
        s.manager = go->addComponent<CoroutineTaskManager>();
    }
    return s.manager.get();
}
}  // namespace

std::shared_ptr<CoroutineTaskManager::Task> CoroutineTaskManager::CreateTask(engine::Routine coroutine) {
    manager();
    auto task = std::make_shared<Task>(std::move(coroutine));
    task->self_ = task;
    return task;
}

void CoroutineTaskManager::Task::Start() {
    if (_running) return;
    _running = true;
    _stopped = false;
    ++generation_;
    if (auto self = self_.lock()) manager()->startRoutine(CallWrapper(self, generation_));
}

void CoroutineTaskManager::Task::Stop() {
    _stopped = true;
    _running = false;
}

engine::Routine CoroutineTaskManager::Task::CallWrapper(std::shared_ptr<Task> self, unsigned generation) {
    co_await engine::NextFrame{};
    while (self->_running && self->generation_ == generation) {
        if (self->_paused) {
            co_await engine::NextFrame{};
            continue;
        }
        // One step of the wrapped routine; its own waits hold it back inside step().
        if (!self->_coroutine.step()) {
            self->_running = false;
            break;
        }
        co_await engine::NextFrame{};
    }
    // A wrapper replaced by a later Start was stopped by hand.
    const bool manual = self->generation_ != generation || self->_stopped;
    self->Finished(manual);
}

CoroutineTask::CoroutineTask(engine::Routine c, bool autoStart)
    : _task(CoroutineTaskManager::CreateTask(std::move(c))) {
    _task->Finished = engine::Action<bool>(life_, [this](bool manual) { TaskFinished(manual); });
    if (autoStart) _task->Start();
}
