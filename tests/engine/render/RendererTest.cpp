#include "RenderFixture.h"

#include "engine/render/ImageIO.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace rendertest {

namespace {
// A tower of boxes on a plot under a late-morning sun.
struct TowerScene {
    Camera* camera;
    Light* light;
    float towerHeight;
};
}  // namespace

class RendererTest : public RenderFixture {
protected:
    TowerScene tower() {
        box({0, -0.25f, 0}, {400, 0.5f, 400}, colorFromHex(0x9fc47cff));  // grass
        box({0, 0.05f, 0}, {14, 0.1f, 14}, colorFromHex(0xd9d2c3ff));     // the plot
        const Color floors[] = {colorFromHex(0xe8b27aff), colorFromHex(0xf2d3a2ff)};
        float y = 0.1f;
        for (int i = 0; i < 6; ++i) {
            const float h = 1.2f;
            box({0, y + h / 2, 0}, {4.0f - i * 0.3f, h, 4.0f - i * 0.3f}, floors[i % 2]);
            y += h;
        }
        box({-4.5f, 0.6f, -4}, {2, 1, 2}, colorFromHex(0x8fb3d9ff));
        box({4.5f, 0.85f, -4}, {2.5f, 1.5f, 2.5f}, colorFromHex(0xe79a8cff));
        TowerScene s;
        s.light = sun({45, 40, 0});
        s.camera = camera({0, 9, -22}, {0, 3, 0});
        s.towerHeight = y;
        return s;
    }
};

class RendererQuality : public RendererTest, public ::testing::WithParamInterface<RenderQuality> {};

// Both the software settings and the hardware ones (multisampled, larger filtered shadow map).
INSTANTIATE_TEST_SUITE_P(Qualities, RendererQuality,
                         ::testing::Values(RenderQuality{1024, 1, 0, true}, RenderQuality{2048, 2, 4, false}),
                         [](const auto& param) { return param.param.software ? "software" : "hardware"; });

TEST_P(RendererQuality, LitTowerCastsShadowUnderGradientSky) {
    renderer_->setQuality(GetParam());
    const TowerScene s = tower();
    frame();
    const Image img = renderer_->readPixels();
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    if (const char* out = std::getenv("RENDER_DEMO_PNG")) {
        EXPECT_TRUE(Renderer::savePng(img, out));
    }

    // Where the tower's middle throws its shadow on the grass, and a lit patch of grass the
    // same distance away on the other side.
    const Vec3 d = s.light->direction();
    ASSERT_LT(d.y, 0);
    const Vec3 mid{0, s.towerHeight * 0.5f, 0};
    const Vec3 shadowed = mid + d * (mid.y / -d.y);
    const Vec3 lit{-shadowed.x, 0, shadowed.z};
    const Vec3 ps = s.camera->worldToScreenPoint(shadowed);
    const Vec3 pl = s.camera->worldToScreenPoint(lit);
    ASSERT_GT(ps.z, 0);
    ASSERT_GT(pl.z, 0);
    const Vec4 cs = pixel(img, static_cast<int>(ps.x), static_cast<int>(ps.y));
    const Vec4 cl = pixel(img, static_cast<int>(pl.x), static_cast<int>(pl.y));
    EXPECT_LT(luma(cs), luma(cl) * 0.8f) << "shadow " << luma(cs) << " lit " << luma(cl);
    // Shadows are cool: blue keeps more of its share than red.
    EXPECT_GT(cs.z / std::max(cs.x, 1e-3f), cl.z / std::max(cl.x, 1e-3f));

    // The sky: blue at the top, paler toward the horizon.
    const Vec4 top = pixel(img, kWidth / 2, kHeight - 2);
    const Vec4 lower = pixel(img, kWidth / 2, kHeight - 60);
    EXPECT_GT(top.z, top.x + 0.2f);
    EXPECT_GT(luma(lower), luma(top));
}

// The shadow filter is built into the surface programs: a quality with another radius rebuilds
// them, and going back gives the first picture again.
TEST_F(RendererTest, ShadowFilterFollowsTheQuality) {
    tower();
    RenderQuality q{1024, 0, 0, true};  // one tap: hard shadow edges
    renderer_->setQuality(q);
    frame();
    const Image hard = renderer_->readPixels();
    q.pcfRadius = 2;
    renderer_->setQuality(q);
    frame();
    EXPECT_FALSE(renderer_->readPixels().rgba == hard.rgba) << "the wider filter softens the edges";
    q.pcfRadius = 0;
    renderer_->setQuality(q);
    frame();
    EXPECT_TRUE(renderer_->readPixels().rgba == hard.rgba);
}

TEST_F(RendererTest, CullingMaskAndViewportRect) {
    Camera* cam = camera({0, 0, -30}, {0, 0, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 0, 1});
    cam->setRect({0.5f, 0, 0.5f, 1});  // right half only
    auto* left = box({-1.5f, 0, 0}, {2, 2, 2}, {1, 0, 0, 1}, 0);
    auto* right = box({1.5f, 0, 0}, {2, 2, 2}, {0, 1, 0, 1}, 8);
    left->getComponent<MeshRenderer>()->material().shading = Shading::Unlit;
    right->getComponent<MeshRenderer>()->material().shading = Shading::Unlit;
    // A second camera covering the left half, seeing only layer 8.
    GameObject* g2 = rt_->world().create("second");
    g2->transform().setPosition({0, 0, -30});
    auto* cam2 = g2->addComponent<Camera>();
    cam2->setClearFlags(ClearFlags::SolidColor);
    cam2->setBackgroundColor({0, 0, 1, 1});
    cam2->setRect({0, 0, 0.5f, 1});
    cam2->setCullingMask(1u << 8);
    cam2->setFieldOfView(cam->fieldOfView());
    frame();
    const Image img = renderer_->readPixels();

    auto at = [&](Camera* c, Vec3 w) {
        const Vec3 p = c->worldToScreenPoint(w);
        return pixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The first camera sees both boxes, inside its half.
    EXPECT_GT(at(cam, {-1.5f, 0, -1}).x, 0.9f);
    EXPECT_GT(at(cam, {1.5f, 0, -1}).y, 0.9f);
    EXPECT_GE(cam->worldToScreenPoint({-1.5f, 0, -1}).x, kWidth / 2.0f);
    // The second sees the layer-8 box and not the other, which shows its blue background.
    const Vec4 hidden = at(cam2, {-1.5f, 0, -1});
    EXPECT_LT(hidden.x, 0.1f);
    EXPECT_GT(hidden.z, 0.9f);
    EXPECT_GT(at(cam2, {1.5f, 0, -1}).y, 0.9f);
    EXPECT_LT(cam2->worldToScreenPoint({1.5f, 0, -1}).x, kWidth / 2.0f);
}

// What cannot show is not sent, and what stands out of sight still throws its shadow into view.
TEST_F(RendererTest, OnlyWhatShowsIsDrawnWhileShadowsComeFromOutOfSight) {
    const TowerScene s = tower();
    s.light->setShadowDistance(80);
    frame();
    const Image first = renderer_->readPixels();
    frame();
    const Image before = renderer_->readPixels();
    EXPECT_TRUE(first.rgba == before.rgba) << "the first frame's shadows are the next one's";
    const long triangles = renderer_->triangles();

    // A row of crates behind the camera and one far past the edge of the view.
    for (int i = 0; i < 40; ++i) box({i - 20.0f, 0.5f, -60}, {0.8f, 1, 0.8f}, {1, 0, 0, 1});
    box({300, 0.5f, 0}, {1, 1, 1}, {1, 0, 0, 1});
    frame();
    EXPECT_EQ(renderer_->triangles(), triangles);
    EXPECT_TRUE(renderer_->readPixels().rgba == before.rgba);

    // A mast behind the camera, tall enough that its shadow crosses the plot in front of it.
    const Vec3 d = s.light->direction();
    ASSERT_GT(d.z, 0.1f);
    const Vec3 onPlot{-2.4f, 0.1f, -5};
    const Vec3 top = onPlot - d * ((onPlot.z + 30) / d.z);  // back along the light to z = -30
    ASSERT_LT(s.camera->worldToScreenPoint(top).z, 0);
    box({top.x, top.y / 2 + 1, top.z}, {0.6f, top.y + 2, 0.6f}, {1, 1, 1, 1});
    frame();
    EXPECT_EQ(renderer_->triangles(), triangles);
    const Vec3 p = s.camera->worldToScreenPoint(onPlot);
    ASSERT_GT(p.z, 0);
    const auto at = [&](const Image& img) {
        return luma(pixel(img, static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    EXPECT_LT(at(renderer_->readPixels()), at(before) * 0.8f);
}

TEST_F(RendererTest, InstancedDrawsBatchIntoOneCall) {
    Camera* cam = camera({0, 10, -110}, {0, 10, 0});  // far enough back to see them all
    cam->setClearFlags(ClearFlags::SolidColor);
    auto mesh = Mesh::cube();
    auto mat = std::make_shared<Material>();
    std::vector<Mat4> models;
    for (int i = 0; i < 2000; ++i)
        models.push_back(glm::translate(Mat4{1}, Vec3{i % 50 - 25.0f, (i / 50) * 0.5f, 0}) *
                         glm::scale(Mat4{1}, Vec3{0.4f}));
    renderer_->submitInstanced(mesh, mat, models, 0);
    frame();
    EXPECT_EQ(renderer_->drawCalls(), 1);
    EXPECT_EQ(renderer_->triangles(), 2000L * 12);
}

}  // namespace rendertest

namespace rendertest {

namespace {
struct RecordingPass : RenderPass {
    std::vector<std::string> cameras;
    int overlays = 0;
    Vec2 overlaySize{0};
    void render(const Camera& c) override { cameras.push_back(c.gameObject().name()); }
    void renderOverlay(int w, int h) override {
        ++overlays;
        overlaySize = {w, h};
    }
};
}  // namespace

// The passes follow each camera and the overlay all of them, also when a frame goes out in two
// halves: whatever is drawn next completes a half-sent frame first, once.
TEST_F(RendererTest, PassesFollowEachCameraInDepthOrderThenOverlay) {
    Camera* late = camera({0, 0, -5}, {0, 0, 0});
    late->gameObject().setName("late");
    late->setDepth(5);
    Camera* early = camera({0, 0, -5}, {0, 0, 0});
    early->gameObject().setName("early");
    early->setDepth(-1);
    RecordingPass pass;
    renderer_->addPass(&pass);
    renderer_->addPass(&pass);  // once only
    frame();
    EXPECT_EQ(pass.cameras, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(pass.overlays, 1);
    EXPECT_EQ(pass.overlaySize, Vec2(kWidth, kHeight));

    pass.cameras.clear();
    pass.overlays = 0;
    renderer_->render();
    EXPECT_TRUE(pass.cameras.empty()) << "the passes follow the first camera's blended half";
    EXPECT_EQ(pass.overlays, 0);
    late->render();
    EXPECT_EQ(pass.cameras, (std::vector<std::string>{"early", "late", "late"}));
    EXPECT_EQ(pass.overlays, 1);
    renderer_->renderRest();
    EXPECT_EQ(pass.cameras.size(), 3u);
    renderer_->render();
    renderer_->render();
    EXPECT_EQ(pass.overlays, 2);
    renderer_->renderRest();
    renderer_->renderRest();
    EXPECT_EQ(pass.overlays, 3);
    EXPECT_EQ(pass.cameras.size(), 7u);

    renderer_->removePass(&pass);
    frame();
    EXPECT_EQ(pass.overlays, 3);
}

TEST_F(RendererTest, CameraDrawsIntoRenderTextureAndOnDemand) {
    auto target = RenderTexture::create(64, 32);
    ASSERT_TRUE(target);
    Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    cam->setTargetTexture(target);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 1, 1});
    EXPECT_EQ(cam->targetSize(), Vec2(64, 32));
    GameObject* g = box({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    g->getComponent<MeshRenderer>()->material().shading = Shading::Unlit;
    frame();
    Image img = target->readPixels();
    ASSERT_EQ(img.width, 64);
    EXPECT_GT(pixel(img, 32, 16).x, 0.9f);
    EXPECT_GT(pixel(img, 2, 2).z, 0.9f);

    // A disabled camera draws only when asked.
    cam->setEnabled(false);
    cam->setBackgroundColor({0, 1, 0, 1});
    frame();
    EXPECT_GT(pixel(target->readPixels(), 2, 2).z, 0.9f);
    cam->render();
    EXPECT_GT(pixel(target->readPixels(), 2, 2).y, 0.9f);
}

}  // namespace rendertest

namespace rendertest {

// Thousands of scene objects, each with its own renderer, go out as one call per shared
// material: a voxel building of 4,000 cubes in eight colours draws in eight.
TEST_F(RendererTest, RenderersSharingAMaterialDrawAsOneCallEach) {
    Camera* cam = camera({0, 20, -60}, {0, 10, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    auto mesh = Mesh::cube();
    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 8; ++i) {
        palette.push_back(std::make_shared<Material>());
        palette.back()->color = Color(i / 8.0f, 0.5f, 1 - i / 8.0f, 1);
    }
    GameObject* holder = rt_->world().create("Cubes");
    for (int i = 0; i < 4000; ++i) {
        GameObject* cube = rt_->world().create("Cube", &holder->transform());
        auto* r = cube->addComponent<MeshRenderer>();
        r->setMesh(mesh);
        r->setSharedMaterial(palette[std::size_t(i % 8)]);
        cube->transform().setLocalPosition({float(i % 20 - 10), float(i / 400), float((i / 20) % 20)});
    }
    frame();
    EXPECT_EQ(renderer_->drawCalls(), 8);
    EXPECT_EQ(renderer_->triangles(), 4000L * 12);
}

// A landscape window, as on a desktop: the portrait frame stands in its middle between bars,
// and every window pixel is either frame or bar.
class WideWindowTest : public RenderFixture {
protected:
    int frameWidth() const override { return 480; }
    int frameHeight() const override { return 270; }
};

TEST_F(WideWindowTest, PortraitFrameStandsBetweenBars) {
    Camera* cam = camera({0, 0, -10}, {0, 0, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 1, 0, 1});
    renderer_->setBarColor({1, 0, 0, 1});
    renderer_->setWidestAspect(9.0f / 16);
    EXPECT_EQ(renderer_->screenWidth(), 152);
    EXPECT_EQ(renderer_->screenHeight(), 270);
    EXPECT_EQ(renderer_->screenLeft(), 164);
    EXPECT_NEAR(cam->aspect(), 152.0f / 270, 1e-4f);
    frame();
    const Image img = renderer_->readPixels();
    ASSERT_EQ(img.width, 480);
    ASSERT_EQ(img.height, 270);
    const auto isBar = [&](int x) { return pixel(img, x, 135).x > 0.9f && pixel(img, x, 135).y < 0.1f; };
    const auto isFrame = [&](int x) { return pixel(img, x, 135).y > 0.9f && pixel(img, x, 135).x < 0.1f; };
    for (int x : {0, 163, 316, 479}) EXPECT_TRUE(isBar(x)) << x;
    for (int x : {164, 240, 315}) EXPECT_TRUE(isFrame(x)) << x;

    // A window that is no wider than the limit is the frame, whole.
    renderer_->resize(135, 270);
    EXPECT_EQ(renderer_->screenWidth(), 135);
    EXPECT_EQ(renderer_->screenLeft(), 0);
    frame();
    const Image tall = renderer_->readPixels();
    EXPECT_EQ(tall.width, 135);
    EXPECT_GT(pixel(tall, 2, 135).y, 0.9f);
}

}  // namespace rendertest

namespace rendertest {

namespace {
// A system holding one white particle of `size`, still, at `at`.
ParticleSystem* dot(Runtime& rt, Vec3 at, float size, ParticleBlend blend) {
    GameObject* g = rt.world().create("dot");
    g->transform().setPosition(at);
    auto* ps = g->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->startSpeed = {0, 0};
    ps->startLifetime = {100, 100};
    ps->startSize = {size, size};
    ps->shape = ParticleShape::Box;
    ps->boxSize = Vec3{0};
    ps->blend = blend;
    ps->emit(1);
    return ps;
}
}  // namespace

// The first frame of a view also readies the driver for every look a surface can take; none of
// that shows or counts: the first frame is the second's, pixel for pixel and draw for draw, its
// shadows included.
TEST_F(RendererTest, TheFirstFrameOfAViewLooksAndCountsAsTheNext) {
    for (const bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "with glass" : "opaque only");
        TearDown();  // a new renderer, whose first frame this is
        SetUp();
        tower();
        if (glass) {
            auto look = std::make_shared<Material>();
            look->shading = Shading::Transparent;
            look->color = {0, 0.8f, 1, 0.5f};
            auto* r = box({0, 2, -6}, {2, 2, 2}, {1, 1, 1, 1})->getComponent<MeshRenderer>();
            r->setSharedMaterial(look);
        }
        frame(0);
        const Image first = renderer_->readPixels();
        const int firstCalls = renderer_->drawCalls();
        frame(0);
        EXPECT_EQ(renderer_->drawCalls(), firstCalls);
        const Image second = renderer_->readPixels();
        ASSERT_EQ(first.rgba.size(), second.rgba.size());
        EXPECT_TRUE(first.rgba == second.rgba);
    }
}

// Effects are many small systems and meshes of a few looks: each look draws in one call, and
// every part of it still shows where it is.
TEST_F(RendererTest, BlendedDrawsOfOneLookShareACall) {
    Camera* cam = camera({0, 0, -20}, {0, 0, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 0, 1});
    for (float x : {-3.0f, 3.0f}) dot(*rt_, {x, 3, 0}, 1.5f, ParticleBlend::Additive);
    for (float x : {-3.0f, 0.0f, 3.0f}) dot(*rt_, {x, 0, 0}, 1.5f, ParticleBlend::Alpha);
    auto glass = std::make_shared<Material>();
    glass->shading = Shading::Transparent;
    glass->color = {0, 0.8f, 1, 0.5f};
    const auto cube = Mesh::cube();
    for (float z : {0.0f, 2.0f, 4.0f}) {
        auto* r = box({0, -3, z}, {1, 1, 1}, {1, 1, 1, 1})->getComponent<MeshRenderer>();
        r->setMesh(cube);
        r->setSharedMaterial(glass);
    }
    frame();
    // The glass boxes, additive particles, alpha particles, and the particles' target laid over
    // the frame.
    EXPECT_EQ(renderer_->drawCalls(), 4);
    const Image img = renderer_->readPixels();
    auto at = [&](Vec3 w) {
        const Vec3 p = cam->worldToScreenPoint(w);
        return pixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (Vec3 w : {Vec3{-3, 3, 0}, Vec3{3, 3, 0}, Vec3{-3, 0, 0}, Vec3{0, 0, 0}, Vec3{3, 0, 0}})
        EXPECT_GT(at(w).x, 0.5f) << w.x << "," << w.y;
    EXPECT_GT(at({0, -3, 0}).z, 0.3f);
    EXPECT_LT(at({-3, -3, 0}).z, 0.05f);
}

// A particle the camera is inside, or one so close that it would cover the view, is not drawn;
// one at half the view's height or less draws as it is.
TEST_F(RendererTest, BillboardsThatWouldFillTheViewFadeOut) {
    Camera* cam = camera({0, 0, -10}, {0, 0, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 0, 1});
    const float viewHeight = 10 * 2 * std::tan(glm::radians(cam->fieldOfView()) * 0.5f);
    auto centre = [&] {
        frame();
        return pixel(renderer_->readPixels(), kWidth / 2, kHeight / 2).x;
    };
    ParticleSystem* ps = dot(*rt_, {0, 0, 0}, viewHeight * 0.45f, ParticleBlend::Alpha);
    EXPECT_GT(centre(), 0.9f);
    ps->clear();
    ps->startSize = {viewHeight * 1.2f, viewHeight * 1.2f};
    ps->emit(1);
    EXPECT_LT(centre(), 0.05f);
    ps->clear();
    ps->transform().setPosition({0, 0, -10.5f});  // behind the camera
    ps->startSize = {0.5f, 0.5f};
    ps->emit(1);
    EXPECT_LT(centre(), 0.05f);
    EXPECT_EQ(renderer_->drawCalls(), 0);
}

// Particles drawn into the smaller effects target and laid over the frame look as they do drawn
// straight into it: blended over what is behind them, added to it, and hidden by what stands in
// front; multisampled or not.
TEST_P(RendererQuality, EffectsTargetLooksLikeDrawingIntoTheFrame) {
    Camera* cam = camera({0, 0, -10}, {0, 0, 0});
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 0.4f, 1});
    box({0, 0, 3}, {40, 40, 1}, {1, 0, 0, 1});               // a red wall behind
    box({-2, -1.2f, -2}, {3, 1, 1}, {0.5f, 0.5f, 0.5f, 1});  // a grey bar in front of the lower half
    ParticleSystem* half = dot(*rt_, {-2, 0, 0}, 3, ParticleBlend::Alpha);
    half->clear();
    half->startColor = {{1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}};
    half->emit(1);
    ParticleSystem* green = dot(*rt_, {2, 0, 0}, 3, ParticleBlend::Additive);
    green->clear();
    green->startColor = {{0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}};
    green->emit(1);

    RenderQuality q = GetParam();
    q.effectScale = 1;
    renderer_->setQuality(q);
    frame();
    const Image straight = renderer_->readPixels();
    const int straightCalls = renderer_->drawCalls();
    q.effectScale = 0.5f;
    renderer_->setQuality(q);
    frame();
    const Image scaled = renderer_->readPixels();
    EXPECT_EQ(renderer_->drawCalls(), straightCalls + 1);  // laying the target over the frame

    auto at = [&](const Image& img, Vec3 w) {
        const Vec3 p = cam->worldToScreenPoint(w);
        return pixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Vec3 blended{-2, 0.3f, 0}, added{2, 0, 0}, hidden{-2, -1.2f, 0}, wall{0, 3, 0};
    for (Vec3 w : {blended, added, hidden, wall}) {
        const Vec4 a = at(straight, w), b = at(scaled, w);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 0.04f) << w.x << "," << w.y << " channel " << c;
    }
    const Vec4 red = at(scaled, wall);
    EXPECT_GT(at(scaled, blended).y, red.y + 0.3f);  // half white over the wall
    EXPECT_LT(at(scaled, blended).x, red.x + 0.6f);
    EXPECT_GT(at(scaled, added).y, red.y + 0.3f);  // green added to it
    EXPECT_LT(at(scaled, added).z, red.z + 0.05f);
    EXPECT_LT(std::abs(at(scaled, hidden).y - at(scaled, hidden).x), 0.05f);  // the grey bar only
}

}  // namespace rendertest
