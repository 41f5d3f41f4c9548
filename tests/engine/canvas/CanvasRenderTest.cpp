// Draws a whole screen headless and checks what came out; the picture is kept for a look.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

#include "CanvasDrawFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace canvastest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

namespace {

// A white rounded square with soft edges, for 9-slicing.
std::shared_ptr<engine::Image> roundedSquare(int size, float radius) {
    auto img = std::make_shared<engine::Image>();
    img->width = img->height = size;
    // All channels start at 255, so the square is opaque white and the loop has to write just the
    // alpha.
    img->rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // (cx, cy) is the nearest point of the inner square that lies radius in from each
            // side. Along the straight edges it differs from the pixel in one axis, at the corners
            // in both, which rounds them. The radius may be at most half the size, or the bounds
            // of the clamp would cross.
            const float cx =
                std::clamp(static_cast<float>(x) + 0.5f, radius, static_cast<float>(size) - radius);
            const float cy =
                std::clamp(static_cast<float>(y) + 0.5f, radius, static_cast<float>(size) - radius);
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Alpha falls from 1 to 0 over one pixel around the radius. With size 64 and radius
            // 24, the pixel at x 0, y 32 has d = 23.5 and alpha 1, while the corner pixel has d of
            // about 33.2 and alpha 0.
            const float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            img->rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255);
        }
    }
    return img;
}

class CanvasRenderTest : public CanvasDrawFixture {
protected:
    void SetUp() override {
        CanvasDrawFixture::SetUp();
        // Needs the runtime that the base SetUp makes. The name is the one rounded() asks for, and
        // the radius of 24 equals the border set there, so the curved corners lie wholly in the
        // unstretched slices.
        rt_->assets().put<engine::Image>("UI/Round", roundedSquare(64, 24));
    }
};

}  // namespace

// Builds a whole screen, draws a single frame and samples it. Sample points are offsets from the
// centre (540, 960) and depend on the positions and sizes given here, so moving an object means
// moving its point too.
TEST_F(CanvasRenderTest, ScreenWithPanelNumeralsButtonSliderAndCjkText) {
    FontLibrary::get().setLanguage("zh-Hans");
    GameObject* c = rt_->world().create("Canvas", nullptr, std::make_unique<RectTransform>());
    c->addComponent<Canvas>();
    c->addComponent<CanvasScaler>();
    Transform* root = &c->transform();

    // The lowest byte is alpha: ff is opaque, and the 40 of the panel's shadow is about a quarter.
    const Color sky = colorFromHex(0x7ec8f0ff);
    const Color panel = colorFromHex(0xfff4e0ff);
    const Color green = colorFromHex(0x4cc26aff);
    node("Background", root, Vec2(0), Vec2(0), Vec2(0), Vec2(1))->addComponent<Image>()->setColor(sky);

    // A panel with depth: a darker copy below it.
    rounded(node("PanelShadow", root, Vec2(0, -12), Vec2(900, 1100)), colorFromHex(0x00000040));
    // Made after its shadow, so it draws over it. Both are the same size and the shadow sits 12
    // units lower, which leaves mainly a strip along the bottom in view.
    GameObject* p = node("Panel", root, Vec2(0), Vec2(900, 1100));
    rounded(p, panel);

    Text* score =
        label(node("Score", &p->transform(), Vec2(0, 380), Vec2(860, 220)), "12,345", 170, Color(1));
    score->setOutline(colorFromHex(0x203050ff), 10);
    score->setShadow(Color(0, 0, 0, 0.35f), Vec2(0, -8));

    label(node("Chinese", &p->transform(), Vec2(0, 200), Vec2(820, 100)), "摧毁所有建筑物", 72,
          colorFromHex(0x303a50ff));
    Text* jp = label(node("Wrapped", &p->transform(), Vec2(0, 60), Vec2(600, 160)),
                     "건물을 모두 파괴하세요 — Destroy them all!", 44, colorFromHex(0x505a70ff));
    jp->setResizeTextForBestFit(true);
    jp->setResizeTextRange(20, 60);

    // A slider: track, fill and handle.
    GameObject* slider = node("Slider", &p->transform(), Vec2(0, -120), Vec2(700, 40));
    rounded(slider, colorFromHex(0xd8d0c0ff));
    GameObject* fillArea = node("Fill Area", &slider->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    GameObject* fill = node("Fill", &fillArea->transform(), Vec2(0), Vec2(0));
    rounded(fill, colorFromHex(0xffa020ff));
    GameObject* handleArea = node("Handle Area", &slider->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    GameObject* handle = node("Handle", &handleArea->transform(), Vec2(0), Vec2(70, 70));
    rounded(handle, Color(1));
    auto* s = slider->addComponent<Slider>();
    s->setFillRect(dynamic_cast<RectTransform*>(&fill->transform()));
    s->setHandleRect(dynamic_cast<RectTransform*>(&handle->transform()));
    dynamic_cast<RectTransform*>(&handle->transform())->setSizeDelta(Vec2(70, 70));
    // The track runs from -350 to 350, so 0.6 puts the end of the fill at -350 + 420 = 70, and the
    // 70 wide handle covers 35 to 105. The samples at -300 and 300 thus fall on plain fill and
    // plain track.
    s->setValue(0.6f);

    // A button with its word.
    GameObject* b = node("Button", &p->transform(), Vec2(0, -340), Vec2(520, 150));
    rounded(node("ButtonShadow", &p->transform(), Vec2(0, -350), Vec2(520, 150)), colorFromHex(0x2a7a40ff));
    // The button was made before its shadow, and later siblings draw on top. Without this the
    // shadow would cover it and the green sample would fail.
    b->transform().setAsLastSibling();
    rounded(b, green);
    b->addComponent<Button>();
    Text* play =
        label(node("Label", &b->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1)), "PLAY", 80, Color(1));
    play->setOutline(colorFromHex(0x1d5a30ff), 5);

    // A round mask clipping a square picture, and a radial fill.
    GameObject* m = node("Mask", root, Vec2(-330, 760), Vec2(200, 200));
    rounded(m, Color(1));
    // The image still gives the mask its shape but is not drawn itself, so the sky shows wherever
    // the picture is cut away.
    m->addComponent<Mask>()->setShowMaskGraphic(false);
    m->getComponent<Image>()->setBorder(Vec4(24));
    node("Inside", &m->transform(), Vec2(0), Vec2(400, 400))
        ->addComponent<Image>()
        ->setColor(colorFromHex(0xe04040ff));
    auto* radial = node("Timer", root, Vec2(330, 760), Vec2(200, 200))->addComponent<Image>();
    radial->setType(Image::Type::Filled);
    radial->setFillAmount(0.7f);
    radial->setColor(colorFromHex(0x3050d0ff));

    step();
    const engine::Image shot = shoot("canvas_screen.png");

    const Vec2 centre(540, 960);
    EXPECT_TRUE(near(at(shot, {20, 20}), sky)) << "background";
    // Lies between the panel's edge at -450 and the slider's at -350, clear of all the panel's
    // children.
    EXPECT_TRUE(near(at(shot, centre + Vec2(-400, 0)), panel)) << "panel body";
    // Just 15 units inside the button's left edge at -260, to stay clear of the word in the
    // middle, and at half height, away from the round corners.
    EXPECT_TRUE(near(at(shot, centre + Vec2(-245, -340)), green)) << "button";
    EXPECT_TRUE(near(at(shot, centre + Vec2(-300, -120)), colorFromHex(0xffa020ff))) << "slider fill";
    EXPECT_TRUE(near(at(shot, centre + Vec2(300, -120)), colorFromHex(0xd8d0c0ff))) << "slider track";
    // The rounded mask: its middle shows the picture, its corner (outside the round) the sky.
    EXPECT_TRUE(near(at(shot, {210, 960 + 760}), colorFromHex(0xe04040ff))) << "masked picture";
    // Inside the mask's square, which reaches 100 from its centre, but outside the round: the
    // corner's circle is centred 76 out, and 21 further on both axes is about 29.7 away, more than
    // the radius of 24.
    EXPECT_TRUE(near(at(shot, {210 - 97, 960 + 760 + 97}), sky)) << "mask corner";
    // 160 left of the mask's centre is within the 400 wide picture, which reaches 200, yet beyond
    // the mask's 100.
    EXPECT_TRUE(near(at(shot, {210 - 160, 960 + 760}), sky)) << "picture clipped";
    // 70 % of a clockwise sweep from the bottom: the lower left quarter is still blue, the
    // lower right (the last to fill) is not.
    EXPECT_TRUE(near(at(shot, {870 - 50, 960 + 760 - 50}), colorFromHex(0x3050d0ff))) << "radial filled";
    // The sweep ends at 0.7 x 360 = 252 degrees. Clockwise from the bottom, this point lies at 315
    // degrees and the one before it at 45.
    EXPECT_TRUE(near(at(shot, {870 + 50, 960 + 760 - 50}), sky)) << "radial empty";

    // The numerals: white fill and dark outline both somewhere in their box.
    int white = 0, outline = 0;
    // A step of 2 units visits neighbouring window pixels once. The range stays inside the label's
    // box, which spans 270 to 490 above the centre.
    for (int y = 960 + 300; y < 960 + 460; y += 2)
        for (int x = 200; x < 880; x += 2) {
            const Vec4 px = at(shot, Vec2(x, y));
            // The tolerance must stay tight: the cream panel differs from white by about 0.12 in
            // blue and would be counted too with a looser one.
            white += near(px, Color(1), 0.05f) ? 1 : 0;
            outline += near(px, colorFromHex(0x203050ff), 0.08f) ? 1 : 0;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(outline, 300);
    // CJK glyphs drew dark strokes on the panel.
    int ink = 0;
    // A single row through the middle of the Chinese label. The tolerance is wide because edge
    // pixels of thin strokes blend with the panel.
    for (int x = 250; x < 830; x += 2)
        ink += near(at(shot, Vec2(x, 960 + 200)), colorFromHex(0x303a50ff), 0.15f) ? 1 : 0;
    EXPECT_GT(ink, 20);
    // A ceiling rather than an exact count: the number may shift, but 40 calls or more for this
    // screen fails.
    EXPECT_LT(canvasRenderer_->drawCalls(), 40);
}

}  // namespace canvastest
