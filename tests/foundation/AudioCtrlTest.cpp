/*
 * Drives the shared audio controller through its kinds of sound: background music, a single sound,
 * pools of overlapping sounds, interface sounds and sounds attached to world objects. A play
 * request takes an idle player or adds one to the pool, and a sound that is not looped holds a
 * timer that releases its player at the end. The tests step frames of 1/30 s to let clips run out,
 * then read the sources directly. Because the controller and the timer list outlive a test, the
 * fixture starts and clears them each time.
 */
#include "Fixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "foundation/FrameworkTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using TarnFramework::AudioCtrl;
using TarnFramework::TimerManager;

class AudioCtrlTest : public ::testing::Test {
protected:
    AudioCtrlTest() { audio().Init(); }
    // The end timers live in the process-wide timer list: none is left for the next test.
    // Disposing leaves the 2D pool playing, so it is stopped as well.
    ~AudioCtrlTest() override {
        audio().Dispose();
        audio().StopAllSingleSound2D();
        TimerManager::Instance().RemoveTimer();
    }
    static AudioCtrl& audio() { return AudioCtrl::Instance(); }
    // Looks only at direct children of the controller's root, where the pooled players hang under
    // a fixed name for each pool.
    int childrenNamed(const char* name) {
        int n = 0;
        for (engine::Transform* c : audio().root()->transform().children())
            n += c->gameObject().name() == name;
        return n;
    }
    foundation::test::Fixture fx;
};

TEST_F(AudioCtrlTest, MakesItsObjectsAndFixedSources) {
    engine::GameObject* root = audio().root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "AudioCtrl");
    EXPECT_NE(root->getComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(root->scene(), 0);  // survives scene loads
    ASSERT_NE(audio().backgroundSource(), nullptr);
    EXPECT_EQ(audio().backgroundSource()->gameObject().name(), "BackgroundAudio");
    EXPECT_FLOAT_EQ(audio().backgroundSource()->volume(), 0.2f);
    EXPECT_EQ(audio().backgroundSource()->priority(), 0);
    EXPECT_FALSE(audio().backgroundSource()->playOnAwake());
    EXPECT_EQ(audio().singleSource()->priority(), 10);
}

TEST_F(AudioCtrlTest, MultiplePoolGrowsToTheLargestOverlapAndReusesIdlePlayers) {
    audio().PlayMultipleSound("Audio/beep", false, 1);
    audio().PlayMultipleSound("Audio/beep", false, 1);
    EXPECT_EQ(audio().multiplePool().size(), 2u);
    fx.frame();
    // The first two sounds are still playing a frame later, so the third needs a player of its
    // own.
    audio().PlayMultipleSound("Audio/beep", false, 1);
    ASSERT_EQ(audio().multiplePool().size(), 3u);
    EXPECT_EQ(childrenNamed("MultipleAudio"), 3);
    for (const auto& p : audio().multiplePool()) {
        EXPECT_TRUE(p->isPlaying());
        EXPECT_EQ(p->priority(), 20);
    }

    fx.frames(30);  // one second: all three have ended
    for (const auto& p : audio().multiplePool()) EXPECT_FALSE(p->isPlaying());
    audio().PlayMultipleSound("Audio/warning", false, 1);
    EXPECT_EQ(audio().multiplePool().size(), 3u);
    // All three players were idle and the first was taken, so the pool stays at three.
    EXPECT_TRUE(audio().multiplePool()[0]->isPlaying());
    EXPECT_FALSE(audio().multiplePool()[1]->isPlaying());

    audio().ClearIdleMultipleAudioSource();
    // Only the playing one is kept. The pool shrinks at once, but the two removed objects leave
    // the root at the end of the frame run next.
    EXPECT_EQ(audio().multiplePool().size(), 1u);
    fx.frame();
    EXPECT_EQ(childrenNamed("MultipleAudio"), 1);
}

TEST_F(AudioCtrlTest, StopByPathStopsOnlyThatClip) {
    audio().StopMultipleSound("Audio/warning");  // never played: loads it, stops nothing
    EXPECT_TRUE(audio().multiplePool().empty());
    EXPECT_NE(audio().ExtractIdleAudioClip("Audio/warning"), nullptr);

    audio().PlayMultipleSound("Audio/warning", true, 1);
    audio().PlayMultipleSound("Audio/beep", false, 1);
    audio().PlayMultipleSound("Audio/warning", true, 1);
    // 45 frames are 1.5 s.
    fx.frames(45);  // past both clips' length: the loops still sound, the beep is done
    ASSERT_EQ(audio().multiplePool().size(), 3u);
    EXPECT_TRUE(audio().multiplePool()[0]->isPlaying());
    EXPECT_TRUE(audio().multiplePool()[2]->isPlaying());

    audio().PlayMultipleSound("Audio/beep", false, 1);  // takes the free player, not a looping one
    EXPECT_EQ(audio().multiplePool().size(), 3u);
    // Stops both loops that use this clip and leaves the beep in the middle player alone.
    audio().StopMultipleSound("Audio/warning");
    EXPECT_FALSE(audio().multiplePool()[0]->isPlaying());
    EXPECT_TRUE(audio().multiplePool()[1]->isPlaying());
    EXPECT_FALSE(audio().multiplePool()[2]->isPlaying());
}

TEST_F(AudioCtrlTest, AMissingClipIsCachedAsNoneAndPlaysNothing) {
    EXPECT_EQ(audio().ExtractIdleAudioClip("Audio/nothingHere"), nullptr);
    audio().PlayMultipleSound("Audio/nothingHere", false, 1);
    // A player is added even though there is no clip; it stays idle, and its timer id of -1 means
    // that no end is awaited.
    ASSERT_EQ(audio().multiplePool().size(), 1u);
    EXPECT_FALSE(audio().multiplePool()[0]->isPlaying());
    EXPECT_EQ(audio().multiplePool()[0]->timerId, -1);
    audio().PlayBackgroundMusic("Audio/nothingHere", true, 1);
    EXPECT_FALSE(audio().backgroundSource()->isPlaying());
}

TEST_F(AudioCtrlTest, BackgroundRestartsAndTheListenerSwitchSilencesWithoutStopping) {
    audio().PlayBackgroundMusic("Audio/tune", true, 1);
    fx.frames(10);
    EXPECT_GT(audio().backgroundSource()->time(), 0.2f);
    audio().PlayBackgroundMusic("Audio/tune", true, 1);
    // Ten frames had brought the tune to about 0.33 s, so a position under 0.05 s shows that
    // playing it again starts from the beginning.
    EXPECT_LT(audio().backgroundSource()->time(), 0.05f);
    EXPECT_FLOAT_EQ(audio().backgroundSource()->volume(), 0.2f);

    audio().SwitchAudioListener(false);
    EXPECT_FLOAT_EQ(engine::Audio::get().volume(), 0);
    fx.frames(5);
    // The switch sets the overall volume to 0 and pauses nothing, so the music is still running
    // when sound returns.
    EXPECT_TRUE(audio().backgroundSource()->isPlaying());
    audio().SwitchAudioListener(true);
    EXPECT_FLOAT_EQ(engine::Audio::get().volume(), 1);
    EXPECT_TRUE(audio().backgroundSource()->isPlaying());

    audio().StopBackgroundMusic();
    EXPECT_FALSE(audio().backgroundSource()->isPlaying());
}

TEST_F(AudioCtrlTest, EndTimersDoNotPileUpOverManyPlays) {
    fx.frame();
    const std::size_t before = TimerManager::Instance().Count();
    std::size_t most = 0;
    for (int i = 0; i < 300; ++i) {
        audio().PlayMultipleSound(i % 2 ? "Audio/beep" : "Audio/warning", false, 1);
        audio().PlaySingleSound2D("Audio/beep", false, 1);
        // Every third round waits 20 frames and the others 2, which mixes sounds that run out with
        // sounds that overlap.
        fx.frames(i % 3 == 0 ? 20 : 2);
        most = std::max(most, TimerManager::Instance().Count());
    }
    const std::size_t pools = audio().multiplePool().size() + audio().singlePool2D().size();
    // There may be at most one timer for each player on top of those present before. With 600
    // plays in all, timers that outlived their sounds would soon pass this limit, and players that
    // were not reused would pass the limit of 20.
    EXPECT_LE(most, before + pools);
    EXPECT_LE(pools, 20u);
}

TEST_F(AudioCtrlTest, AnEndedPlayerIsReleasedAndALoopPlaysOnWithoutAJump) {
    audio().PlayMultipleSound("Audio/beep", false, 1);
    audio().PlayMultipleSound("Audio/tune", true, 1);
    const auto& once = *audio().multiplePool()[0];
    const auto& loop = *audio().multiplePool()[1];
    // Only a sound with an end needs a timer to release its player; a loop has none.
    EXPECT_NE(once.timerId, -1);
    EXPECT_EQ(loop.timerId, -1);
    // Game time runs slow and then stands still: the loop follows the sound's own clock.
    const float length = loop.audioSource->clip()->length();
    int frames = 0;
    // The frames add up to 140 across the three time scales, while the sound's clock moves 1/30 s
    // in each of them, even at scale 0.
    for (auto [scale, n] : {std::pair{0.6f, 60}, {0.0f, 40}, {1.0f, 40}}) {
        engine::Time::setTimeScale(scale);
        fx.frames(n);
        frames += n;
        // How far the loop's position lies from where the sound's own clock puts it, round the loop.
        const float off =
            std::fabs(loop.audioSource->time() - std::fmod(static_cast<float>(frames) / 30.0f, length));
        // Near the seam the plain difference is misleading. With a length of 2 s, a position of
        // 1.99 against an expected 0.01 differs by 1.98, yet the two lie only 0.02 apart round the
        // loop, so the smaller distance counts.
        EXPECT_LT(std::min(off, length - off), 0.05f) << "time scale " << scale;
    }
    engine::Time::setTimeScale(1);
    // Once the sound has ended, its player has no timer and no clip left and is ready for reuse.
    EXPECT_EQ(once.timerId, -1);
    EXPECT_EQ(once.audioSource->clip(), nullptr);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_EQ(loop.timerId, -1);
}

TEST_F(AudioCtrlTest, UpdateAppliesChangedSettingsAndReportsTheSingleSoundsEnd) {
    int ended = 0;
    audio().SingleSoundEndOfPlayEvent.add(engine::Action<>([&ended] { ++ended; }));
    audio().PlaySingleSound("Audio/beep", false, 1);
    audio().PlayMultipleSound("Audio/beep", false, 1);
    audio().Update(0);
    EXPECT_EQ(ended, 0);

    // These are plain settings: assigning them does not touch the sources, which take the new
    // values at the next Update.
    audio().MultipleVolume = 0.5f;
    audio().BackgroundPriority = 3;
    audio().Update(0);
    EXPECT_FLOAT_EQ(audio().multiplePool()[0]->volume(), 0.5f);
    EXPECT_EQ(audio().backgroundSource()->priority(), 3);

    fx.frames(30);
    audio().Update(0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(audio().singleSource()->clip(), nullptr);
    // The end was already reported and the clip dropped, so another Update must not raise the
    // event a second time.
    audio().Update(0);
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioCtrlTest, SwitchesAndWorldSounds) {
    audio().PlayMultipleSound("Audio/beep", false, 1);
    audio().SwitchOtherAudio(false);
    EXPECT_TRUE(audio().multiplePool()[0]->mute());
    // This switch covers the effects and leaves the music alone, unlike SetMute below, which
    // reaches the music too.
    EXPECT_FALSE(audio().backgroundSource()->mute());
    audio().SwitchOtherAudio(true);
    audio().SetMute(true);
    EXPECT_TRUE(audio().Mute());
    EXPECT_TRUE(audio().backgroundSource()->mute());
    audio().SetMute(false);

    engine::GameObject* car = fx.world().create("Car");
    audio().PlayWorldSound(*car, "Audio/tune", true, 1);
    engine::AudioSource* s = audio().worldSource(*car);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(&s->gameObject(), car);
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1);
    EXPECT_FLOAT_EQ(s->maxDistance(), 500);
    audio().PlayWorldSound(*car, "Audio/beep", false, 1);  // the same source again
    // An object has one source, so a second sound on the same car replaces the first instead of
    // adding a component.
    EXPECT_EQ(audio().worldSource(*car), s);
    audio().StopAllWorldSound();
    EXPECT_FALSE(s->isPlaying());
    // Stopping also makes the controller forget the car's source, so looking it up finds nothing.
    EXPECT_EQ(audio().worldSource(*car), nullptr);
}

TEST_F(AudioCtrlTest, GradualPauseFadesTheMusicAndKeepsItPlaying) {
    audio().PlayBackgroundMusic("Audio/tune", true, 1);
    audio().PauseBackgroundMusic(true);
    // 70 frames are about 2.3 s, long enough for the fade to finish. The volume ends near 0 while
    // the source keeps running, so the music goes on silently.
    fx.frames(70);
    EXPECT_NEAR(audio().backgroundSource()->volume(), 0, 1e-3);
    EXPECT_TRUE(audio().backgroundSource()->isPlaying());
    audio().UnPauseBackgroundMusic(false);
    // Without the gradual option the full volume is back at once, before another frame runs.
    EXPECT_FLOAT_EQ(audio().backgroundSource()->volume(), 0.2f);
}

}  // namespace

namespace {

TEST_F(AudioCtrlTest, InterfaceSoundsStopByTheClipsOwnName) {
    audio().PlaySingleSound2D("Audio/beep", false, 1);
    // The beep is still playing, so this sound needs a second player: beep sits at index 0 and
    // warning at index 1.
    audio().PlaySingleSound2D("Audio/warning", false, 1);
    ASSERT_EQ(audio().singlePool2D().size(), 2u);
    EXPECT_EQ(childrenNamed("SingleAudio2DAudio"), 2);
    audio().StopSingleSound2D("Audio/beep");  // a path is not an asset name
    EXPECT_TRUE(audio().singlePool2D()[0]->isPlaying());
    audio().StopSingleSound2D("beep");
    EXPECT_FALSE(audio().singlePool2D()[0]->isPlaying());
    EXPECT_TRUE(audio().singlePool2D()[1]->isPlaying());
}

}  // namespace
