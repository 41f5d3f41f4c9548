// The scenes of the current stage and of the building chosen for build mode.
#include "GameFixture.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerMgr.h"
#include "game/scene/SceneCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace game_test {
namespace {

using namespace Ruinfield;

// Plays stage scenes through SceneCtrl on the fixture's runtime; a load moves on only while frames
// are run.
class StageSceneTest : public ::testing::Test, public GameFixture {
protected:
    // A derived destructor runs before its base's, so the controller is released while the
    // fixture's runtime still exists.
    ~StageSceneTest() override { SceneCtrl::Release(); }
    // Runs frames until the load is done, with a short sleep before each to give the loading time.
    // The limit of 500 rounds, at least a second in all, keeps a stuck load from hanging the test;
    // the check after the call then fails instead.
    void finish(const engine::SceneLoad& op) {
        for (int i = 0; i < 500 && !op.isDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame();
        }
    }
};

TEST_F(StageSceneTest, TheNextStageAfterAWinAndTheChosenBuilding) {
    // Each scene gets one object named after it, such as InS1, so finding that object in the world
    // shows which scene was really loaded.
    for (const char* scene : {"S1", "S2", "B2"})
        writeTable(std::string("Scenes/") + scene,
                   std::string(R"({"objects":[{"name":"In)") + scene + "\"}]}");
    loadTables();
    startPlayer();
    auto& scenes = SceneCtrl::Instance();

    auto op = scenes.LoadCurrentStageScene();
    ASSERT_TRUE(op);
    finish(*op);
    EXPECT_NE(world().find("InS1"), nullptr);

    PlayerMgr::Instance().OnPassStage();
    op = scenes.LoadCurrentStageScene();
    ASSERT_TRUE(op);
    finish(*op);
    EXPECT_EQ(op->path(), "Scenes/S2");
    EXPECT_NE(world().find("InS2"), nullptr);

    PlayerMgr::Instance().SetCurrentSelectBuildingId(2);
    op = scenes.LoadCurrentBuildingScene();
    ASSERT_TRUE(op);
    finish(*op);
    EXPECT_NE(world().find("InB2"), nullptr);

    PlayerMgr::Instance().SetCurrentSelectBuildingId(9);
    // An unknown building gives a null operation, so a caller has to test the result before using
    // it.
    EXPECT_EQ(scenes.LoadCurrentBuildingScene(), nullptr) << "a building without a row loads nothing";
}

TEST_F(StageSceneTest, AStageWithoutARowLoadsNothing) {
    // An empty array is a readable table with no rows, unlike the broken text used elsewhere.
    writeTable("JsonData/StageConfig", "[]");
    loadTables();
    startPlayer();
    EXPECT_EQ(SceneCtrl::Instance().LoadCurrentStageScene(), nullptr);
    // The null result alone would not show that nothing was begun in the background.
    EXPECT_FALSE(rt->scenes().loading());
}

}  // namespace
}  // namespace game_test
