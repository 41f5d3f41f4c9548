// A stage without a window: a runtime over the real content with physics, the game's tables
// and a new player in memory, and the stage controller's seam answered by the test.
#pragma once

#include "../engine/Fixture.h"

#include "engine/core/Math.h"
#include "engine/core/Trackable.h"
#include "foundation/EventArgs.h"

#include <string>
#include <vector>

namespace gameplay_test {

class StageFixture : public engine::test::RuntimeFixture {
public:
    StageFixture();
    ~StageFixture();

    // Loads a scene of the content at once.
    bool loadScene(const std::string& path);
    // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class F>
    bool runUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Screen pixels of a world point as the main camera sees it.
    engine::Vec2 screenOf(engine::Vec3 world) const;
    // Events raised since the last take, by number.
    std::vector<int> takeEvents();
    int count(const std::vector<int>& events, int type) const;

    bool inGaming = true;
    std::vector<float> reported;  // shares told to the stage controller
    engine::Vec3 shootPos{0, 12, -40}, gunPos{0, 12, -40};

private:
    engine::Trackable owner_;
    std::vector<int> events_;
};

}  // namespace gameplay_test
