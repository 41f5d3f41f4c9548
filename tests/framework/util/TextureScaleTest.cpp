#include "framework/util/TextureScale.h"
#include "framework/util/TextureScaleThread.h"

#include "TempDir.h"
#include "framework/util/FileHelper.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using Foundation::TextureScale;
using Foundation::TextureScaleThread;

namespace {
// Pixel (x, y) holds x and y in red and green, so a sample says where it came from.
Texture2D grid(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.setPixel(x, y, Color(x / 255.0f, y / 255.0f, 0, 1));
    return t;
}
Color32 at(const Texture2D& t, int x, int y) {
    return t.getPixels32()[static_cast<std::size_t>(y) * t.width() + x];
}
}  // namespace

TEST(TextureScaleTest, ResultsHaveExactlyTheSizeAsked) {
    const Texture2D src = grid(10, 10);
    for (auto [w, h] : {std::pair{15, 15}, {5, 5}, {3, 7}, {1, 1}, {0, 0}}) {
        for (const Texture2D& out :
             {TextureScale::ScaleTextureBilinear(src, w, h), TextureScale::ScaleTexture(src, w, h)}) {
            EXPECT_EQ(out.width(), std::max(1, w));
            EXPECT_EQ(out.height(), std::max(1, h));
        }
    }
    EXPECT_EQ(TextureScale::ScaleTextureBilinear(src, 3, 7).appliedCount(), 0)
        << "left for the caller to apply";
    EXPECT_EQ(TextureScale::ScaleTexture(src, 3, 7).format(), Texture2D::Format::ARGB32);
    const Texture2D one = grid(1, 1);
    EXPECT_EQ(TextureScale::ScaleTextureBilinear(one, 4, 4).width(), 4)
        << "a one-pixel source stays in bounds";
    const Texture2D half = TextureScale::ScaleTextureBilinear(src, 5, 5);
    EXPECT_EQ(at(half, 2, 3), (Color32{4, 6, 0, 255})) << "every second source pixel";
}

TEST(TextureScaleTest, AnOverlayIsCentredAndClipped) {
    Texture2D big(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) big.setPixel(x, y, Color(1, 0, 0, 1));
    Texture2D small(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) small.setPixel(x, y, Color(0, 0, 1, 1));
    small.setPixel(0, 0, Color(0, 1, 0, 0));
    const Texture2D keep = TextureScale::ComplexTwoTextures(big, small, false);
    EXPECT_EQ(at(keep, 40, 40), (Color32{255, 0, 0, 255})) << "a transparent pixel leaves the big one";
    EXPECT_EQ(at(keep, 41, 40), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at(keep, 60, 60), (Color32{255, 0, 0, 255}));
    const Texture2D whole = TextureScale::ComplexTwoTextures(big, small, true);
    EXPECT_EQ(at(whole, 40, 40), (Color32{0, 255, 0, 0}));

    const Texture2D huge = TextureScale::ComplexTwoTextures(small, big, true);
    EXPECT_EQ(huge.width(), 20);
    EXPECT_EQ(at(huge, 0, 0), (Color32{255, 0, 0, 255})) << "a larger overlay is clipped to the picture";
}

TEST(TextureScaleTest, FormatsCopiesAndFiles) {
    const Texture2D src = grid(4, 3);
    const Texture2D rgb = TextureScale::ChangeFormat(src, Texture2D::Format::RGB24);
    EXPECT_EQ(rgb.format(), Texture2D::Format::RGB24);
    EXPECT_EQ(at(rgb, 3, 2), at(src, 3, 2));
    EXPECT_EQ(TextureScale::DeCompress(src).getPixels32(), src.getPixels32());
    framework::test::TempDir dir;
    TextureScale::SaveTexture(src, dir / "t.png");
    Texture2D back(1, 1);
    ASSERT_TRUE(back.loadImage(*Foundation::FileHelper::ReadBytes(dir / "t.png")));
    EXPECT_EQ(back.getPixels32(), src.getPixels32());
}

TEST(TextureScaleThreadTest, BandsSplitTheRowsAndTheCallerTakesTheLast) {
    const auto bands = TextureScaleThread::Bands(8, 100, Color(1));
    ASSERT_EQ(bands.size(), 8u);
    EXPECT_EQ(bands[0].end, 12);
    EXPECT_EQ(bands[6].start, 72);
    EXPECT_EQ(bands[7].start, 84);
    EXPECT_EQ(bands[7].end, 100);
    EXPECT_EQ(TextureScaleThread::Bands(8, 1, Color(1)).size(), 1u);
}

TEST(TextureScaleThreadTest, PointAndBilinearSampleAndTint) {
    const Texture2D src = grid(4, 4);
    const Texture2D p = TextureScaleThread::Point(src, 2, 2, Color(1));
    EXPECT_EQ(at(p, 0, 0), at(src, 0, 0));
    EXPECT_EQ(at(p, 1, 0), at(src, 2, 0));
    EXPECT_EQ(at(p, 0, 1), at(src, 0, 2));
    EXPECT_EQ(at(p, 1, 1), at(src, 2, 2));
    const Texture2D tinted = TextureScaleThread::Point(src, 2, 2, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(at(tinted, 1, 1)[3], 128);

    const Texture2D large = grid(64, 64);
    const Texture2D b = TextureScaleThread::Bilinear(large, 32, 200, Color(1));
    EXPECT_EQ(b.width(), 32);
    EXPECT_EQ(b.height(), 200);
    EXPECT_EQ(at(b, 10, 100)[0], 20) << "x 10 × 63 / 32 = 19.69, between 19 and 20";
    for (const Texture2D& thin : {TextureScaleThread::Bilinear(grid(1, 5), 3, 3, Color(1)),
                                  TextureScaleThread::Bilinear(grid(5, 1), 3, 3, Color(1))})
        EXPECT_EQ(thin.width(), 3) << "one-pixel sources stay in bounds";
}
