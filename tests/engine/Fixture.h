// A runtime on a manual clock, for tests that need a world and frames.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <memory>

namespace engine::test {

class RuntimeFixture {
public:
    explicit RuntimeFixture(std::filesystem::path content = RUINFIELD_TEST_CONTENT) {
        Time::reset();
        Time::setRealClock([this] { return clock_; });
        rt = std::make_unique<Runtime>(RuntimeOptions{std::move(content), {}});
    }
    ~RuntimeFixture() {
        rt.reset();
        Time::reset();
    }
    // Advances the clock by `seconds` and runs one frame.
    void frame(double seconds = 1.0 / 30.0) {
        clock_ += seconds;
        rt->frame(false);
    }
    void frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }
    World& world() { return rt->world(); }

    std::unique_ptr<Runtime> rt;

private:
    double clock_ = 0;
};

}  // namespace engine::test
