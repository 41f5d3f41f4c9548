// Sounds made ahead on the worker are the sounds the loader makes, each made once; what the
// bank cannot make is loaded and reported as it always was.
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One 0.2 s sawtooth note with a fixed seed, so two renders can be compared sample for sample. The
// several-workers test also uses it as a template and changes its seed and note length.
constexpr const char* kBeep =
    R"({"seed": 3, "layers": [{"wave": "saw", "notes": [{"at": 0, "length": 0.2, "pitch": "A4"}],
                                   "envelope": {"attack": 0.01, "release": 0.05}}]})";

class SoundBankTest : public ::testing::Test {
protected:
    // Three cases on disk: a good recipe, one whose empty layer list makes the render fail, and a
    // recipe with a WAV of the same stem beside it.
    void SetUp() override {
        fs::create_directories(root_ / "Audio");
        std::ofstream(root_ / "Audio/beep.json") << kBeep;
        std::ofstream(root_ / "Audio/broken.json") << R"({"layers": []})";
        std::ofstream(root_ / "Audio/shot.json") << kBeep;
        // 800 frames at 8000 Hz is 0.1 s, shorter than the 0.2 s note in shot.json, so the frame
        // count alone tells which of the two was loaded.
        AudioClip("shot", 1, 8000, std::vector<std::int16_t>(800, 1000)).writeWav(root_ / "Audio/shot.wav");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The process id keeps test processes running side by side out of each other's files.
    const fs::path root_ = fs::temp_directory_path() / ("soundbank-" + std::to_string(::getpid()));
};

TEST_F(SoundBankTest, ClipsMadeAheadAreWhatTheLoaderMakesAndAreMadeOnce) {
    Assets plain(root_);
    registerAudioAssets(plain);
    Assets banked(root_);
    // No registerAudioAssets call for this one: prerenderSounds alone has to leave the assets able
    // to load clips, WAVs included.
    prerenderSounds(banked, "Audio");

    const auto made = plain.load<AudioClip>("Audio/beep");
    const auto ahead = banked.load<AudioClip>("Audio/beep");
    ASSERT_TRUE(made && ahead);
    EXPECT_EQ(ahead->name(), "beep");
    EXPECT_EQ(ahead->samples(), made->samples());
    // A WAV beside a recipe still wins.
    const auto shot = banked.load<AudioClip>("Audio/shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->frames(), 800u);

    SoundBank bank({root_ / "Audio/beep.json", root_ / "Audio/broken.json"});
    // The path is spelled with an extra "./" on purpose: the bank has to match the file, not the
    // exact text it was given.
    const auto first = bank.take(root_ / "Audio/./beep.json");
    // The result has two levels: the outer one is empty when the bank has nothing to give, the
    // inner one is the clip pointer.
    ASSERT_TRUE(first && *first);
    // This compares pointers, not samples, so a second render with equal samples would still fail.
    EXPECT_EQ(*bank.take(root_ / "Audio/beep.json"), *first) << "made once";
    EXPECT_FALSE(bank.take(root_ / "Audio/shot.json")) << "not one of the bank's";
    EXPECT_FALSE(bank.take(root_ / "Audio/broken.json")) << "left to the loader, which tells why";
}

TEST_F(SoundBankTest, SeveralWorkersMakeEachClipOnceWhoeverAsksFirst) {
    std::vector<fs::path> recipes;
    for (int i = 0; i < 12; ++i) {
        recipes.push_back(root_ / "Audio" / ("tone" + std::to_string(i) + ".json"));
        auto recipe = nlohmann::json::parse(kBeep);
        recipe["seed"] = i;
        // Lengths run from 0.1 s to 0.65 s, so a clip handed out for the wrong recipe cannot
        // match.
        recipe["layers"][0]["notes"][0]["length"] = 0.1 + 0.05 * i;
        std::ofstream(recipes.back()) << recipe.dump();
    }
    SoundBank bank(recipes, 3);
    // Taken from the end, so that the asker and the workers meet in the middle.
    for (int i = 11; i >= 0; --i) {
        SCOPED_TRACE(i);
        const auto clip = bank.take(recipes[std::size_t(i)]);
        ASSERT_TRUE(clip && *clip);
        // The reference is rendered here on the test's own thread, from the same file the bank
        // read.
        std::ifstream in(recipes[std::size_t(i)]);
        const auto made = renderRecipe(nlohmann::json::parse(in), "tone" + std::to_string(i));
        ASSERT_TRUE(made);
        EXPECT_EQ((*clip)->samples(), made->samples());
        EXPECT_EQ(*bank.take(recipes[std::size_t(i)]), *clip) << "made once";
    }
}

TEST_F(SoundBankTest, ABrokenRecipeIsReportedAsTheLoaderReportsIt) {
    Assets banked(root_);
    prerenderSounds(banked, "Audio");
    std::string logged;
    const auto previous = Log::setListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logged += std::string(text) + "\n";
    });
    EXPECT_FALSE(banked.load<AudioClip>("Audio/broken"));
    // The listener writes to the local string by reference, so it must be replaced before this
    // function returns.
    Log::setListener(previous);
    EXPECT_NE(logged.find("sound recipe 'Audio/broken': a recipe needs layers"), std::string::npos) << logged;
}

TEST(Synth, AStopAskedForEndsTheRenderWithNothing) {
    std::stop_source stop;
    // Requested before the render begins, so the outcome does not depend on timing.
    stop.request_stop();
    std::string error;
    EXPECT_FALSE(renderRecipe(nlohmann::json::parse(kBeep), "t", &error, stop.get_token()));
    EXPECT_EQ(error, "stopped");
    EXPECT_TRUE(renderRecipe(nlohmann::json::parse(kBeep), "t", &error));
}

}  // namespace
