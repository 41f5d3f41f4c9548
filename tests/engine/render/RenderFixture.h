// A headless window, a runtime with the renderer, and helpers to build small scenes.
#pragma once

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace rendertest {

using namespace engine;

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    // SetUp() reads these when it opens the window, so a subclass overrides them to get another
    // size.
    virtual int frameWidth() const { return kWidth; }
    virtual int frameHeight() const { return kHeight; }

    void SetUp() override {
        Time::reset();
        // Time moves just as far as frame() pushes clock_, whatever the machine's speed. The
        // lambda holds this, so TearDown() resets Time before the fixture goes.
        Time::setRealClock([this] { return clock_; });
        HostOptions o;
        o.headless = true;
        o.width = frameWidth();
        o.height = frameHeight();
        const std::string err = host_.open(o);
        // On failure SetUp() returns here with rt_ and renderer_ still null; the test body is
        // skipped, but TearDown() still runs.
        ASSERT_EQ(err, "") << "headless context";
        rt_ = std::make_unique<Runtime>(RuntimeOptions{RUINFIELD_TEST_CONTENT, {}});
        renderer_ = &host_.attach(*rt_);
    }
    void TearDown() override {
        // The runtime goes before the host closes, so its objects are destroyed while the GL
        // context still exists.
        rt_.reset();
        host_.close();
        Time::reset();
    }

    // One frame, `dt` seconds after the last.
    void frame(double dt = 1.0 / 30) {
        // Moved before the step, so that the step sees the new time; a dt of 0 draws again at the
        // same instant.
        clock_ += dt;
        host_.step(*rt_);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL error in the frame";
    }

    // The cube is 1 unit a side, so scale is the box's size in units and pos its centre.
    GameObject* box(Vec3 pos, Vec3 scale, Color color, int layer = 0) {
        GameObject* g = rt_->world().create("box");
        g->transform().setPosition(pos);
        g->transform().setLocalScale(scale);
        g->setLayer(layer);
        auto* r = g->addComponent<MeshRenderer>();
        r->setMesh(Mesh::cube());
        r->setColor(color);
        return g;
    }
    Camera* camera(Vec3 pos, Vec3 target) {
        GameObject* g = rt_->world().create("Main Camera");
        g->setTag("MainCamera");
        g->transform().setPosition(pos);
        // Needs the position set first, since the direction to the target depends on it.
        g->transform().lookAt(target);
        auto* c = g->addComponent<Camera>();
        c->setFieldOfView(50);
        return c;
    }
    Light* sun(Vec3 euler) {
        GameObject* g = rt_->world().create("Sun");
        g->transform().setEulerAngles(euler);
        return g->addComponent<Light>();
    }

    // The pixel at x, y measured from the bottom left, as the cameras count.
    static Vec4 pixel(const Image& img, int x, int y) {
        // A point outside fails the test, and the clamps below then keep the read inside the
        // image.
        EXPECT_TRUE(x >= 0 && y >= 0 && x < img.width && y < img.height) << x << "," << y;
        x = std::clamp(x, 0, img.width - 1);
        y = std::clamp(y, 0, img.height - 1);
        // Rows are stored from the top: in a 480-high image y = 0 is row 479.
        const int row = img.height - 1 - y;
        const std::uint8_t* p =
            &img.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) +
                       static_cast<std::size_t>(x)) *
                      4];
        return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
    }
    // The weights add up to 1, so white gives 1.
    static float luma(Vec4 c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

    Host host_;
    std::unique_ptr<Runtime> rt_;
    // Not owned: it points at the renderer that attach() returned, and must not be used after
    // TearDown().
    Renderer* renderer_ = nullptr;
    double clock_ = 0;
};

}  // namespace rendertest
