// Routines that worker threads hand to the main thread, which runs them over several frames.
// A worker may block until its routine has finished.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentType.h"

#include <atomic>
#include <memory>
#include <thread>

namespace TarnFramework::Foundation {

class MainThreadTask : public engine::Component {
    RF_COMPONENT(MainThreadTask, engine::Component)
public:
    // Set once, never cleared.
    class Flag {
    public:
        void Set() { m_isFinished.store(1); }
        bool IsSet() const { return m_isFinished.load() != 0; }

    private:
        std::atomic<int> m_isFinished{0};
    };

    static void Init();
    static void RunAsync(engine::Action<> action);
    static void RunAsync(engine::Routine routine);
    // For worker threads only: blocks until the routine has run, `cancelFlag` is set or the
    // service stops.
    static void RunUntilFinish(engine::Action<> action, const std::shared_ptr<Flag>& cancelFlag = nullptr);
    static void RunUntilFinish(engine::Routine routine, const std::shared_ptr<Flag>& cancelFlag = nullptr);
    static std::thread::id MainThreadId();
    static bool Stopped();

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    static bool IsMainThread() { return false; }
};

}  // namespace TarnFramework::Foundation
