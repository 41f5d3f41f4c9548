// The on-screen stick through real pointer events and keys.
#include "ui/VirtualJoystick.h"

#include "UiFixture.h"

namespace uitest {

// Drives a stick area with a child knob through simulated pointers and keys, and checks the axis,
// the knob's place and the values the callbacks deliver. The set-up records both callbacks in
// lists that the tests empty before a stretch they want to count. Pointer and key input takes
// effect when a frame is stepped, while the dead-zone test sets the axis directly and reads it at
// once.
class VirtualJoystickTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* area = image("Stick", nullptr, Vec2(0, -500), Vec2(300, 300), Color(1, 1, 1, 0.2f));
        Image* knob = image("Knob", &area->transform(), Vec2(0), Vec2(120, 120));
        // The knob covers the middle of the area, so it must let pointers through to the stick
        // beneath it.
        knob->setRaycastTarget(false);
        stick_ = area->gameObject().addComponent<VirtualJoystick>();
        stick_->SetJoystickGraphic(rectOf(&knob->gameObject()));
        stick_->onValueChange.add(Action<Vec2>([this](Vec2 v) { reports_.push_back(v); }));
        stick_->onPress.add(Action<bool>([this](bool p) { presses_.push_back(p); }));
        knob_ = rectOf(&knob->gameObject());
        frame();
        // Drops reports made while the stick was being set up, so a test can compare the whole
        // list.
        presses_.clear();
    }
    // Screen pixels of a point relative to the stick's centre.
    static Vec2 at(Vec2 offset) {
        // Repeats the -500 from SetUp; moving the area means changing both.
        return (Screen::size() * 0.5f + Vec2(0, -500) + offset) * Screen::pixelScale();
    }

    VirtualJoystick* stick_ = nullptr;
    RectTransform* knob_ = nullptr;
    std::vector<Vec2> reports_;
    std::vector<bool> presses_;
};

TEST_F(VirtualJoystickTest, DraggingBeyondTheRimGivesAUnitAxisReportedEveryFrame) {
    input().pointerDown(0, at(Vec2(75, 0)));
    frame();
    EXPECT_EQ(presses_, (std::vector<bool>{true}));
    // The area is 300 wide, so its rim is at 150 and 75 gives 0.5.
    EXPECT_NEAR(stick_->JoystickAxis().x, 0.5f, 1e-4f);
    input().pointerMove(0, at(Vec2(0, 400)));
    frame();
    EXPECT_NEAR(stick_->RawAxis().x, 0, 1e-4f);
    EXPECT_NEAR(stick_->RawAxis().y, 1, 1e-4f);
    EXPECT_NEAR(knob_->localPosition().y, 150, 1e-3f);
    reports_.clear();
    frames(3);
    EXPECT_EQ(reports_.size(), 3u);  // held: once a frame

    // A second finger neither takes the stick nor lets it go.
    input().pointerDown(1, at(Vec2(-50, 0)));
    frame();
    input().pointerUp(1, at(Vec2(-50, 0)));
    frame();
    EXPECT_TRUE(stick_->IsPressed());
    EXPECT_NEAR(stick_->RawAxis().y, 1, 1e-4f);

    input().pointerUp(0, at(Vec2(0, 400)));
    frame();
    EXPECT_FALSE(stick_->IsPressed());
    EXPECT_EQ(presses_.back(), false);
    // Springs back by 1 - 25/30 a frame and snaps to zero.
    const float before = stick_->RawAxis().y;
    frame();
    EXPECT_NEAR(stick_->RawAxis().y, before * (1 - 25.0f / 30), 1e-4f);
    frames(10);
    EXPECT_EQ(stick_->RawAxis(), Vec2(0));
    EXPECT_EQ(reports_.back(), Vec2(0));
}

TEST_F(VirtualJoystickTest, DeadZoneClampAndCurve) {
    stick_->SetAxis(Vec2(3, 4));
    // A vector longer than one is scaled to unit length: (3, 4) has length 5, which gives (0.6,
    // 0.8).
    EXPECT_EQ(stick_->RawAxis(), Vec2(0.6f, 0.8f));
    stick_->SetAxis(Vec2(0.05f, 0));
    EXPECT_EQ(stick_->JoystickAxis(), Vec2(0));
    stick_->SetAxis(Vec2(0.5f, 0));
    EXPECT_NEAR(stick_->JoystickAxis().x, 0.5f, 1e-5f);
    stick_->outputCurve.keys = {{0, 0, 0, 0}, {1, 1, 2, 2}};
    EXPECT_LT(stick_->JoystickAxis().x, 0.5f);
}

TEST_F(VirtualJoystickTest, KeysDriveItAndReleasingThemEndsWithoutAReport) {
    input().keyDown("D");
    input().keyDown("W");
    frame();
    EXPECT_TRUE(stick_->IsPressed());
    // Two keys give (1, 1), cut to length one: 1/√2 on each axis.
    EXPECT_NEAR(stick_->RawAxis().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(stick_->RawAxis().y, 0.7071f, 1e-3f);
    input().keyUp("D");
    input().keyUp("W");
    // Emptied after the keys go up but before the frame that notices it.
    reports_.clear();
    frame();
    EXPECT_FALSE(stick_->IsPressed());
    EXPECT_EQ(stick_->RawAxis(), Vec2(0));
    EXPECT_TRUE(reports_.empty());
}

}  // namespace uitest
