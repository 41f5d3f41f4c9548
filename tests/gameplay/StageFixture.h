// A stage without a window: a runtime over the real content with physics, the game's tables
// and a new player in memory, and the stage controller that the scene's pieces ask played by the
// test.
#pragma once

#include "../engine/Fixture.h"

#include "engine/core/Math.h"
#include "engine/core/Trackable.h"
#include "foundation/EventArgs.h"
#include "gameplay/stage/StageLinks.h"

#include <string>
#include <vector>

namespace gameplay_test {

class StageFixture : public engine::test::RuntimeFixture, public Ruinfield::IStagePlay {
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

    bool InGaming() const override { return inGaming; }
    void SetCurrentPercent(float share) override { reported.push_back(share); }
    engine::Vec3 ShootPos() const override { return shootPos; }
    engine::Vec3 GunPos() const override { return gunPos; }
    void SetRewardProcess(float process) override { progress.push_back(process); }
    void SuccessEndGame() override { ++wins; }

    bool inGaming = true;
    std::vector<float> reported;  // shares told to the stage controller
    engine::Vec3 shootPos{0, 12, -40}, gunPos{0, 12, -40};
    std::vector<float> progress;  // a reward stage's rig's progress told to the controller
    int wins = 0;                 // wins asked of the controller

private:
    engine::Trackable owner_;
    std::vector<int> events_;
};

}  // namespace gameplay_test
