/*
 * Renders a tower scene through the render fixture and judges a blast by the brightness of single
 * pixels. The test takes its pictures in a fixed order: beam shown, beam hidden, blast young,
 * blast gone. The picture with the beam hidden is the baseline for both the beam and the blast
 * checks, so it has to be read before any particles start. The sampled pixels are found by
 * projecting world points through the camera made for the scene.
 */
#include "RenderFixture.h"

#include "engine/core/Random.h"
#include "engine/render/ImageIO.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <cstdlib>
#include <string>

namespace rendertest {

// A small plot of city around a tower, and the three parts of a blast: a flash, a dust puff
// and sparks of debris. Set RENDER_DEMO_DIR to keep the frames as pictures.
class BlastDemo : public RenderFixture {
protected:
    int frameWidth() const override { return 540; }
    int frameHeight() const override { return 960; }

    // The ground layers have their tops at different heights so that each shows over the one
    // below: grass ends at 0, streets at 0.04 and the plot at 0.08, which is where the tower
    // starts.
    void city() {
        box({0, -0.25f, 0}, {400, 0.5f, 400}, colorFromHex(0x9cc46eff));  // grass
        box({0, 0.02f, 0}, {30, 0.04f, 4}, colorFromHex(0x6d7178ff));     // streets
        box({0, 0.02f, 0}, {4, 0.04f, 30}, colorFromHex(0x6d7178ff));
        box({0, 0.05f, 0}, {3, 0.06f, 3}, colorFromHex(0xd8d0c0ff));  // the plot
        // The tower: floors with darker window bands.
        float y = 0.08f;
        // Each floor is 0.12 narrower than the one below, from 2.4 down to 1.68. The window band
        // is 0.04 wider than its floor, so it stands out 0.02 on each side instead of sharing the
        // wall's surface.
        for (int i = 0; i < 7; ++i) {
            const float w = 2.4f - i * 0.12f;
            box({0, y + 0.45f, 0}, {w, 0.9f, w}, colorFromHex(0xf0d9b5ff));
            box({0, y + 0.5f, 0}, {w + 0.04f, 0.35f, w + 0.04f}, colorFromHex(0x6f8fb3ff));
            y += 0.9f;
        }
        box({0, y + 0.1f, 0}, {1.8f, 0.2f, 1.8f}, colorFromHex(0xc7705aff));  // roof trim
        // Low blocks in the four corners.
        const Color blocks[] = {colorFromHex(0xe9a48fff), colorFromHex(0xa9c7e8ff), colorFromHex(0xf2e0a0ff),
                                colorFromHex(0xc9b5e0ff)};
        int k = 0;
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // k picks both height and colour, so it may advance only after h is worked out.
                // The heights run 1.0, 1.6, 2.2 and then 1.0 again.
                const float h = 1.0f + 0.6f * static_cast<float>(k % 3);
                box({sx * 6.5f, h / 2, sz * 6.5f}, {4, h, 3}, blocks[k++]);
            }
        // Trees along the streets.
        auto sphere = Mesh::sphere(10);
        for (int i = -3; i <= 3; ++i) {
            // At i = 0 the trees would stand in the street that runs along z; the nearest ones
            // left are at x = 3.2, clear of its edge at 2.
            if (i == 0) continue;
            for (float side : {-2.6f, 2.6f}) {
                const Vec3 at{static_cast<float>(i) * 3.2f, 0, side};
                box(at + Vec3{0, 0.35f, 0}, {0.18f, 0.7f, 0.18f}, colorFromHex(0x8a6244ff));
                GameObject* crown = box(at + Vec3{0, 1.0f, 0}, {1.0f, 1.0f, 1.0f}, colorFromHex(0x5f9e4fff));
                crown->getComponent<MeshRenderer>()->setMesh(sphere);
            }
        }
        // Cars.
        box({-7, 0.3f, -1}, {1.6f, 0.5f, 0.8f}, colorFromHex(0xe0463aff));
        box({5, 0.3f, 1}, {1.6f, 0.5f, 0.8f}, colorFromHex(0xf5f5f0ff));
        box({1, 0.3f, -9}, {0.8f, 0.5f, 1.6f}, colorFromHex(0x3a7be0ff));
        sun({50, 35, 0})->setShadowDistance(40);
    }

    // Gives each part of the blast its own object, stopped while its fields are being set. With a
    // zero rate and no looping, particles come only from the bursts the caller adds, and the
    // caller must call play().
    ParticleSystem* effect(Vec3 at) {
        GameObject* g = rt_->world().create("fx");
        g->transform().setPosition(at);
        auto* ps = g->addComponent<ParticleSystem>();
        ps->stop(true);
        ps->looping = false;
        ps->rateOverTime = 0;
        ps->duration = 1;
        return ps;
    }

    void blast(Vec3 at) {
        ParticleSystem* flash = effect(at);
        flash->blend = ParticleBlend::Additive;
        flash->shape = ParticleShape::Sphere;
        flash->radius = 0.1f;
        flash->startSpeed = {0, 0.2f};
        flash->startLifetime = {0.35f, 0.35f};
        flash->startSize = {5, 6};
        flash->startColor = {{1, 0.85f, 0.5f, 1}, {1, 0.7f, 0.35f, 1}};
        flash->sizeOverLifetime = {{0, 0.6f}, {0.3f, 1}, {1, 1.2f}};
        flash->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        flash->bursts = {{0, 3, 1, 0}};

        ParticleSystem* dust = effect(at);
        dust->shape = ParticleShape::Sphere;
        dust->radius = 0.6f;
        dust->startSpeed = {1, 3};
        dust->startLifetime = {1.2f, 2.0f};
        dust->startSize = {1.2f, 2.2f};
        dust->startRotation = {0, 360};
        dust->startColor = {{0.78f, 0.72f, 0.62f, 0.85f}, {0.62f, 0.58f, 0.52f, 0.85f}};
        dust->sizeOverLifetime = {{0, 0.5f}, {1, 2.2f}};
        dust->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 0.6f}}, {1, {1, 1, 1, 0}}};
        // Slightly negative, so the dust drifts upwards while the sparks, at 1, fall.
        dust->gravityModifier = -0.05f;
        dust->bursts = {{0, 40, 1, 0}};

        ParticleSystem* sparks = effect(at);
        sparks->blend = ParticleBlend::Additive;
        sparks->shape = ParticleShape::Cone;
        sparks->angle = 60;
        sparks->radius = 0.2f;
        sparks->startSpeed = {5, 10};
        sparks->startLifetime = {0.5f, 1.0f};
        sparks->startSize = {0.12f, 0.25f};
        sparks->startColor = {{1, 0.8f, 0.3f, 1}, {1, 0.5f, 0.15f, 1}};
        sparks->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0.4f, 0.2f, 0}}};
        sparks->gravityModifier = 1;
        sparks->bursts = {{0, 60, 1, 0}};

        // Started together only once all three are set up, so that the bursts at time 0 go off
        // with their final settings.
        for (ParticleSystem* ps : {flash, dust, sparks}) ps->play();
    }

    // Does nothing unless the variable is set. When it is, a picture that can't be written fails
    // the test but lets it run on.
    void keep(const Image& img, const std::string& name) {
        if (const char* dir = std::getenv("RENDER_DEMO_DIR")) {
            EXPECT_TRUE(Renderer::savePng(img, std::string(dir) + "/" + name + ".png"));
        }
    }
};

TEST_F(BlastDemo, FlashDustAndSparksShowThenClear) {
    Random::seed(3);
    city();
    Camera* cam = camera({0, 8, -20}, {0, 3.5f, 0});
    cam->setFieldOfView(45);
    // Just in front of the tower on the camera's side: at height 4.5 the floor is 1.92 wide, so
    // its wall is at z = -0.96 and its window band at -0.98.
    const Vec3 at{0, 4.5f, -1.3f};

    // A beam from the sky to the blast, as a bolt draws it.
    GameObject* beam = rt_->world().create("beam");
    auto* line = beam->addComponent<LineRenderer>();
    const Vec3 pts[] = {at + Vec3{0.5f, 12, 0}, at + Vec3{-0.3f, 6, 0}, at};
    line->setPositions(pts);
    line->setWidth(0.25f);
    line->sharedMaterial()->shading = Shading::Additive;
    line->sharedMaterial()->color = {0.6f, 0.8f, 1, 1};

    frame();
    const Image withBeam = renderer_->readPixels();
    keep(withBeam, "city");
    beam->setActive(false);
    frame();
    const Image clean = renderer_->readPixels();

    // Two frames into the blast; a frame shows what the one before it left.
    blast(at);
    for (int i = 0; i < 3; ++i) frame();
    const Image during = renderer_->readPixels();
    keep(during, "blast");
    for (int i = 0; i < 12; ++i) frame();
    keep(renderer_->readPixels(), "dust");
    // This wait has to outlast the longest-lived particle, dust at up to 2 seconds, or the last
    // comparison with the clean picture fails.
    for (int i = 0; i < 90; ++i) frame();
    const Image after = renderer_->readPixels();

    // Beside the tower rather than on it: x = 1.2 is past the wall at 0.96. The offset is about
    // 1.34 long, well within half of the flash's smallest start size of 5.
    const Vec3 p = cam->worldToScreenPoint(at + Vec3{1.2f, -0.6f, 0});
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    EXPECT_GT(luma(pixel(during, x, y)), luma(pixel(clean, x, y)) + 0.15f);
    EXPECT_NEAR(luma(pixel(after, x, y)), luma(pixel(clean, x, y)), 0.02f);
    // The beam was drawn where it runs, above the tower.
    const Vec3 b = cam->worldToScreenPoint(at + Vec3{-0.3f, 6, 0});
    const int bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
    EXPECT_GT(luma(pixel(withBeam, bx, by)), luma(pixel(clean, bx, by)) + 0.1f);
}

}  // namespace rendertest
