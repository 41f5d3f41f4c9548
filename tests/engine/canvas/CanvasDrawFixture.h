// A headless 540 x 960 window that draws a canvas, and helpers to build a screen and look at
// the pixels; tests built on it may load other content and register more types.
#pragma once

#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace canvastest {

// Draws a canvas into a hidden window and reads the pixels back. SetUp builds in the order host,
// runtime, renderer, draw pass, and TearDown takes the pass out before the runtime and the host
// go. A test builds its objects with node, rounded and label, calls step to draw, then shoot for
// the picture, and compares points of it with at and near.
class CanvasDrawFixture : public ::testing::Test {
protected:
    // Half the 1080 logical units that at() counts across, so one window pixel covers two units
    // both ways.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    virtual std::filesystem::path contentDir() const { return RUINFIELD_TEST_CONTENT; }
    // Called from SetUp after the canvas types are registered and before the renderer is attached.
    // SetUp runs on the finished object, so an override in a derived fixture is reached.
    virtual void registerTypes(engine::Runtime&) {}

    void SetUp() override {
        engine::Time::reset();
        // Time stands still until step() moves clock_. The lambda holds this, so the clock must
        // not be read once the fixture is gone.
        engine::Time::setRealClock([this] { return clock_; });
        engine::ui::Screen::reset();
        engine::HostOptions o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        // A failed open ends SetUp here with rt_ and renderer_ still null. GoogleTest calls
        // TearDown even then, which is why that checks renderer_ first.
        ASSERT_EQ(host_.open(o), "");
        rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{contentDir(), {}});
        engine::ui::registerCanvasComponents(rt_->registry());
        registerTypes(*rt_);
        renderer_ = &host_.attach(*rt_);
        canvasRenderer_ = &rt_->addSystem<engine::ui::CanvasRenderer>();
        renderer_->addPass(canvasRenderer_);
    }
    void TearDown() override {
        // The pass is an object that came from the runtime, so it leaves the renderer while the
        // runtime still exists.
        if (renderer_) renderer_->removePass(canvasRenderer_);
        rt_.reset();
        host_.close();
        engine::ui::Screen::reset();
        engine::Time::reset();
    }

    // With the default anchors, pos is the offset from the parent's centre and size the full size.
    // With anchors from 0 to 1, size is added to the parent's, so Vec2(0) fills the parent.
    engine::GameObject* node(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                             engine::Vec2 anchorMin = engine::Vec2(0.5f),
                             engine::Vec2 anchorMax = engine::Vec2(0.5f),
                             engine::Vec2 pivot = engine::Vec2(0.5f)) {
        engine::GameObject* o =
            rt_->world().create(name, parent, std::make_unique<engine::ui::RectTransform>());
        auto* r = dynamic_cast<engine::ui::RectTransform*>(&o->transform());
        r->setAnchors(anchorMin, anchorMax);
        r->setPivot(pivot);
        r->setSizeDelta(size);
        r->setAnchoredPosition(pos);
        return o;
    }
    // A 9-sliced rounded rectangle from the picture "UI/Round".
    engine::ui::Image* rounded(engine::GameObject* o, engine::Color c) {
        auto* img = o->addComponent<engine::ui::Image>();
        img->setSprite("UI/Round");
        img->setType(engine::ui::Image::Type::Sliced);
        img->setBorder(engine::Vec4(24));
        img->setColor(c);
        return img;
    }
    engine::ui::Text* label(engine::GameObject* o, const std::string& s, int size, engine::Color c,
                            engine::ui::TextAnchor a = engine::ui::TextAnchor::MiddleCenter) {
        auto* t = o->addComponent<engine::ui::Text>();
        t->setText(s);
        t->setFontSize(size);
        t->setColor(c);
        t->setAlignment(a);
        return t;
    }

    // One drawn frame, `dt` seconds after the last.
    void step(double dt = 1.0 / 30) {
        // The clock moves before the host steps, so the new frame already sees dt.
        clock_ += dt;
        host_.step(*rt_);
    }
    // The last frame, also written as a PNG: to RUINFIELD_SCREENSHOTS when set (docs/screenshots
    // to refresh them), else to the folder the tests run in.
    engine::Image shoot(const char* file) {
        const engine::Image shot = renderer_->readPixels();
        const char* env = std::getenv("RUINFIELD_SCREENSHOTS");
        // A variable that is set but empty counts as unset.
        const auto dir = env && *env ? std::filesystem::path(env) : std::filesystem::current_path();
        std::filesystem::create_directories(dir);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so needs a void
        // function.
        EXPECT_TRUE(engine::Renderer::savePng(shot, dir / file));
        return shot;
    }
    // The pixel at a logical point (1080 across, origin bottom left).
    static engine::Vec4 at(const engine::Image& img, engine::Vec2 logical) {
        const int x = std::clamp(static_cast<int>(logical.x * kWidth / 1080.0f), 0, img.width - 1);
        // Height also scales by kWidth / 1080, which keeps units square: logical (540, 960) is
        // pixel (270, 480). The clamp moves points beyond the picture to its edge.
        const int y = std::clamp(static_cast<int>(logical.y * kWidth / 1080.0f), 0, img.height - 1);
        // Rows are stored top first while y counts from the bottom, so y is flipped: logical y 20
        // gives pixel 10, which is row 949 of 960.
        const auto i = (static_cast<std::size_t>(img.height - 1 - y) * static_cast<std::size_t>(img.width) +
                        static_cast<std::size_t>(x)) *
                       4;
        return engine::Vec4(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]) / 255.0f;
    }
    // Compares red, green and blue and ignores alpha. The default tolerance is about 15 steps of
    // 255 per channel.
    static bool near(engine::Vec4 a, engine::Color b, float tol = 0.06f) {
        return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol;
    }

    // Declared before rt_, so that it is destroyed after it.
    engine::Host host_;
    std::unique_ptr<engine::Runtime> rt_;
    engine::Renderer* renderer_ = nullptr;
    engine::ui::CanvasRenderer* canvasRenderer_ = nullptr;
    double clock_ = 0;
};

}  // namespace canvastest
