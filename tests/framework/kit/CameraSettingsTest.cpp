/*
 * Checks two camera settings that turn slider values into distances, angles and offsets and then
 * place a camera relative to a target. The fixture builds a world with one camera and one target,
 * and each test sets values, calls SetCamera and reads the resulting transform. Slider values and
 * real units are checked in both directions, because the setters take one and the plain getters
 * return the other.
 */
#include "framework/kit/camera/FPSThirdCameraSetting.h"
#include "framework/kit/camera/NormalCameraSetting.h"

#include "../../foundation/Fixture.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace ViredoVodededod;
using engine::Vec3;

namespace {
class CameraSettings : public ::testing::Test, public foundation::test::Fixture {
protected:
    CameraSettings() {
        engine::GameObject* go = world().create("camera");
        go->addComponent<engine::Camera>();
        camera = go->getComponent<engine::Camera>();
    }
    engine::Transform& cam() { return camera->gameObject().transform(); }
    engine::Camera* camera = nullptr;
    // This initializer runs after the Fixture base is built, so world() is usable here, and before
    // the constructor body that creates the camera.
    engine::Transform& target = world().create("target")->transform();
};
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(CameraSettings, NormalSliderMappingsAndPlacement) {
    NormalCameraSetting s;
    // The distance is 5 + 85 * slider: 1 gives 90 and 1.5 gives 132.5. The default reads back as
    // 35/85, which is a distance of 40.
    EXPECT_NEAR(s.GetDistanceValue(), 35.0f / 85.0f, 1e-6f);
    s.SetDistance(1);
    EXPECT_EQ(s.Distance(), 90);
    s.SetDistance(1.5f);
    EXPECT_EQ(s.Distance(), 132.5f) << "no clamping";

    s.SetAngleX(0.5f);
    EXPECT_EQ(s.AngleX(), 45);
    EXPECT_EQ(s.EulerAngles().x, 45);
    expectNear(cam().eulerAngles(), Vec3(0));  // the slider form leaves the camera
    // This overload takes degrees, not a slider value, and turns the camera at once. 30 of 90
    // degrees reads back as a slider value of one third.
    s.SetAngleX(camera, 30);
    EXPECT_NEAR(s.GetAngleXValue(), 30.0f / 90.0f, 1e-6f);
    expectNear(cam().eulerAngles(), {30, 0, 0});

    // With the rotation back at zero the camera looks along +z, so its place is target (1, 0, 0)
    // plus offset (0, 2, 0) minus 10 along z, which is (1, 2, -10).
    s.SetEulerAngle(camera, {0, 0, 0});
    s._distance = 10;
    s._offset = {0, 2, 0};
    target.setPosition({1, 0, 0});
    s.SetCamera(camera, &target);
    expectNear(cam().position(), {1, 2, -10});
}

TEST_F(CameraSettings, ThirdPersonSitsBehindAndAboveLookingLevel) {
    FPSThirdCameraSetting s;
    EXPECT_NEAR(s.GetFPSOffsetZValue(), 0.6f, 1e-6f);
    target.setPosition({0, 0, 10});
    s.SetCamera(camera, &target);
    // For a target at z = 10 the camera ends 5 units behind and 1 above. Its forward stays level
    // instead of tilting down toward the target.
    expectNear(cam().position(), {0, 1, 5});
    expectNear(cam().forward(), {0, 0, 1});
    s.SetFPSOffsetY(1);
    s.SetFPSCenterY(0.25f);
    EXPECT_EQ(s.OffsetY(), 3);
    EXPECT_EQ(s.CenterOffsetY(), 0.5f);
    EXPECT_NEAR(s.GetFPSCenterYValue(), 0.25f, 1e-6f);
}
