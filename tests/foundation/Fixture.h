// A runtime on a manual clock for the foundation's tests.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <memory>

namespace foundation::test {

class Fixture {
  public:
    Fixture() {
        engine::Time::reset();
        engine::Time::setRealClock([this] { return clock_; });
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_TEST_CONTENT, {}});
    }
    ~Fixture() {
        rt.reset();
        engine::Time::reset();
    }
    void frame(double seconds = 1.0 / 30.0) {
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

}  // namespace foundation::test
