// The facade's device report, ground height and the main camera's drag surface.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/ui/GUIHelper.h"

#include "../FrameworkFixture.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"

namespace frameworktest {

using namespace TarnFramework;

class FacadeTest : public FrameworkFixture {};

TEST_F(FacadeTest, TheDeviceReportHasItsHeadingAndSixteenLines) {
    const std::string report = CommonUtil::GetDeviceInfo();
    ASSERT_EQ(report.rfind("Device And Sysinfo:\r\n", 0), 0u);
    int lines = 0;
    // Each line ends in a space, a carriage return and a line feed, and the step of 3 moves past
    // them. The heading ends without the space, so it isn't counted.
    for (std::size_t at = 0; (at = report.find(" \r\n", at)) != std::string::npos; at += 3) ++lines;
    EXPECT_EQ(lines, 16);
    EXPECT_NE(report.find("BatteryLevel: 1 \r\n"), std::string::npos);
    EXPECT_NE(report.find("SupportedRenderTargetCount: "), std::string::npos);
}

// The graphics lines name the GL context's renderer, vendor and version.
TEST(DeviceReport, TheGraphicsLinesComeFromTheGlContext) {
    // Opens its own host in place of the fixture, because the report can name a renderer only when
    // there is a GL context.
    Host host;
    HostOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 64;
    // open returns an error text, so an empty one means success.
    ASSERT_EQ(host.open(o), "");
    Runtime rt(RuntimeOptions{RUINFIELD_CONTENT, {}});
    const Renderer& r = host.attach(rt);
    // With an empty name the search below would match a blank line and prove nothing.
    ASSERT_FALSE(r.glRenderer().empty());
    ASSERT_FALSE(r.glVersion().empty());
    const std::string report = CommonUtil::GetDeviceInfo();
    for (const auto& [label, value] :
         {std::pair{"GraphicsDeviceName", r.glRenderer()}, std::pair{"GraphicsDeviceVendor", r.glVendor()},
          std::pair{"GraphicsDeviceVersion", r.glVersion()}})
        EXPECT_NE(report.find(std::string(label) + ": " + value + " \r\n"), std::string::npos) << report;
}

TEST_F(FacadeTest, GroundHeightIsTheTerrainBelowByRayOrSphereAndZeroOverNothing) {
    // The ground is recognised by the layer's name, so index 20 must carry it before the query.
    // The fixture's TearDown resets the layers.
    Layers::setName(20, "Terrain");
    rt_->addSystem<Physics>();
    GameObject* ground = world().create("Ground");
    ground->setLayer(20);
    ground->transform().setPosition({0, 1.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({10, 1, 10});  // its top at y = 2
    GameObject* roof = world().create("Roof");                  // not terrain: never hit
    roof->transform().setPosition({0, 50, 0});
    roof->addComponent<BoxCollider>()->setSize({10, 1, 10});
    frame();
    EXPECT_NEAR(CommonUtil::GetTerrainHeight(0, 10, 0, 0), 2, 1e-3);
    // The box reaches x = 5, so a sphere of radius 0.5 at 4.8 hangs over its edge and must still
    // report the top.
    EXPECT_NEAR(CommonUtil::GetTerrainHeight(4.8f, 10, 0, 0.5f), 2, 1e-3);  // the rim still finds the edge
    // Nothing below gives 0, which a caller can't tell from ground at height 0.
    EXPECT_EQ(CommonUtil::GetTerrainHeight(30, 10, 30, 0), 0);
    // A thin post between where rays of the centre and the rim would fall: the sphere finds it.
    GameObject* post = world().create("Post");
    post->setLayer(20);
    // The post covers 20.3 to 20.4 on both axes, about 0.5 from the query point at (20, 20). That
    // is inside the sphere of radius 1 but off the centre ray.
    post->transform().setPosition({20.35f, 2.5f, 20.35f});
    post->addComponent<BoxCollider>()->setSize({0.1f, 1, 0.1f});  // its top at y = 3
    frame();
    // The height is that of the point touched, not of the sphere's centre, which would be nearly 1
    // higher.
    EXPECT_NEAR(CommonUtil::GetTerrainHeight(20, 10, 20, 1), 3, 1e-2);
    EXPECT_EQ(CommonUtil::GetTerrainHeight(20, 10, 20, 0), 0);
}

TEST_F(FacadeTest, DraggingTheSurfaceTurnsTheMainCameraAndLettingGoStopsIt) {
    GameObject* hero = world().create("Hero");
    MainCameraCtrl* rig = GUIHelper::GetMainCamCtrl();
    rig->target = &hero->transform();
    Image* surface = image("FullMask", nullptr, Vec2(0), Vec2(1080, 1900));
    CommonUtil::HandleMainCameraEvent(&surface->gameObject());
    // The starting angle is read only after the handler has had a frame to settle.
    frame();
    const float before = rig->horizontalAngle;
    const Vec2 p = screenPointOf(&surface->gameObject());
    rt_->input().pointerDown(0, p);
    frame();
    for (int i = 1; i <= 10; ++i) {
        // Each position is measured from the starting point, so the pointer moves 20 pixels a
        // frame and ends at 200.
        rt_->input().pointerMove(0, p + Vec2(20.0f * static_cast<float>(i), 0));
        frame();
    }
    EXPECT_LT(rig->horizontalAngle, before - 1);  // dragging right turns the camera the other way
    // Lifts at the last dragged position, so letting go adds no movement of its own.
    rt_->input().pointerUp(0, p + Vec2(200, 0));
    // The camera gets 30 frames to come to rest, and the 10 after that must not turn it any
    // further.
    frames(30);
    const float settled = rig->horizontalAngle;
    frames(10);
    EXPECT_NEAR(rig->horizontalAngle, settled, 1e-3);
}

}  // namespace frameworktest
