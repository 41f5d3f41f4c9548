// Draws the city stages headless at the moments a player sees: the flight in, the aim, a blast,
// a barrel going off and the collapse, and keeps the pictures for a look (RUINFIELD_SCREENSHOTS
// names the folder; docs/screenshots to refresh them).
#include "StageFixture.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/EventDispatcher.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/Explosive.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/Shooter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

// A variable that is unset or empty means the working directory.
std::filesystem::path screenshotDir() {
    const char* dir = std::getenv("RUINFIELD_SCREENSHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The host opens in SetUp, when the fixture's constructor has already built the runtime it
// attaches to, and closes in TearDown, while that runtime still exists.
class StageScreenshotTest : public ::testing::Test, public StageFixture {
protected:
    void SetUp() override {
        engine::HostOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        // open() returns an error text, empty on success. A failure here skips the test body, so
        // the tests can use renderer without a null check; TearDown still runs.
        ASSERT_EQ(host.open(o), "");
        renderer = &host.attach(*rt);
    }
    void TearDown() override { host.close(); }
    // Runs one more frame before the pixels are read, so taking a picture also moves the stage on
    // by that frame.
    void shot(const std::string& name) {
        std::filesystem::create_directories(screenshotDir());
        rt->frame(true);
        EXPECT_TRUE(engine::Renderer::savePng(renderer->readPixels(), screenshotDir() / (name + ".png")));
    }
    // Expects a loaded scene with a rig in it. The result of the wait is not checked: if the
    // flight has not ended after 7 seconds, the positions are taken from wherever the rig is then.
    CameraFunc* flyIn() {
        CameraFunc* rig = world().findObjectOfType<CameraFunc>();
        bool started = false;
        rig->PlayMoveAnim(engine::Action<>([&started] { started = true; }));
        runUntil([&] { return started; }, 7);
        shootPos = rig->ShootPos()->position();
        gunPos = rig->GunTrans()->position();
        EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
        return rig;
    }
    // Returns the first point on the tower's axis that shows a fragment, with `to` itself left
    // out: 14 to 30 tries 14 up to 29. (0, 0) means that none was found.
    engine::Vec2 aimAt(float from, float to) {
        for (float y = from; y < to; y += 1) {
            engine::RaycastHit hit;
            const engine::Vec2 p = screenOf({0, y, 0});
            if (engine::Physics::instance()->raycast(engine::Camera::main()->screenPointToRay(p), hit) &&
                engine::Fragment::of(hit.collider))
                return p;
        }
        return {0, 0};
    }
    // Held for two frames, then one frame so that the release is handled before the caller goes
    // on.
    void tap(engine::Vec2 p) {
        rt->input().pointerDown(0, p);
        frames(2);
        rt->input().pointerUp(0, p);
        frame();
    }

    engine::Host host;
    engine::Renderer* renderer = nullptr;
};

TEST_F(StageScreenshotTest, ParisFromTheFlightInToTheCollapse) {
    ASSERT_TRUE(loadScene("Scenes/Stage_Paris"));
    CameraFunc* rig = world().findObjectOfType<CameraFunc>();
    bool started = false;
    rig->PlayMoveAnim(engine::Action<>([&started] { started = true; }));
    // 36 frames are 1.2 seconds, while the rig is still on its way.
    frames(36);
    shot("stage-paris-intro");
    runUntil([&] { return started; }, 7);
    shootPos = rig->ShootPos()->position();
    gunPos = rig->GunTrans()->position();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    shot("stage-paris-aim");

    Shooter shooter;
    shooter.Init();
    const engine::Vec2 aim = aimAt(14, 30);
    ASSERT_NE(aim, engine::Vec2(0));
    tap(aim);
    frames(3);
    shot("stage-paris-tracer");
    runUntil([&] { return shooter.AliveBullets().empty(); }, 3);
    frames(2);
    shot("stage-paris-blast");
    // The search starts higher with each tap, at 4, 7, 10, 13, 16 and 19, so the shots spread up
    // the tower instead of meeting the same spot.
    for (int i = 0; i < 6; ++i) {
        tap(aimAt(4 + 3.0f * static_cast<float>(i), 34));
        frames(16);
    }
    frames(30);
    shot("stage-paris-rubble");

    auto barrels = world().findObjectsOfType<Explosive>();
    ASSERT_FALSE(barrels.empty());
    barrels[0]->Hit();
    frames(4);
    shot("stage-paris-barrel");

    // The stage stops and the shooter is disposed before the closing flight, the same order as in
    // the played win.
    inGaming = false;
    shooter.Dispose();
    rig->PlayFocusAnim();
    frames(60);
    engine::Transform& cam = *rig->GameCam();
    // Placed 16 units ahead of the game camera, after the closing flight has moved it, so that the
    // burst lies in the picture.
    ModelCreater::CreateParticle(FxPrefabPath::ConfettiCannon, cam.position() + cam.forward() * 16.0f);
    frames(12);
    shot("stage-paris-win");
}

TEST_F(StageScreenshotTest, KyotoAndLondonReadyToShoot) {
    for (const char* scene : {"Kyoto", "London"}) {
        ASSERT_TRUE(loadScene(std::string("Scenes/Stage_") + scene));
        flyIn();
        std::string name = scene;
        // The scene names are capitalised and the picture names are not: Kyoto gives
        // stage-kyoto-aim.
        for (char& c : name) c = static_cast<char>(std::tolower(c));
        shot("stage-" + name + "-aim");
    }
}

}  // namespace
}  // namespace gameplay_test
