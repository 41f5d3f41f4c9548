#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

// The sound library reads its back end once per process, so this is set before any test runs.
const int kNullDriver = setenv("ALSOFT_DRIVERS", "null", 0);

struct AudioFixture : ::testing::Test {
    AudioFixture() {
        (void)kNullDriver;
        Time::reset();
        Time::setRealClock([this] { return now; });
        rt = std::make_unique<Runtime>(RuntimeOptions{RUINFIELD_TEST_CONTENT "/audio", {}});
        audio = &Audio::get();
    }
    ~AudioFixture() override {
        rt.reset();
        Time::reset();
    }
    void run(float seconds, float step = 1.0f / 60) {
        for (int i = 0, n = static_cast<int>(seconds / step + 0.5f); i < n; ++i) {
            now += step;
            rt->frame(false);
        }
    }
    std::shared_ptr<AudioClip> tone(float seconds) {
        nlohmann::json r = {{"duration", seconds}, {"layers", {{{"wave", "sine"}, {"length", seconds}}}}};
        return renderRecipe(r, "tone");
    }
    double now = 0;
    std::unique_ptr<Runtime> rt;
    Audio* audio = nullptr;
};

int maxJump(const AudioClip& c) {
    int m = 0;
    const auto& s = c.samples();
    for (std::size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

}  // namespace

TEST_F(AudioFixture, RecipeRendersRepeatablyBelowFullScale) {
    auto a = rt->assets().load<AudioClip>("Audio/gunShot");
    ASSERT_TRUE(a);
    auto json = rt->assets().loadJson("Audio/gunShot");
    auto b = renderRecipe(*json, "again");
    ASSERT_TRUE(b);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_EQ(a->name(), "gunShot");
    EXPECT_GT(a->length(), 0.15f);
    int peak = 0;
    for (auto s : a->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 20000);  // brought up to the peak asked for
    EXPECT_LE(peak, static_cast<int>(32767 * std::pow(10.0, -1.0 / 20) + 1));  // -1 dBFS
    // A different seed gives different noise.
    auto other = *json;
    other["seed"] = 12;
    EXPECT_NE(renderRecipe(other, "x")->samples(), a->samples());
}

TEST_F(AudioFixture, LoopedRecipeEndJoinsItsStart) {
    auto json = *rt->assets().loadJson("Audio/hum");
    auto looped = renderRecipe(json, "hum");
    json["loop"] = false;
    auto cut = renderRecipe(json, "hum");
    ASSERT_TRUE(looped && cut);
    const auto& s = looped->samples();
    const int join = std::abs(s.front() - s.back());
    // The join steps no further than the sine does anywhere inside the clip.
    EXPECT_LE(join, maxJump(*looped) + 2);
    EXPECT_GT(std::abs(s[s.size() / 3]), 0);  // and the clip is not silence
    // The same sound unlooped fades to nothing at its end, where a loop would jump.
    const auto& c = cut->samples();
    EXPECT_LT(std::abs(c.back()), 200);
    EXPECT_GT(std::abs(s[looped->frames() / 3]), 2000);
}

TEST_F(AudioFixture, BadRecipesAndWavesAreRefused) {
    std::string error;
    EXPECT_FALSE(renderRecipe(nlohmann::json::parse(R"({"layers": []})"), "x", &error));
    EXPECT_FALSE(renderRecipe(nlohmann::json::parse(R"({"layers": [{"wave": "kazoo"}]})"), "x", &error));
    EXPECT_NE(error.find("kazoo"), std::string::npos);
    EXPECT_FALSE(
        renderRecipe(nlohmann::json::parse(R"({"layers": [{"notes": [{"pitch": "H9"}]}]})"), "x", &error));
    EXPECT_FALSE(renderRecipe(nlohmann::json::parse(R"({"layers": [{"start": 1e12}]})"), "x", &error));
    EXPECT_NEAR(pitchFrequency("A4"), 440, 1e-3);
    EXPECT_NEAR(pitchFrequency("C#5"), pitchFrequency(73), 1e-3);
    EXPECT_NEAR(pitchFrequency("Eb3"), pitchFrequency("D#3"), 1e-3);

    auto clip = tone(0.1f);
    auto wav = clip->toWav();
    auto back = AudioClip::fromWav(wav, "t");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples(), clip->samples());
    EXPECT_EQ(back->frequency(), 44100);
    // Cut anywhere, the file is read only as far as it holds, never past its end.
    for (std::size_t cutAt :
         {std::size_t{4}, std::size_t{20}, std::size_t{43}, std::size_t{47}, wav.size() - 3}) {
        std::vector<unsigned char> part(wav.begin(), wav.begin() + static_cast<long>(cutAt));
        auto c = AudioClip::fromWav(part, "t", &error);
        if (c) {
            EXPECT_LE(c->samples().size(), clip->samples().size());
        }
    }
    wav[22] = 6;  // six channels
    EXPECT_FALSE(AudioClip::fromWav(wav, "t", &error));
}

TEST_F(AudioFixture, OpensTheNullDeviceAndPlaysSilently) {
    EXPECT_TRUE(audio->hasDevice()) << "the null back end should open";
    EXPECT_GT(audio->voiceCount(), 0u);
    auto* o = rt->world().create("speaker");
    auto* src = o->addComponent<AudioSource>();
    rt->world().create("ears")->addComponent<AudioListener>();
    src->setClip(tone(0.5f));
    src->play();
    EXPECT_TRUE(src->isPlaying());
    run(0.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 0.05f);
    EXPECT_EQ(audio->voicesInUse(), 1u);
    src->pause();
    run(0.5f);
    EXPECT_FALSE(src->isPlaying());
    src->unpause();
    run(0.4f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio->voicesInUse(), 0u);

    // One-shots overlap and keep the source busy while they sound; a loop keeps going.
    src->playOneShot(tone(0.2f), 0.5f);
    src->playOneShot(tone(0.3f));
    run(0.1f);
    EXPECT_EQ(audio->voicesInUse(), 2u);
    run(0.3f);
    EXPECT_FALSE(src->isPlaying());
    src->setLoop(true);
    src->play();
    run(1.2f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(src->time(), 0.5f);
    audio->setVolume(0);
    EXPECT_TRUE(src->isPlaying());  // the listener volume silences without stopping
    src->stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, PriorityDecidesWhoLosesAVoice) {
    auto clip = tone(2.0f);
    std::vector<AudioSource*> low;
    for (std::size_t i = 0; i < audio->voiceCount(); ++i) {
        auto* s = rt->world().create("low")->addComponent<AudioSource>();
        s->setPriority(200);
        s->setClip(clip);
        s->play();
        low.push_back(s);
    }
    run(0.05f);
    ASSERT_EQ(audio->voicesInUse(), audio->voiceCount());
    auto* lesser = rt->world().create("lesser")->addComponent<AudioSource>();
    lesser->setPriority(250);
    lesser->setClip(clip);
    lesser->play();
    auto* important = rt->world().create("music")->addComponent<AudioSource>();
    important->setPriority(0);
    important->setClip(clip);
    important->play();
    run(0.05f);
    EXPECT_EQ(audio->voicesInUse(), audio->voiceCount());
    // Every one of them still keeps time, heard or not.
    EXPECT_TRUE(lesser->isPlaying());
    EXPECT_TRUE(important->isPlaying());
    for (auto* s : low) EXPECT_TRUE(s->isPlaying());
    // Once voices free up, the unheard one is heard again where it has got to.
    for (std::size_t i = 0; i + 1 < low.size(); ++i) low[i]->stop();
    run(0.05f);
    EXPECT_EQ(audio->voicesInUse(), 3u);
}

TEST_F(AudioFixture, DistanceAttenuatesPlacedSounds) {
    auto* s = rt->world().create("far")->addComponent<AudioSource>();
    s->transform().setPosition({0, 0, 20});
    s->setMinDistance(1);
    s->setMaxDistance(10);
    const Vec3 ear{0};
    EXPECT_FLOAT_EQ(s->heardGain(ear, true), 1);  // flat: distance does not matter
    s->setSpatialBlend(1);
    EXPECT_NEAR(s->heardGain(ear, true), 0.1f, 1e-5);  // held at the maximum distance
    s->setRolloff(AudioRolloff::Linear);
    EXPECT_FLOAT_EQ(s->heardGain(ear, true), 0);
    s->transform().setPosition({0, 0, 5.5f});
    EXPECT_NEAR(s->heardGain(ear, true), 0.5f, 1e-5);
    s->setMute(true);
    EXPECT_FLOAT_EQ(s->heardGain(ear, true), 0);
}

TEST_F(AudioFixture, FieldsFromContentLoadTheClipAndPlayOnAwake) {
    AudioSource* src = nullptr;
    {
        World::Batch batch(rt->world());
        src = rt->world().create("music")->addComponent<AudioSource>();
        const auto& type = componentTypeOf<AudioSource>();
        FieldContext ctx;
        EXPECT_TRUE(type.fields.read(nlohmann::json{{"clip", "Audio/coin"}, {"loop", true}, {"volume", 0.5}},
                                     type.self(src), ctx));
        EXPECT_FALSE(src->isPlaying());
    }
    ASSERT_TRUE(src->clip());
    EXPECT_EQ(src->clip()->name(), "coin");
    EXPECT_TRUE(src->isPlaying());  // plays on awake by default
    run(2.0f);
    EXPECT_TRUE(src->isPlaying());  // and loops
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioRegistry, NamesTheComponents) {
    ComponentRegistry registry;
    registerAudioComponents(registry);
    EXPECT_TRUE(registry.find("AudioSource"));
    EXPECT_TRUE(registry.find("AudioListener"));
}

TEST_F(AudioFixture, VolumeFadesThroughATweenOfTheSource) {
    auto* src = rt->world().create("bgm")->addComponent<AudioSource>();
    src->setVolume(0.2f);
    Tweens::to(Delegate<float()>(src, &AudioSource::volume), Action<float>(src, &AudioSource::setVolume), 0,
               2)
        .setEase(Ease::Linear);
    run(1.0f);
    EXPECT_NEAR(src->volume(), 0.1f, 0.01f);
    rt->world().destroy(&src->gameObject());
    run(2.0f);  // the source is gone: the fade is dropped without touching it
    EXPECT_EQ(Tweens::get().activeCount(), 0u);
}

// In the background every voice holds still and no sound moves on; the sources still count as
// playing. On the return they sound again, all but one paused of its own.
TEST_F(AudioFixture, TheBackgroundHoldsEverySoundWhereItIs) {
    rt->world().create("ears")->addComponent<AudioListener>();
    auto* music = rt->world().create("music")->addComponent<AudioSource>();
    music->setClip(tone(5.0f));
    music->setLoop(true);
    music->play();
    auto* held = rt->world().create("held")->addComponent<AudioSource>();
    held->setClip(tone(5.0f));
    held->play();
    run(0.25f);
    held->pause();
    ASSERT_EQ(audio->voicesInUse(), 2u);
    ASSERT_EQ(audio->voicesSounding(), 1u);

    rt->app().setPaused(true);
    EXPECT_EQ(audio->voicesSounding(), 0u);
    EXPECT_TRUE(music->isPlaying());
    run(2.0f);
    EXPECT_NEAR(music->time(), 0.25f, 0.02f);
    held->unpause();  // within the pause, it waits for the return as the rest does
    EXPECT_EQ(audio->voicesSounding(), 0u);
    held->pause();

    rt->app().setPaused(false);
    EXPECT_EQ(audio->voicesSounding(), 1u) << "the one paused of its own stays paused";
    EXPECT_EQ(audio->voicesInUse(), 2u);
    run(0.25f);
    EXPECT_NEAR(music->time(), 0.5f, 0.02f);
    held->unpause();
    EXPECT_EQ(audio->voicesSounding(), 2u);
}
