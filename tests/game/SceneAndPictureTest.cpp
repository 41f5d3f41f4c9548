// Loading a scene by its table name, and pictures by name from their folders.
#include "../foundation/Fixture.h"
#include "GameFixture.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/ImageIO.h"
#include "engine/scene/GameObject.h"
#include "game/res/AssetHelper.h"
#include "game/scene/SceneCtrl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <thread>

namespace game_test {
namespace {

using namespace Ruinfield;

class SceneAndPictureTest : public ::testing::Test, public GameFixture {
protected:
    // Drops the shared controller, so the next test begins with a new one.
    ~SceneAndPictureTest() override { SceneCtrl::Release(); }
    // Runs frames until the load is done; the file is read on a worker thread.
    void finish(const engine::SceneLoad& op) {
        for (int i = 0; i < 500 && !op.isDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame();
        }
    }
    // Gives `fx` a bone animator with one animation of half a second; none if the skeleton
    // cannot be read.
    static engine::BoneAnimator* animated(engine::GameObject& fx, const std::string& animation) {
        auto* animator = fx.addComponent<engine::BoneAnimator>();
        std::string error;
        const nlohmann::json skeleton = nlohmann::json::parse(
            R"({"bones":[{"name":"root"}],"animations":{")" + animation + R"(":{"duration":0.5}}})");
        animator->setSkeleton(engine::Skeleton::fromJson(skeleton, &error));
        return error.empty() ? animator : nullptr;
    }
};

TEST_F(SceneAndPictureTest, ASceneLoadsByNameWithOrWithoutACallback) {
    writeTable("Scenes/StageA", R"({"objects":[{"name":"BuildingA"}]})");
    writeTable("Scenes/StageB", R"({"objects":[{"name":"BuildingB"}]})");
    // A bare name gets the Scenes folder in front; a name that already has a folder is used as it
    // is.
    EXPECT_EQ(SceneCtrl::ScenePath("StageA"), "Scenes/StageA");
    EXPECT_EQ(SceneCtrl::ScenePath("Other/StageA"), "Other/StageA");

    auto first = SceneCtrl::Instance().LoadScene("StageA");
    ASSERT_TRUE(first);
    finish(*first);
    EXPECT_TRUE(first->isDone() && !first->failed());
    EXPECT_NE(world().find("BuildingA"), nullptr) << "activated without a callback";

    // Stands as the owner of the callbacks and lives to the end of the test, past both loads that
    // use it.
    engine::Trackable owner;
    int heard = 0;
    std::string path;
    auto second =
        SceneCtrl::Instance().LoadScene("StageB", SceneCtrl::LoadCallback(owner, [&](engine::SceneLoad& op) {
                                            ++heard;
                                            path = op.path();
                                        }));
    finish(*second);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(path, "Scenes/StageB");
    // One more frame gives the old scene's objects time to go before the world is searched.
    frame();
    EXPECT_EQ(world().find("BuildingA"), nullptr) << "the new scene replaces the old";
    EXPECT_NE(world().find("BuildingB"), nullptr);

    // A scene that is not there ends at once, and the callback still hears it.
    auto missing =
        SceneCtrl::Instance().LoadScene("Nowhere", SceneCtrl::LoadCallback(owner, [&](engine::SceneLoad& op) {
                                            ++heard;
                                            EXPECT_TRUE(op.failed());
                                        }));
    // True without a single frame, so the callback ran inside LoadScene, before `missing` had its
    // value; it has to work with the operation passed to it.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(heard, 2);
}

TEST_F(SceneAndPictureTest, AMissingPictureIsLoggedExceptAWeaponIcon) {
    foundation::test::LogCatcher log;
    EXPECT_EQ(AssetHelper::GetSkillIcon("meteorite"), nullptr);
    EXPECT_TRUE(log.contains("====sprite==null== meteorite"));
    EXPECT_EQ(AssetHelper::GetCountry(7), nullptr);
    // The picture's name is built from the number: 7 becomes "country7".
    EXPECT_TRUE(log.contains("====sprite==null== country7"));
    // The earlier messages would otherwise still match and spoil the check that the weapon icon
    // logs nothing.
    log.clear();
    EXPECT_EQ(AssetHelper::GetWeaponIcon("gun"), nullptr);
    EXPECT_FALSE(log.contains("====sprite==null=="));
}

TEST_F(SceneAndPictureTest, APictureIsFoundInItsFolder) {
    // Without the loaders the file would be found but not turned into a picture.
    engine::registerRenderAssetLoaders(rt->assets());
    const auto file = content / "Textures/cityIcon/paris.svg";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. Unequal sides, 4 by 2, would show up a swapped width and height.
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="red"/></svg>)";
    auto picture = AssetHelper::GetCityPic("paris");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), engine::Vec2(4, 2));
}

TEST_F(SceneAndPictureTest, ASpineEffectCallsBackOnceWhenItsStartEnds) {
    engine::GameObject* fx = world().create("Fx");
    engine::BoneAnimator* animator = animated(*fx, "start");
    ASSERT_NE(animator, nullptr);
    int calls = 0;
    engine::Trackable owner;
    AssetHelper::PlaySpineEffect(*fx, engine::Action<>(owner, [&] { ++calls; }));
    EXPECT_EQ(animator->currentAnimation(), "start");
    // Ten frames fall short of the half-second animation, and twenty go past its end.
    frames(10);
    EXPECT_EQ(calls, 0);
    frames(10);
    EXPECT_EQ(calls, 1);
    // Plays the animation to its end once more; a handler still attached would raise calls to 2.
    animator->play("start");
    frames(20);
    EXPECT_EQ(calls, 1) << "the handler is gone after its first call";
    // The handler has taken itself off the event, rather than staying there and ignoring later
    // ends.
    EXPECT_EQ(animator->onComplete.count(), 0u);
}

TEST_F(SceneAndPictureTest, ASpineEffectThatCannotPlayCallsBackAtOnce) {
    // Without an animator, or without its animation "start", no end would ever come: the
    // caller's callback, which takes the effect away, runs at once instead.
    engine::GameObject* bare = world().create("Bare");
    // Bare has no animator at all, while Other has one that knows "idle" but not "start"; both
    // must take the same way out.
    engine::GameObject* other = world().create("Other");
    engine::BoneAnimator* animator = animated(*other, "idle");
    ASSERT_NE(animator, nullptr);
    for (engine::GameObject* fx : {bare, other}) {
        int calls = 0;
        engine::Trackable owner;
        AssetHelper::PlaySpineEffect(*fx, engine::Action<>(owner, [&] { ++calls; }));
        // Checked before any frame runs, so the call was made within PlaySpineEffect.
        EXPECT_EQ(calls, 1) << fx->name();
        // Thirty frames outlast a half-second animation, so a second, late call would be seen.
        frames(30);
        EXPECT_EQ(calls, 1) << fx->name();
    }
    // The immediate callback must not leave a handler behind as well, or the end of a later
    // animation would call it again.
    EXPECT_EQ(animator->onComplete.count(), 0u);
}

}  // namespace
}  // namespace game_test
