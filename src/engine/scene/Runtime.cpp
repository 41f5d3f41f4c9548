#include "engine/scene/Runtime.h"

#include "engine/assets/VoxelStructure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : assets_(options.contentDir),
      prefs_(options.dataDir.empty() ? std::filesystem::path{} : options.dataDir / "prefs.json"),
      world_(std::make_unique<World>()) {
    app_.persistentDataPath = options.dataDir;
    app_.systemLanguage = detectSystemLanguage();
    registry_.add<Transform>();
    assets_.registerLoader<TextAsset>([](Assets& a, std::string_view path) -> std::shared_ptr<TextAsset> {
        auto text = a.loadText(path, {".json", ".txt", ".bytes"});
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    });
    registerVoxelLoader(assets_);
    g_runtime = this;
}

Runtime::~Runtime() {
    tearingDown_ = true;
    routines_.clear();
    world_.reset();
    while (!systems_.empty()) systems_.pop_back();
    if (g_runtime == this) g_runtime = nullptr;
}

Runtime& Runtime::get() {
    if (!g_runtime) {
        Log::error("no engine runtime is running");
        std::abort();
    }
    return *g_runtime;
}

Runtime* Runtime::tryGet() {
    return g_runtime;
}

void Runtime::postToMainThread(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

bool Runtime::frame(bool draw) {
    // As on a phone, an application in the background gets no frames: its game time, timers,
    // tweens, routines, physics and main-thread work wait for its return.
    if (app_.paused()) return false;
    Time::beginFrame();
    input_.beginFrame();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
    for (auto& work : posted) work();

    // A drawn frame shows what the frame before left. It goes out in its two halves while the
    // physics simulates a step, which the drawing does not read: the first beside the first
    // step, the rest beside the second; a half with no step left for it is drawn after them.
    enum class Half { first, rest, none };
    Half next = draw ? Half::first : Half::none;
    // Fixed steps follow game time; a few at most per frame so a slow frame cannot snowball.
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime() && steps < 4) {
        fixedAccumulator_ -= Time::fixedDeltaTime();
        const Half half = std::exchange(next, next == Half::first ? Half::rest : Half::none);
        drawsDuringStep_ = half != Half::none;
        world_->fixedUpdate();
        eachSystem(&System::fixedUpdate);
        if (std::exchange(drawsDuringStep_, false))
            eachSystem(half == Half::first ? &System::render : &System::renderRest);
        eachSystem(&System::fixedUpdateDone);
        ++steps;
    }
    if (steps == 4) fixedAccumulator_ = 0;
    if (next == Half::first) eachSystem(&System::render);
    if (next != Half::none) eachSystem(&System::renderRest);

    world_->update();
    eachSystem(&System::update);
    routines_.tick();
    scenes_.update();
    world_->lateUpdate();
    eachSystem(&System::lateUpdate);
    world_->endFrame();
    eachSystem(&System::endFrame);
    auto actions = std::exchange(endOfFrame_, {});
    for (auto& a : actions) a();
    return true;
}

}  // namespace engine
