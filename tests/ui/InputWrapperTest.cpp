// Touch and screen-rectangle questions.
#include "ui/InputWrapper.h"

#include "UiFixture.h"

namespace uitest {

// Presses pointers and places a rectangle, then checks that the wrapper reports the touch state,
// and the rectangle's edges and hits, in screen pixels.
class InputWrapperTest : public UiFixture {};

TEST_F(InputWrapperTest, AnswersAboutTouchesAndRectangles) {
    InputWrapper& w = InputWrapper::Instance();
    EXPECT_FALSE(w.IsTouchScreen());
    EXPECT_EQ(w.GetCursorPosition(), Vec3(0));
    input().pointerDown(0, Vec2(300, 400));
    frame();
    EXPECT_TRUE(w.IsTouchScreen());
    EXPECT_EQ(w.GetCursorPosition(), Vec3(300, 400, 0));
    input().pointerDown(1, Vec2(600, 400));
    frame();
    // A second finger turns the answer back to false: it is true for one pointer, but not for none
    // or two.
    EXPECT_FALSE(w.IsTouchScreen());

    // A 200 x 100 rectangle 300 right of the screen's centre.
    GameObject* o = rect("Target", nullptr, Vec2(300, 0), Vec2(200, 100));
    const float s = Screen::pixelScale();
    // The logical centre is (540, 960), so 300 to the right gives 840, which is then scaled to
    // pixels.
    const Vec2 centre = Vec2(840, 960) * s;
    const Rect r = w.GetSpaceRect(*canvas_, *rectOf(o), nullptr);
    EXPECT_NEAR(r.x, centre.x - 100 * s, 1e-3f);
    EXPECT_NEAR(r.width, 200 * s, 1e-3f);
    EXPECT_TRUE(w.RectContainsScreenPoint(Vec3(centre, 0), *canvas_, *rectOf(o), nullptr));
    // The rectangle reaches 50 units above its centre, so a point 60 up lies just outside.
    EXPECT_FALSE(w.RectContainsScreenPoint(Vec3(centre + Vec2(0, 60 * s), 0), *canvas_, *rectOf(o), nullptr));
    std::array<Vec3, 4> corners{};
    w.GetSpaceCorners(*rectOf(o), *canvas_, corners, nullptr);
    EXPECT_NEAR(corners[2].x, centre.x + 100 * s, 1e-3f);
}

}  // namespace uitest
