/*
 * Exercises AssetLoader's static cache in its two modes, chosen by hasAB. With it off, a load goes
 * to the resources and leaves no entry behind; with it on, a repeated load shares the live asset,
 * and an entry stays counted after its asset dies until a timed sweep removes it. The tests hand
 * Update the elapsed seconds themselves, so a sweep needs no real waiting.
 */
#include "../engine/Fixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "platform/AssetLoader.h"

#include <gtest/gtest.h>

namespace {

class AssetLoaderTest : public ::testing::Test, public engine::test::RuntimeFixture {
protected:
    ~AssetLoaderTest() override {
        // These are statics, so bundle mode or a leftover entry would carry over into the next
        // test. A whole CHECK_INTERVAL makes the sweep due in this one call, however much time had
        // built up.
        AssetLoader::hasAB = false;
        AssetLoader::Release();
        AssetLoader::Update(AssetLoader::CHECK_INTERVAL);  // clears what tests left behind
    }
};

TEST_F(AssetLoaderTest, ResourceModeLoadsByPathAndGivesNullForNothing) {
    auto text = AssetLoader::Load<engine::TextAsset>("JsonData/Sample");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("\"One\""), std::string::npos);
    EXPECT_EQ(AssetLoader::Load<engine::TextAsset>("JsonData/Absent"), nullptr);
    EXPECT_EQ(AssetLoader::referenceCount(), 0u) << "the resource mode keeps nothing of its own";
}

TEST_F(AssetLoaderTest, BundleModeReusesLiveAssetsAndSweepsDeadOnes) {
    AssetLoader::hasAB = true;
    auto first = AssetLoader::Load<engine::TextAsset>("JsonData/Sample");
    auto second = AssetLoader::Load<engine::TextAsset>("JsonData/Sample");
    EXPECT_EQ(first, second);
    EXPECT_EQ(AssetLoader::requestCount(), 1u);
    int calls = 0;
    AssetLoader::LoadAsync<engine::TextAsset>("JsonData/Sample", [&](std::shared_ptr<engine::TextAsset> a) {
        ++calls;
        EXPECT_EQ(a, first);
    });
    // No frame or Update runs between the request and this check, so the callback must have run
    // inside LoadAsync.
    EXPECT_EQ(calls, 1) << "a live asset is handed over at once";
    // Once nothing holds it, the sweep after ten seconds lets it go.
    first.reset();
    second.reset();
    rt->assets().releaseUnused();
    AssetLoader::Update(9.9f);
    EXPECT_EQ(AssetLoader::referenceCount(), 1u) << "no sweep before ten seconds";
    AssetLoader::Update(0.2f);
    EXPECT_EQ(AssetLoader::referenceCount(), 0u);
    EXPECT_EQ(AssetLoader::requestCount(), 0u);
    // 9.9 + 0.2 makes 10.1, yet the timer restarts at 0 and does not carry the 0.1 over.
    EXPECT_FLOAT_EQ(AssetLoader::time, 0);
}

// A typed load gives only an asset of its type: the bundle cache's text asset is no clip.
TEST_F(AssetLoaderTest, TypedLoadsGiveNothingOfAnotherType) {
    EXPECT_EQ(AssetLoader::Load<engine::AudioClip>("JsonData/Sample"), nullptr);
    AssetLoader::hasAB = true;
    auto text = AssetLoader::Load<engine::TextAsset>("JsonData/Sample");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(AssetLoader::Load<engine::AudioClip>("JsonData/Sample"), nullptr);
    EXPECT_NE(AssetLoader::Load("JsonData/Sample", typeid(engine::AudioClip)), nullptr)
        << "the untyped load gives what is cached";
    std::shared_ptr<engine::AudioClip> clip;
    AssetLoader::LoadAsync<engine::AudioClip>(
        "JsonData/Sample", [&](std::shared_ptr<engine::AudioClip> a) { clip = std::move(a); });
    EXPECT_EQ(clip, nullptr);
    // The mismatched requests must not have evicted or replaced the cached text.
    EXPECT_EQ(AssetLoader::Load<engine::TextAsset>("JsonData/Sample"), text);
}

TEST_F(AssetLoaderTest, ACachedObjectThatIsNoAssetIsReportedAndCountsAsGone) {
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto plain = std::make_shared<int>(3);
    EXPECT_FALSE(AssetLoader::CheckAssetAlive({plain, typeid(int)}));
    // The verdict follows the recorded type, not the object: the same live int passes once it is
    // labelled a text asset.
    EXPECT_TRUE(AssetLoader::CheckAssetAlive({plain, typeid(engine::TextAsset)}));
    EXPECT_FALSE(AssetLoader::CheckAssetAlive({std::weak_ptr<void>(), typeid(engine::TextAsset)}));
    // Put back before the ASSERT, which returns on failure and would leave the log calling a
    // listener whose errors vector is gone.
    engine::Log::setListener(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("InVaild Asset Type:int"), std::string::npos) << errors[0];
}

TEST_F(AssetLoaderTest, FrameworkPathsAreComputedOnce) {
    // Comparing addresses shows that both calls return the same stored string; equal text alone
    // would not.
    EXPECT_EQ(&AppConst::CachePath(), &AppConst::CachePath());
    EXPECT_EQ(AppConst::CachePath(), AppConst::AssetPath() + "/cache");
}

}  // namespace
