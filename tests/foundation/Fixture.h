// A runtime on a manual clock for the foundation's tests, and a catcher of log lines.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace foundation::test {

// The folder is reached as a neighbour of the configured one: /t/engine would give
// /t/foundation/content.
inline std::filesystem::path contentDir() {
    return std::filesystem::path(RUINFIELD_TEST_CONTENT).parent_path() / "foundation" / "content";
}

class Fixture {
public:
    explicit Fixture(std::filesystem::path dataDir = {}) {
        engine::Time::reset();
        // The lambda holds this, so the fixture must stay where it is, and the clock must be taken
        // back before the fixture goes.
        engine::Time::setRealClock([this] { return clock_; });
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{contentDir(), std::move(dataDir)});
    }
    ~Fixture() {
        // The runtime is torn down first, while the manual clock is still in place.
        rt.reset();
        engine::Time::reset();
    }
    void frame(double seconds = 1.0 / 30.0) {
        // Time moves before the frame runs, so the frame sees these seconds as its delta.
        clock_ += seconds;
        rt->frame(false);
    }
    void frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }
    engine::World& world() { return rt->world(); }

    std::unique_ptr<engine::Runtime> rt;

private:
    double clock_ = 0;
};

// Every engine log line while it lives.
class LogCatcher {
public:
    LogCatcher() {
        // The earlier listener is kept and put back by the destructor, so nested catchers must end
        // in reverse order.
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogCatcher() { engine::Log::setListener(previous_); }
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines() {
        std::lock_guard lock(mutex_);
        // Returns a copy made under the lock, which lets count and contains walk the lines without
        // holding it.
        return lines_;
    }
    int count(engine::LogLevel level) {
        int n = 0;
        for (const auto& l : lines()) n += l.level == level ? 1 : 0;
        return n;
    }
    bool contains(std::string_view text) {
        for (const auto& l : lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    engine::Log::Listener previous_;
    std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace foundation::test
