// Every sound the game ships, rendered as the game loads it: none clips, none sits off
// centre, every loop runs smoothly from its end into its start, and every sound that content
// names is there.
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Walks arrays and objects to any depth and keeps string values that start with "Audio/". Object
// keys are not looked at, and a discarded parse result is neither string nor structured, so it
// adds nothing.
void collectSoundPaths(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.starts_with("Audio/")) out.insert(s);
    } else if (j.is_structured()) {
        for (const auto& v : j) collectSoundPaths(v, out);
    }
}

}  // namespace

TEST(SoundContent, EveryRecipeRendersCleanAndLoopsJoin) {
    Assets assets(RUINFIELD_CONTENT);
    registerAudioAssets(assets);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RUINFIELD_CONTENT) / "Audio")) {
        if (entry.path().extension() != ".json") continue;
        // Content names sounds without an extension, so Audio/coin.json is loaded as "Audio/coin".
        const std::string path = "Audio/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        auto clip = assets.load<AudioClip>(path);
        ASSERT_TRUE(clip);
        ++count;
        const auto c = ClipCheck::of(*clip);
        // The small margin above -1 dB allows for rounding to 16 bits. The floor of -12 dB, about
        // a quarter of full scale, catches a sound left too quiet.
        EXPECT_LE(c.peakDb, -0.99);
        EXPECT_GT(c.peakDb, -12);
        // The offset is a share of full scale: 0.002 is about 65 steps of 32767.
        EXPECT_LT(std::abs(c.dcOffset), 0.002);
        // A recipe without the flag counts as a one-shot. Samples are interleaved, so stepping
        // back from the last one by channel number reaches the final sample of each channel.
        if (assets.loadJson(path)->value("loop", false)) {
            EXPECT_TRUE(c.joinsSmoothly()) << "join step " << c.joinStep << " near " << c.nearStep
                                           << ", bend " << c.joinBend << " near " << c.nearBend;
        } else {
            // A one-shot ends in silence.
            for (std::size_t ch = 0; ch < static_cast<std::size_t>(clip->channels()); ++ch)
                EXPECT_LT(std::abs(clip->samples()[clip->samples().size() - 1 - ch]), 64);
        }
    }
    // Without this, a folder with no recipes would pass.
    EXPECT_GT(count, 0);
}

TEST(SoundContent, EverySoundThatContentNamesExists) {
    Assets assets(RUINFIELD_CONTENT);
    std::set<std::string> named;
    for (const auto& entry : fs::recursive_directory_iterator(RUINFIELD_CONTENT)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Exceptions are off, so a file that does not parse gives no names instead of ending the
        // test.
        collectSoundPaths(nlohmann::json::parse(in, nullptr, false), named);
    }
    EXPECT_FALSE(named.empty());
    for (const auto& path : named) EXPECT_TRUE(assets.resolve(path, {".wav", ".json"})) << path;
}
