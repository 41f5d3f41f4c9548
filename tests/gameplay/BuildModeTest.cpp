// Build mode on the real city scene: a held button places one cube per piece, bottom up and
// more per step with time; the record keeps the count across visits; the last cube completes
// the building and arms the next, whose blocks then drop in; the city camera pauses building
// when it is moved and comes back on request.
#include "StageFixture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/VoxelStructure.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/EventDispatcher.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/build/BuildUiHooks.h"
#include "gameplay/build/BuildingAnimGroup.h"
#include "gameplay/build/BuildingShowTest.h"
#include "gameplay/build/CameraMove.h"
#include "gameplay/build/CameraMoveTest.h"
#include "gameplay/build/VoxelBuilding.h"
#include "gameplay/build/VoxelBuildingCtrl.h"
#include "gameplay/build/VoxelCubeCreater.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace gameplay_test {

using namespace Ruinfield;

namespace {
constexpr int kLighthouseCubes = 434;  // content/Voxels/Lighthouse.json
}

class BuildModeTest : public ::testing::Test, public StageFixture {
protected:
    BuildModeTest() {
        BuildingMgr::Instance().Init();
        BuildUiHooks::ShowUsePropTips = [this](int) { ++toasts; };
        BuildUiHooks::OpenCompleteWindow = [this](int id) { completed.push_back(id); };
        PlayerMgr::Instance().CurrentSelectBuildingId();  // building 1 is current and unlocked
    }
    ~BuildModeTest() override {
        BuildUiHooks::ShowUsePropTips = {};
        BuildUiHooks::OpenCompleteWindow = {};
        VoxelBuildingCtrl::Release();
        BuildingMgr::Release();
    }
    void enter() {
        ASSERT_TRUE(loadScene("Scenes/Build_City"));
        VoxelBuildingCtrl::Instance().Init();
        frame();
        lighthouse = VoxelBuildingCtrl::Instance().GetBuilding(1);
        ASSERT_NE(lighthouse, nullptr);
    }
    // The city camera and its mover, once the scene is in.
    void findCamera() {
        camGo = world().find("CityCamera");
        ASSERT_NE(camGo, nullptr);
        cam = camGo->getComponent<CameraMove>();
        ASSERT_NE(cam, nullptr);
    }
    static int cubes(VoxelBuilding* b) { return int(b->Creater()->transform().children().size()); }
    void press() {
        EventDispatcher::Instance().TriggerEvent(
            EventArgsTwo<engine::Vec3, std::shared_ptr<engine::ui::Sprite>>(
                EnumEventType::Event_Build_StartBuild, engine::Vec3(0), nullptr));
    }
    void release() {
        EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Build_EndBuild));
    }

    PlayerMgr& player = PlayerMgr::Instance();
    VoxelBuilding* lighthouse = nullptr;
    engine::GameObject* camGo = nullptr;
    CameraMove* cam = nullptr;
    int toasts = 0;
    std::vector<int> completed;  // completion windows opened
};

TEST_F(BuildModeTest, BuildOrderRisesLayerByLayerThenFallsInXAndZ) {
    const engine::Voxel a{0, 0, 0, 0}, b{1, 0, 0, 0}, c{0, 1, 0, 0}, d{0, 0, 1, 0};
    std::vector<engine::Voxel> v{a, b, c, d};
    std::stable_sort(v.begin(), v.end(), VoxelCubeCreater::ComparerFunc);
    const std::vector<engine::Vec3> want{{1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 1, 0}};
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(v[i].position(), want[i]) << i;
    EXPECT_FALSE(VoxelCubeCreater::ComparerFunc(a, a));
}

TEST_F(BuildModeTest, EachPieceBuysOneCubeAndAnEmptyHandShowsTheToast) {
    enter();
    EXPECT_EQ(cubes(lighthouse), 0);
    player.AddBuildingPiece(3);
    press();
    ASSERT_TRUE(runUntil([&] { return player.BuildingPieceCount() == 0; }, 3));
    frames(10);
    EXPECT_EQ(cubes(lighthouse), 3);
    EXPECT_EQ(player.GetBuildingUnlockPiece(1), 3);
    EXPECT_FLOAT_EQ(player.GetPlayerBuilding(1)->process, 3.0f / kLighthouseCubes);
    EXPECT_GT(toasts, 0);
    EXPECT_TRUE(lighthouse->Stepping());
    release();
    EXPECT_FALSE(lighthouse->Stepping());
    EXPECT_FALSE(lighthouse->InAudio());
}

TEST_F(BuildModeTest, StepsPlaceMoreCubesTheLongerTheButtonIsHeld) {
    enter();
    player.AddBuildingPiece(400);
    press();
    const auto& table = ConstantMgr::Config->buildCDList;
    ASSERT_GE(table.size(), 2u);
    frame();
    EXPECT_EQ(lighthouse->CurrentBuildCount(), table[0].count);
    runUntil([] { return false; }, table[0].maxTime + 0.5f);
    EXPECT_EQ(lighthouse->CurrentBuildCount(), table[1].count);
    runUntil([] { return false; }, table.back().maxTime + 1);
    EXPECT_EQ(lighthouse->CurrentBuildCount(), table.back().count);
    // Pieces spent and cubes placed stay one for one.
    EXPECT_EQ(400 - player.BuildingPieceCount(), lighthouse->CurrentIndex() + 1);
    EXPECT_EQ(player.GetBuildingUnlockPiece(1), lighthouse->CurrentIndex() + 1);
}

TEST_F(BuildModeTest, ARevisitShowsThePlacedCubesAndGoesOnInTheSameOrder) {
    player.Build(1, 100, kLighthouseCubes);
    enter();
    EXPECT_EQ(cubes(lighthouse), 100);
    EXPECT_EQ(lighthouse->CurrentIndex(), 99);
    const int next = lighthouse->Creater()->VoxelIndexList()[100];
    player.AddBuildingPiece(1);
    press();
    frames(3);
    release();
    const engine::Transform* last = lighthouse->Creater()->transform().children().back();
    EXPECT_EQ(last->gameObject().name().substr(0, last->gameObject().name().find(' ')), std::to_string(next));
}

TEST_F(BuildModeTest, TheLastCubeCompletesOnceAndTheNextBuildingDropsItsBlocksIn) {
    player.Build(1, kLighthouseCubes - 2, kLighthouseCubes);
    enter();
    VoxelBuilding* windmill = VoxelBuildingCtrl::Instance().GetBuilding(2);
    ASSERT_NE(windmill, nullptr);
    EXPECT_FALSE(windmill->ListensToBuild());
    player.AddBuildingPiece(5);
    takeEvents();
    press();
    frames(30);  // still held
    EXPECT_TRUE(player.IsBuildingComplete(1));
    EXPECT_EQ(player.BuildingPieceCount(), 3);
    EXPECT_FALSE(lighthouse->Stepping());
    EXPECT_FALSE(lighthouse->ListensToBuild());
    EXPECT_FALSE(lighthouse->InAudio());
    EXPECT_EQ(completed, std::vector<int>{1});
    EXPECT_EQ(count(takeEvents(), int(EnumEventType::Event_Player_UnlockBuilding)), 1);
    EXPECT_EQ(player.CurrentSelectBuildingId(), 2);
    EXPECT_TRUE(windmill->ListensToBuild());
    release();

    EventDispatcher::Instance().TriggerEvent(EventArgsOne<int>(EnumEventType::Event_Build_PlayBlockAnim, 2));
    EXPECT_TRUE(windmill->InBlockAnim());
    // Steps place nothing while the blocks drop in.
    press();
    frames(5);
    EXPECT_EQ(player.GetBuildingUnlockPiece(2), 0);
    release();
    ASSERT_TRUE(runUntil([&] { return !windmill->InBlockAnim(); }, 20));
    press();
    frames(5);
    release();
    EXPECT_GT(player.GetBuildingUnlockPiece(2), 0);
}

// Every cube saved as placed, but no mark of completion (a crash between the last cube and the
// mark): the next press completes it once, for no piece, and arms the next building.
TEST_F(BuildModeTest, AllCubesPlacedButUnmarkedCompletesAtThePress) {
    player.Build(1, kLighthouseCubes, kLighthouseCubes);
    ASSERT_FALSE(player.IsBuildingComplete(1));
    enter();
    EXPECT_EQ(cubes(lighthouse), kLighthouseCubes);
    ASSERT_EQ(player.BuildingPieceCount(), 0);
    press();
    frames(5);
    release();
    EXPECT_TRUE(player.IsBuildingComplete(1));
    EXPECT_EQ(completed, std::vector<int>{1});
    EXPECT_EQ(toasts, 0);
    EXPECT_EQ(player.CurrentSelectBuildingId(), 2);
    EXPECT_FALSE(lighthouse->ListensToBuild());
    press();
    frames(5);
    release();
    EXPECT_EQ(completed, std::vector<int>{1});
}

TEST_F(BuildModeTest, MovingTheCameraPausesBuildingUntilItFliesBack) {
    enter();
    ASSERT_NO_FATAL_FAILURE(findCamera());
    VoxelBuildingCtrl& registry = VoxelBuildingCtrl::Instance();
    EXPECT_TRUE(registry.CameraOnDefaultPos());
    const engine::Vec3 home = camGo->transform().position();
    cam->SetCamZoom(-5);
    EXPECT_FALSE(registry.CameraOnDefaultPos());
    player.AddBuildingPiece(10);
    frames(2);
    // A press flies the camera back first; steps wait for it.
    press();
    EXPECT_TRUE(cam->InFocusAnim());
    EXPECT_FALSE(registry.EnableBuild());
    frame();
    EXPECT_EQ(player.GetBuildingUnlockPiece(1), 0);
    ASSERT_TRUE(runUntil([&] { return registry.EnableBuild(); }, 2));
    EXPECT_LT(glm::distance(camGo->transform().position(), home), 0.01f);
    frames(10);
    release();
    EXPECT_GT(player.GetBuildingUnlockPiece(1), 0);
}

TEST_F(BuildModeTest, ACardChosenAndLeftLeavesTheCameraWithTheBuildingBuilt) {
    enter();
    ASSERT_NO_FATAL_FAILURE(findCamera());
    VoxelBuildingCtrl& registry = VoxelBuildingCtrl::Instance();
    const engine::Vec3 home = camGo->transform().position();
    // The choice window selects the locked clock tower and goes back; the lighthouse is still
    // the one that listens to the button.
    player.SetCurrentSelectBuildingId(3);
    ASSERT_NE(registry.GetBuilding(3), nullptr);
    EXPECT_EQ(registry.GetCurrentBuilding(), lighthouse);
    cam->SetCamZoom(-5);
    player.AddBuildingPiece(10);
    press();
    ASSERT_TRUE(runUntil([&] { return registry.EnableBuild(); }, 2));
    EXPECT_LT(glm::distance(camGo->transform().position(), home), 0.01f);
    frames(10);
    release();
    EXPECT_GT(player.GetBuildingUnlockPiece(1), 0);
}

TEST_F(BuildModeTest, ZoomStopsAtTheHeightRangeAlongTheViewLine) {
    engine::GameObject* go = world().create("Camera");
    go->transform().setPosition({0, 12, 0});
    go->transform().setEulerAngles({45, 0, 0});
    auto* cam = go->addComponent<CameraMove>();
    frame();
    VoxelBuildingCtrl::Instance().Init();
    cam->SetCamZoom(5);  // about 3.5 down: below the floor of 10
    EXPECT_NEAR(go->transform().position().y, 10, 1e-4);
    EXPECT_NEAR(go->transform().position().z, 2, 1e-4);
    EXPECT_FALSE(VoxelBuildingCtrl::Instance().CameraOnDefaultPos());
    // A pinch's first moving frame gives no offset.
    EXPECT_EQ(cam->GetTouchOffset({0, 0}, {100, 0}), 0.0f);
}

TEST_F(BuildModeTest, AFingerOnTheCityPansAfterTwoFingersLeftTheInterfaceTogether) {
    engine::ui::Screen::setPixelSize(1080, 1920);
    // An interface over the top half of the screen.
    engine::GameObject* canvas =
        world().create("Canvas", nullptr, std::make_unique<engine::ui::RectTransform>());
    canvas->addComponent<engine::ui::Canvas>();
    canvas->addComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* panel =
        world().create("Panel", &canvas->transform(), std::make_unique<engine::ui::RectTransform>());
    auto* area = dynamic_cast<engine::ui::RectTransform*>(&panel->transform());
    area->setAnchors({0, 0.5f}, {1, 1});
    area->setSizeDelta({0, 0});
    panel->addComponent<engine::ui::Image>();
    engine::GameObject* go = world().create("Camera");
    go->transform().setPosition({0, 30, 0});
    go->transform().setEulerAngles({45, 0, 0});
    go->addComponent<CameraMove>();
    VoxelBuildingCtrl::Instance().Init();
    frame();
    engine::Input& in = rt->input();
    // The first finger on the interface, a second on the city, both lifted in one frame.
    in.pointerDown(0, {540, 1500});
    frame();
    in.pointerDown(1, {540, 400});
    frame();
    in.pointerUp(0, {540, 1500});
    in.pointerUp(1, {540, 400});
    frame();
    frame();
    const engine::Vec3 before = go->transform().position();
    in.pointerDown(0, {540, 400});
    frame();
    in.pointerMove(0, {600, 450});
    frame();
    EXPECT_GT(glm::distance(go->transform().position(), before), 0.01f);
    in.pointerUp(0, {600, 450});
    frame();
    engine::ui::Screen::reset();
}

TEST_F(BuildModeTest, TheRegistryRaisesCameraMovedOnlyOnAChange) {
    VoxelBuildingCtrl& registry = VoxelBuildingCtrl::Instance();
    takeEvents();
    registry.Init();
    registry.Init();
    EXPECT_EQ(count(takeEvents(), int(EnumEventType::Event_Camera_Moved)), 1);
    EXPECT_EQ(registry.GetCurrentBuilding(), nullptr);
}

TEST_F(BuildModeTest, EveryCityModelLoadsWithinItsSize) {
    for (const char* name : {"Lighthouse", "Windmill", "ClockTower", "Castle", "Skyscraper"}) {
        auto model = rt->assets().load<engine::VoxelStructure>(std::string("Voxels/") + name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_GE(model->voxels.size(), 300u) << name;
        EXPECT_LE(model->voxels.size(), 4000u) << name;
    }
}

TEST(VoxelModelTest, APaletteIndexOutOfRangeIsRefusedNamingTheFile) {
    const auto ok = nlohmann::json::parse(
        R"({"palette": ["#ff0000", [0, 0, 1, 1]], "voxels": [[0, 0, 0, 1], [1, 2, 3, 0, 0]]})");
    auto model = engine::voxelStructureFromJson(ok, "Voxels/Ok");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->voxels[1].position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(model->voxels[1].visible, 0);
    EXPECT_EQ(model->palette[1], engine::Color(0, 0, 1, 1));
    for (const char* bad : {R"({"palette": ["#ff0000"], "voxels": [[0, 0, 0, 1]]})",
                            R"({"palette": ["#ff0000"], "voxels": [[0, 0, 0, -1]]})",
                            R"({"palette": ["#ff0000"], "voxels": [[0, 0]]})", R"({"voxels": []})"})
        EXPECT_EQ(engine::voxelStructureFromJson(nlohmann::json::parse(bad), "Voxels/Bad"), nullptr) << bad;
}

}  // namespace gameplay_test

namespace gameplay_test {

// A building without block groups, or with an empty one, ends its block animation at once and
// stays buildable.
TEST_F(BuildModeTest, MissingOrEmptyBlockGroupsEndTheAnimationAtOnce) {
    engine::GameObject* go = world().create("Bare");
    auto* bare = go->addComponent<VoxelBuilding>();
    auto* empty = go->addComponent<BuildingAnimGroup>();
    frame();
    bare->StartBlockAnim();
    EXPECT_FALSE(bare->InBlockAnim());
    empty->StartAnim();
    EXPECT_FALSE(empty->InAnim());
}

}  // namespace gameplay_test

namespace gameplay_test {

// The pieces "0", "1", "2" appear one a step after the pause; other children stay hidden, and
// after the last piece all hide and the round starts again.
TEST_F(BuildModeTest, ThePieceShowRunsItsPiecesInNameOrderAndStartsOver) {
    engine::GameObject* model = world().create("Model");
    for (const char* name : {"2", "extra", "0", "1"})
        world().create(name)->transform().setParent(&model->transform(), false);
    auto shown = [&] {
        std::string out;
        for (const char* name : {"0", "1", "2", "extra"})
            if (model->transform().find(name)->gameObject().activeSelf()) out += name;
        return out;
    };
    model->addComponent<BuildingShowTest>();
    // Frames of 1/16 s: the pause takes 16 of them, a piece's 0.05 s delay one.
    std::vector<std::string> steps;
    for (int i = 0; i < 35; ++i) {
        frame(0.0625);
        steps.push_back(shown());
    }
    std::vector<std::string> expected(35, "");
    expected[15] = "0";
    expected[16] = "01";
    expected[17] = "012";
    expected[34] = "0";  // the next round, one pause after all hid
    EXPECT_EQ(steps, expected);
}

// A drag of the first finger moves the object against the drag, one unit a pixel.
TEST_F(BuildModeTest, TheDragLookMovesItsObjectAgainstTheFirstFinger) {
    engine::GameObject* go = world().create("Look");
    go->transform().setPosition({1, 5, 1});
    go->addComponent<CameraMoveTest>();
    rt->input().pointerDown(0, {100, 100});
    frame();
    EXPECT_EQ(go->transform().position(), engine::Vec3(1, 5, 1));
    rt->input().pointerMove(0, {110, 80});
    frame();
    EXPECT_EQ(go->transform().position(), engine::Vec3(-9, 5, 21));
    frame();  // held still
    EXPECT_EQ(go->transform().position(), engine::Vec3(-9, 5, 21));
    rt->input().pointerUp(0, {110, 80});
    frame();
}

}  // namespace gameplay_test
