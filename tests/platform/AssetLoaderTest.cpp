#include "../engine/Fixture.h"

#include "platform/AssetLoader.h"

#include <gtest/gtest.h>

namespace {

class AssetLoaderTest : public ::testing::Test, public engine::test::RuntimeFixture {
protected:
    ~AssetLoaderTest() override {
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
    EXPECT_FLOAT_EQ(AssetLoader::time, 0);
}

TEST_F(AssetLoaderTest, FrameworkPathsAreComputedOnce) {
    EXPECT_EQ(&AppConst::CachePath(), &AppConst::CachePath());
    EXPECT_EQ(AppConst::CachePath(), AppConst::AssetPath() + "/cache");
}

}  // namespace
