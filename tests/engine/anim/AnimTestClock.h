// A runtime whose real clock the test moves by hand.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <memory>

namespace animtest {

struct ManualClock {
    ManualClock() {
        engine::Time::reset();
        engine::Time::setRealClock([this] { return now; });
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_TEST_CONTENT, {}});
    }
    ~ManualClock() {
        rt.reset();
        engine::Time::reset();
    }
    // Runs `frames` frames of `step` seconds each.
    void run(float seconds, float step = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            now += step;
            rt->frame(false);
        }
    }
    double now = 0;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace animtest
