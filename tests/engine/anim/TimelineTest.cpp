/*
 * Runs timelines of signal, transform, activation and audio tracks against a small rig and checks
 * what happened and when. Signals arrive as named messages on components, whose handlers write to
 * the log that g_log points at. Tests start the player, advance the hand-moved clock or the player
 * itself, then compare the log, the poses and the player's state. Separate tests cover refused
 * JSON, a timeline loaded by path and the component registry.
 */
#include "AnimTestClock.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The handlers write through this without a null check, so a test must point it at a live log
// before a signal can fire, and clear it when that log goes away.
std::vector<std::string>* g_log = nullptr;

class Receiver : public Component {
    RF_COMPONENT(Receiver, Component)
public:
    // A marker's name is matched with the message name given here, not with the method's:
    // "OnTimelineEnd" runs OnEnd().
    static void describe(Fields<Receiver>& f) {
        f.message("A", &Receiver::OnA)
            .message("B", &Receiver::OnB)
            .message("OnTimelineEnd", &Receiver::OnEnd);
    }
    bool pauseOnEnd = false;
    void OnA() { g_log->push_back("A"); }
    void OnB() { g_log->push_back("B"); }
    void OnEnd() {
        g_log->push_back("End");
        // Pauses the player from inside the signal it is just firing.
        if (pauseOnEnd) getComponent<TimelinePlayer>()->pause();
    }
};

class ChildReceiver : public Component {
    RF_COMPONENT(ChildReceiver, Component)
public:
    static void describe(Fields<ChildReceiver>& f) { f.message("C", &ChildReceiver::OnC); }
    void OnC() { g_log->push_back("C"); }
};

// The first track's markers are not in time order, and targets are paths below the player's
// object, as in Cam/Gun.
const char* kTimeline = R"({
  "duration": 3,
  "tracks": [
    { "type": "signal", "markers": [ { "time": 1.0, "name": "B" }, { "time": 0.5, "name": "A" },
                                     { "time": 2.0, "name": "OnTimelineEnd" }, { "time": 2.5, "name": "B" } ] },
    { "type": "signal", "target": "Cam", "markers": [ { "time": 0.75, "name": "C" } ] },
    { "type": "transform", "target": "Cam", "keys": [
        { "time": 0, "position": [0, 0, -10], "rotation": [0, 0, 0] },
        { "time": 2, "position": [0, 10, -10], "rotation": [0, 90, 0] } ] },
    { "type": "activation", "target": "Cam/Gun", "clips": [ { "start": 1.5, "end": 2.2 } ] },
    { "type": "audio", "target": "Cam", "clips": [ { "time": 0.25, "clip": "audio/Audio/coin" } ] }
  ]
})";

class TimelineTest : public ::testing::Test {
protected:
    TimelineTest() {
        g_log = &log;
        rig = clock.rt->world().create("Rig");
        cam = clock.rt->world().create("Cam", &rig->transform());
        gun = clock.rt->world().create("Gun", &cam->transform());
        receiver = rig->addComponent<Receiver>();
        cam->addComponent<ChildReceiver>();
        player = rig->addComponent<TimelinePlayer>();
        std::string error;
        player->setTimeline(Timeline::fromJson(nlohmann::json::parse(kTimeline), &error));
        EXPECT_EQ(error, "");
    }
    ~TimelineTest() override { g_log = nullptr; }
    animtest::ManualClock clock;
    std::vector<std::string> log;
    GameObject *rig, *cam, *gun;
    Receiver* receiver;
    TimelinePlayer* player;
};

}  // namespace

TEST_F(TimelineTest, FiresEachSignalOnceInTimeOrder) {
    player->play();
    clock.run(5.0f, 0.1f);
    // Both signal tracks merge by time: A 0.5, C 0.75, B 1.0, End 2.0, B 2.5.
    const std::vector<std::string> want{"A", "C", "B", "End", "B"};
    EXPECT_EQ(log, want);
    EXPECT_TRUE(player->isPlaying());  // held on its last frame
    EXPECT_FLOAT_EQ(player->time(), 3);
    // The last key is at 2 s; its pose holds for the rest of the timeline.
    EXPECT_NEAR(cam->transform().localPosition().y, 10, 1e-4);
    EXPECT_NEAR(cam->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(gun->activeSelf());
}

TEST_F(TimelineTest, PlayFromSkipsEarlierSignalsAndShowsThatTime) {
    player->setInitialTime(0.8f);
    player->play();
    // Already posed by play(), before a frame runs: 0.8 s of the 2 s between the keys gives 10 *
    // 0.4 = 4.
    EXPECT_NEAR(cam->transform().localPosition().y, 4, 1e-4);
    // Reaches 1.3 s, past B at 1.0; A at 0.5 and C at 0.75 lie before the start and stay silent.
    clock.run(0.5f, 0.1f);
    const std::vector<std::string> want{"B"};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(cam->getComponent<AudioSource>());  // the sound cue before the start is skipped too
}

TEST_F(TimelineTest, SignalThatPausesHoldsLaterOnesUntilResume) {
    receiver->pauseOnEnd = true;
    player->play();
    clock.run(1.6f, 0.1f);
    EXPECT_TRUE(gun->activeSelf());  // inside its activation clip
    // One long step crosses the end marker and the one after it; the pause stops at the first.
    player->advance(1.0f);
    EXPECT_TRUE(player->isPaused());
    EXPECT_FLOAT_EQ(player->time(), 2.0f);
    // A paused player ignores the clock, so the second B, at 2.5, must still be missing.
    clock.run(1.0f, 0.1f);
    EXPECT_EQ(log.back(), "End");
    player->resume();
    // Runs from 2.0 to 3.0 s: the B at 2.5 fires, and End, whose time the player stood on, does
    // not fire again.
    clock.run(1.0f, 0.1f);
    const std::vector<std::string> want{"A", "C", "B", "End", "B"};
    EXPECT_EQ(log, want);
}

TEST_F(TimelineTest, RunsOnGameTimeAndLoopsOrStops) {
    Time::setTimeScale(0);
    player->play();
    clock.run(1.0f, 0.1f);
    EXPECT_FLOAT_EQ(player->time(), 0);
    Time::setTimeScale(1);
    clock.run(0.3f, 0.1f);
    // The fixture gives Cam no AudioSource; it appears with the cue at 0.25 s.
    auto* src = cam->getComponent<AudioSource>();
    ASSERT_TRUE(src);  // the sound cue played on its target
    EXPECT_TRUE(src->isPlaying());

    player->setWrapMode(TimelineWrap::Loop);
    clock.run(3.5f, 0.1f);  // round once: the early signals fire again
    // 0.3 + 3.5 = 3.8 s, which is 0.8 s into the second round and so past A at 0.5 again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A"), 2);

    int stops = 0;
    player->stopped += [&stops] { ++stops; };
    player->setWrapMode(TimelineWrap::None);
    // From 0.8 s the end at 3 s comes after 2.2 s, and the time left over must not raise stopped
    // again.
    clock.run(3.5f, 0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(stops, 1);
}

TEST(TimelineAsset, RefusesBadContent) {
    std::string error;
    EXPECT_FALSE(Timeline::fromJson(nlohmann::json::parse(R"({"tracks":[{"type":"dance"}]})"), &error));
    EXPECT_NE(error.find("dance"), std::string::npos);
    EXPECT_FALSE(Timeline::fromJson(
        nlohmann::json::parse(R"({"tracks":[{"type":"transform","keys":[{"time":0,"position":[1,2]}]}]})"),
        &error));
    EXPECT_FALSE(Timeline::fromJson(
        nlohmann::json::parse(R"({"tracks":[{"type":"transform","keys":[{"time":0,"ease":"Wobble"}]}]})"),
        &error));
    auto tl = Timeline::fromJson(
        nlohmann::json::parse(R"({"tracks":[{"type":"signal","markers":[{"time":4,"name":"x"}]}]})"));
    ASSERT_TRUE(tl);
    // No duration is given, so the last marker's time, 4, sets it.
    EXPECT_FLOAT_EQ(tl->duration, 4);
}

TEST(TimelineContent, LoadsByPathAndPlaysOnAwake) {
    animtest::ManualClock clock;
    std::vector<std::string> log;
    g_log = &log;
    World& w = clock.rt->world();
    TimelinePlayer* player = nullptr;
    GameObject* cam = nullptr;
    {
        // Nothing here calls play(), so playOnAwake must be set before the player wakes; the batch
        // covers both adding the component and reading its fields.
        World::Batch batch(w);
        auto* rig = w.create("Rig");
        cam = w.create("Cam", &rig->transform());
        rig->addComponent<Receiver>();
        player = rig->addComponent<TimelinePlayer>();
        const auto& type = componentTypeOf<TimelinePlayer>();
        FieldContext ctx;
        EXPECT_TRUE(type.fields.read(
            nlohmann::json{{"timeline", "anim/Timelines/intro"}, {"playOnAwake", true}, {"wrapMode", 2}},
            type.self(player), ctx));
    }
    clock.run(0.1f, 0.05f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->duration(), 2);
    clock.run(0.9f, 0.05f);
    EXPECT_NEAR(cam->transform().localPosition().y, 5, 1e-3);
    clock.run(1.5f, 0.05f);
    EXPECT_EQ(log, std::vector<std::string>{"End"});
    EXPECT_FALSE(player->isPlaying());  // no wrap: stopped at the end
    EXPECT_NEAR(cam->transform().localPosition().z, 5, 1e-4);
    g_log = nullptr;
}

TEST(AnimRegistry, NamesTheComponents) {
    ComponentRegistry registry;
    registerAnimComponents(registry);
    EXPECT_TRUE(registry.find("TimelinePlayer"));
    EXPECT_TRUE(registry.find("BoneAnimator"));
}
