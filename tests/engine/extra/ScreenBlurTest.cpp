// The blurred picture of a camera's view: the blur on its own, and drawn through the renderer.
#include "engine/extra/ScreenBlur.h"

#include "../render/RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace rendertest {

// The edge is a step in the red channel between x = 19 and x = 20, the same in all four rows, so
// reading one row is enough to judge the whole picture.
TEST(BlurImageTest, AHardEdgeBecomesARampAndFlatAreasStayFlat) {
    Image img;
    img.width = 40;
    img.height = 4;
    img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 20; x < img.width; ++x)
            img.rgba[static_cast<std::size_t>((y * img.width + x) * 4)] = 255;
    blurImage(img, 2);
    auto red = [&](int x) {
        return static_cast<int>(img.rgba[static_cast<std::size_t>((1 * img.width + x) * 4)]);
    };
    // The first and last columns lie about twenty columns from the edge, out of the blur's reach,
    // so they must keep exactly 0 and 255.
    EXPECT_EQ(red(0), 0);
    EXPECT_EQ(red(39), 255);
    EXPECT_GT(red(20), 60);
    EXPECT_LT(red(20), 200);
    // A blur that overshot near the edge would break this order even if the bounds at column 20
    // held.
    for (int x = 1; x < img.width; ++x) EXPECT_GE(red(x), red(x - 1)) << x;
    Image empty;
    blurImage(empty, 3);  // nothing to blur
    EXPECT_TRUE(empty.rgba.empty());
}

class ScreenBlurTest : public RenderFixture {};

TEST_F(ScreenBlurTest, TheCameraDrawsOnceIntoAQuarterSizedPictureAndKeepsItsTarget) {
    camera({0, 0, -10}, {0, 0, 0});
    Camera* cam = Camera::main();
    box({0, 0, 0}, {4, 4, 4}, Color(1, 0, 0, 1));
    frame();
    // The target is noted before the call, so a camera left pointing at the blur's own texture
    // would show up in the last check.
    auto before = cam->targetTexture();
    auto picture = renderBlurred(*cam, 4, 3);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), kWidth / 4);
    EXPECT_EQ(picture->height(), kHeight / 4);
    EXPECT_EQ(cam->targetTexture(), before);
}

}  // namespace rendertest
