/*
 * Plays skeleton animations given as JSON on scene objects and checks poses, event order and
 * completion. The fixture makes one object for each bone and one for the slot, and writes events
 * and completions into one log, so their order can be compared. Tests call play(), move the clock
 * by whole frames, then read transforms, the slot's alpha and the log.
 */
#include "AnimTestClock.h"

#include "engine/anim/BoneAnimator.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

class FakeImage : public Component, public IColored {
    RF_COMPONENT(FakeImage, Component)
public:
    Color color() const override { return c; }
    void setColor(Color v) override { c = v; }
    Color c{1};
};

// The arm rests at 90 degrees and its rotate keys are added to that, so "start" turns it from 90
// to 180. "unused" is declared, but no animation fires it.
const char* kSkeleton = R"({
  "bones": [ { "name": "root" },
             { "name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90 },
             { "name": "hand", "parent": "arm", "x": 5, "y": 0 } ],
  "slots": [ { "name": "glow", "bone": "hand", "object": "Glow", "color": "#ffffffff" } ],
  "events": [ "burst", "tick", "unused" ],
  "animations": {
    "start": { "duration": 1,
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } },
      "slots": { "glow": { "alpha": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } },
      "events": [ { "time": 0.4, "name": "burst" } ] },
    "idle": { "duration": 0.5, "events": [ { "time": 0, "name": "tick" } ] }
  }
})";

class BoneTest : public ::testing::Test {
protected:
    BoneTest() {
        World& w = clock.rt->world();
        fx = w.create("Fx");
        // The arm hangs under the root bone's object; the hand and its glow sit straight under Fx.
        root = w.create("root", &fx->transform());
        arm = w.create("arm", &root->transform());
        hand = w.create("hand", &fx->transform());
        glow = w.create("Glow", &fx->transform())->addComponent<FakeImage>();
        anim = fx->addComponent<BoneAnimator>();
        std::string error;
        anim->setSkeleton(Skeleton::fromJson(nlohmann::json::parse(kSkeleton), &error));
        EXPECT_EQ(error, "");
        anim->onEvent += [this](const std::string& e) { log.push_back("event:" + e); };
        anim->onComplete += [this](const std::string& a) { log.push_back("done:" + a); };
    }
    animtest::ManualClock clock;
    GameObject *fx, *root, *arm, *hand;
    FakeImage* glow;
    BoneAnimator* anim;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(BoneTest, PlaysOnceWithEventsThenCompletes) {
    ASSERT_TRUE(anim->play("start"));
    EXPECT_EQ(anim->currentAnimation(), "start");
    // The hand lies 5 along the arm, and the arm at (10, 0) is turned by 90 degrees: (10, 0) + (0,
    // 5) = (10, 5).
    EXPECT_NEAR(hand->transform().localPosition().x, 10, 1e-3);  // the arm points up at the start
    EXPECT_NEAR(hand->transform().localPosition().y, 5, 1e-3);
    clock.run(0.5f, 0.05f);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 135, 0.01f);  // its own 90 plus half of 90
    EXPECT_NEAR(glow->c.w, 0.5f, 1e-3);
    clock.run(1.0f, 0.05f);
    const std::vector<std::string> want{"event:burst", "done:start"};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentAnimation(), "");
    // At the end the arm points left (90 + 90): the hand, placed in skeleton space, lies 5 left of it.
    EXPECT_NEAR(hand->transform().localPosition().x, 5, 1e-3);
    EXPECT_NEAR(hand->transform().localPosition().y, 0, 1e-3);
    EXPECT_NEAR(hand->transform().localEulerAngles().z, 180, 1e-2);
    EXPECT_NEAR(glow->transform().localPosition().x, 5, 1e-3);
    EXPECT_NEAR(glow->c.w, 1, 1e-5);
}

TEST_F(BoneTest, LoopsCompleteEachLapAndQueueFollows) {
    anim->play("idle", true);
    clock.run(1.2f, 0.05f);
    // Laps of 0.5 s end at 0.5 and 1.0, so 1.2 s hold two completions and three starts, each start
    // firing the event at time 0.
    const std::vector<std::string> loops{"event:tick", "done:idle", "event:tick", "done:idle", "event:tick"};
    EXPECT_EQ(log, loops);
    log.clear();
    // The queued animation waits for the running lap, which ends at 1.5 s; the clock then gets to
    // 1.55 s.
    anim->addAnimation("start");
    clock.run(0.3f + 0.05f, 0.05f);
    EXPECT_EQ(anim->currentAnimation(), "start");
    EXPECT_EQ(log, std::vector<std::string>{"done:idle"});
    anim->setTimeScale(2);
    // At double speed 0.6 s cover 1.2 s of animation, more than the 1 s that "start" lasts.
    clock.run(0.6f, 0.05f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(log.back(), "done:start");
}

TEST_F(BoneTest, ReplayFromCompletionAndUnknownNames) {
    int plays = 0;
    anim->onComplete += [&](const std::string&) {
        // Starts the animation again from inside its own completion, twice, so three runs of 1 s
        // finish within the 4 s.
        if (++plays < 3) anim->play("start");
    };
    anim->play("start");
    clock.run(4.0f, 0.05f);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event:burst"), 3);
    EXPECT_FALSE(anim->play("dance"));
    EXPECT_TRUE(anim->skeleton()->hasEvent("unused"));
    EXPECT_FALSE(anim->skeleton()->hasEvent("missing"));
    std::string error;
    // Refused: the animation fires an event that the skeleton does not declare.
    EXPECT_FALSE(Skeleton::fromJson(
        nlohmann::json::parse(
            R"({"bones":[{"name":"a"}],"animations":{"x":{"events":[{"time":0,"name":"nope"}]}}})"),
        &error));
    // Refused: the parent "b" is not among the bones.
    EXPECT_FALSE(
        Skeleton::fromJson(nlohmann::json::parse(R"({"bones":[{"name":"a","parent":"b"}]})"), &error));
}
