// The running engine: the world and the services around it, and the frame that drives them.
//
// One runtime lives at a time; the host makes it, and tests make their own.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace engine {

struct RuntimeOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;  // empty: files of the player stay in memory
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();
    static Runtime* tryGet();
    // True once the runtime has begun to tear down: nothing new should be made then.
    bool tearingDown() const { return tearingDown_; }

    World& world() { return *world_; }
    Assets& assets() { return assets_; }
    Input& input() { return input_; }
    Prefs& prefs() { return prefs_; }
    Application& app() { return app_; }
    RoutineRunner& routines() { return routines_; }
    ComponentRegistry& registry() { return registry_; }
    SceneManager& scenes() { return scenes_; }

    // Systems are kept in the order they were added, and torn down in reverse.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back({typeid(T), std::move(s)});
        return ref;
    }
    template <class T>
    T* system() const {
        for (const auto& [type, s] : systems_)
            if (type == typeid(T)) return static_cast<T*>(s.get());
        return nullptr;
    }

    // One frame: clock, input, fixed steps, updates, routines, late updates, then the
    // end-of-frame destruction. When `draw` is set the frame draws what the frame before left,
    // while the physics simulates its first fixed step. While the application is paused (in the
    // background) nothing runs and nothing is drawn: the answer is whether the frame ran.
    bool frame(bool draw = true);
    // Whether the frame draws during the fixed step being taken (its first, in a drawn frame).
    bool drawsDuringStep() const { return drawsDuringStep_; }
    // Queues work for the main thread from any thread; it runs at the start of the next frame.
    void postToMainThread(std::function<void()> work);
    // Work that runs once at the end of the current frame, after destruction.
    void atEndOfFrame(Action<> action) { endOfFrame_.push_back(std::move(action)); }

private:
    // Systems may be added while others run (a first use from inside a frame): walk by index.
    void eachSystem(void (System::*phase)()) {
        for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].second.get()->*phase)();
    }

    Application app_;
    Assets assets_;
    Input input_;
    Prefs prefs_;
    RoutineRunner routines_;
    ComponentRegistry registry_;
    SceneManager scenes_;
    std::unique_ptr<World> world_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<Action<>> endOfFrame_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    float fixedAccumulator_ = 0;
    bool drawsDuringStep_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
