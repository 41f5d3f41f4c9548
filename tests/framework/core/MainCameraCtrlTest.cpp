// The orbit camera: where it stands, how drags and the wheel tilt it, and what it follows.
#include "engine/core/Time.h"
#include "framework/core/MainCameraCtrl.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

class MainCameraCtrlTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        target = world().create("Hero");
        target->transform().setPosition({10, 0, 10});
        // The rig has no target yet, so this first frame runs the component without anything to
        // follow.
        rig = world().create("Rig")->addComponent<MainCameraCtrl>();
        frame();
    }
    GameObject* target = nullptr;
    MainCameraCtrl* rig = nullptr;
};

TEST_F(MainCameraCtrlTest, AtRestItStandsBehindAndAboveTheTargetLookingAtItsHead) {
    const Vec3 before = rig->transform().position();
    frame();
    EXPECT_EQ(rig->transform().position(), before);  // no target: no move
    rig->target = &target->transform();
    frame();
    const Vec3 offset = rig->transform().position() - target->transform().position();
    EXPECT_NEAR(offset.x, 0, 1e-3);
    // 8.78 up and 10.46 back put the camera about 13.66 units from the target at roughly 40
    // degrees of elevation, since atan(8.78 / 10.46) is about 40.
    EXPECT_NEAR(offset.y, 8.78f, 0.01f);
    EXPECT_NEAR(offset.z, -10.46f, 0.01f);
    const Vec3 toHead =
        glm::normalize(target->transform().position() + Vec3(0, 2, 0) - rig->transform().position());
    // Both vectors have length one, so their dot product reaches 1 only when the camera faces
    // exactly the point two units above the target's position.
    EXPECT_NEAR(glm::dot(rig->transform().forward(), toHead), 1, 1e-4);
    EXPECT_NEAR(rig->Calculate(), 1.0f / 15, 1e-6);
}

TEST_F(MainCameraCtrlTest, DragsTiltWithinTheBoundsAndTheWheelWinsOverTheDrag) {
    rig->target = &target->transform();
    for (int i = 0; i < 200; ++i) {
        // Each event is followed by a frame so that the drag takes effect. The angle ends exactly
        // on its bound, 35 here and 50 below, while the distance is compared with a tolerance
        // around 5 and 20.
        rig->HandleCameraEvent({0, 5000});
        frame();
    }
    EXPECT_FLOAT_EQ(rig->TempAngle(), 35);
    EXPECT_NEAR(rig->initialDistance, 5, 0.05f);
    for (int i = 0; i < 200; ++i) {
        rig->HandleCameraEvent({0, -5000});
        frame();
    }
    EXPECT_FLOAT_EQ(rig->TempAngle(), 50);
    EXPECT_NEAR(rig->initialDistance, 20, 0.05f);

    rt_->input().pinch(1);  // a wheel notch down, toward the player
    frame();
    // The angle already sits on its upper bound of 50 and this drag pushes further up, so by
    // itself it would leave 50 unchanged. Anything lower can only come from the wheel.
    rig->HandleCameraEvent({0, -5000});
    EXPECT_LT(rig->TempAngle(), 50);
}

TEST_F(MainCameraCtrlTest, AHeldDragKeepsTurningAndAZeroDeltaStopsIt) {
    rig->target = &target->transform();
    rig->HandleCameraEvent({10, 0});
    const float start = rig->horizontalAngle;
    // No further event is sent during these frames, so the angle falls only because the last delta
    // stays in force until another event replaces it.
    frames(10);
    const float turning = rig->horizontalAngle;
    EXPECT_LT(turning, start);
    rig->HandleCameraEvent({0, 0});
    // The rig gets 30 frames to come to rest before the reference angle is taken; the next ten
    // must then leave it in place.
    frames(30);
    const float settled = rig->horizontalAngle;
    frames(10);
    EXPECT_NEAR(rig->horizontalAngle, settled, 1e-3);
}

}  // namespace frameworktest
