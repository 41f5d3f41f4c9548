// A runtime with a screen-space canvas of 1080 x 1920 and helpers to build UI in it.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace canvastest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

// Runs UI frames on a hand-moved clock without a window. SetUp leaves one root canvas that takes
// raycasts, rect and image add to it, and frame advances time by a fixed amount, so results do not
// depend on the speed of the machine.
class CanvasFixture : public ::testing::Test {
protected:
    // What a fixture built on this one loads its content from and adds to the registry.
    virtual std::filesystem::path contentDir() const { return RUINFIELD_TEST_CONTENT; }
    // Runs before the canvas object is made, so a type added here is known by the time the world
    // has content.
    virtual void registerTypes(Runtime&) {}

    void SetUp() override {
        Time::reset();
        Time::setRealClock([this] { return clock_; });
        Screen::reset();
        rt_ = std::make_unique<Runtime>(RuntimeOptions{contentDir(), {}});
        registerCanvasComponents(rt_->registry());
        registerTypes(*rt_);
        rt_->addSystem<CanvasRenderer>();
        // The RectTransform is handed over explicitly because root() casts the transform to it and
        // would otherwise return null.
        canvasObject_ = rt_->world().create("Canvas", nullptr, std::make_unique<RectTransform>());
        canvas_ = canvasObject_->addComponent<Canvas>();
        canvasObject_->addComponent<GraphicRaycaster>();
    }
    void TearDown() override {
        // A test may have reset the runtime itself; a second reset of an empty pointer does
        // nothing.
        rt_.reset();
        Screen::reset();
        Time::reset();
    }

    World& world() { return rt_->world(); }
    RectTransform* root() { return dynamic_cast<RectTransform*>(&canvasObject_->transform()); }

    static RectTransform* rectOf(GameObject* o) { return dynamic_cast<RectTransform*>(&o->transform()); }

    // A child rectangle: centred anchors by default.
    GameObject* rect(const char* name, Transform* parent, Vec2 pos, Vec2 size, Vec2 anchorMin = Vec2(0.5f),
                     Vec2 anchorMax = Vec2(0.5f), Vec2 pivot = Vec2(0.5f)) {
        // A null parent means the canvas, not the top of the world, so what a test adds without a
        // parent is still part of the UI.
        GameObject* o = world().create(name, parent ? parent : root(), std::make_unique<RectTransform>());
        RectTransform* r = rectOf(o);
        r->setAnchors(anchorMin, anchorMax);
        r->setPivot(pivot);
        r->setSizeDelta(size);
        r->setAnchoredPosition(pos);
        return o;
    }
    Image* image(const char* name, Transform* parent, Vec2 pos, Vec2 size, Color c = Color(1)) {
        auto* img = rect(name, parent, pos, size)->addComponent<Image>();
        img->setColor(c);
        return img;
    }

    // One frame, `dt` seconds after the last.
    void frame(double dt = 1.0 / 30) {
        // Time moves first, so the frame run next sees the full dt.
        clock_ += dt;
        rt_->frame(false);
    }
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    std::unique_ptr<Runtime> rt_;
    // Both pointers refer to objects in the runtime's world and dangle once rt_ is reset.
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
    double clock_ = 0;
};

}  // namespace canvastest
