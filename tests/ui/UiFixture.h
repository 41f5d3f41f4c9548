// A runtime with a 1080 x 1920 screen-space canvas, an event system, and the widgets' types.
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
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Runtime.h"
#include "foundation/FoundationComponents.h"
#include "ui/UiWidgets.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Time::setRealClock([this] { return clock_; });
        Screen::reset();
        rt_ = std::make_unique<Runtime>(RuntimeOptions{std::string(RUINFIELD_TEST_CONTENT) + "/ui", {}});
        registerCanvasComponents(rt_->registry());
        registerRenderComponents(rt_->registry());
        registerRenderAssetLoaders(rt_->assets());
        Foundation::RegisterComponents(rt_->registry());
        ruinfield::ui::registerWidgetComponents(rt_->registry());
        rt_->addSystem<CanvasRenderer>();
        canvasObject_ = world().create("Canvas", nullptr, std::make_unique<RectTransform>());
        canvas_ = canvasObject_->addComponent<Canvas>();
        canvasObject_->addComponent<GraphicRaycaster>();
        world().create("EventSystem")->addComponent<EventSystem>();
    }
    void TearDown() override {
        rt_.reset();
        Screen::reset();
        Time::reset();
    }

    World& world() { return rt_->world(); }
    Input& input() { return rt_->input(); }
    RectTransform* root() { return rectOf(canvasObject_); }
    static RectTransform* rectOf(GameObject* o) { return dynamic_cast<RectTransform*>(&o->transform()); }

    GameObject* rect(const char* name, Transform* parent, Vec2 pos, Vec2 size, Vec2 anchorMin = Vec2(0.5f),
                     Vec2 anchorMax = Vec2(0.5f), Vec2 pivot = Vec2(0.5f)) {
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

    void frame(double dt = 1.0 / 30) {
        clock_ += dt;
        rt_->frame(false);
    }
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // A finger drag from `from` to `to` in screen pixels, over `steps` frames.
    void drag(Vec2 from, Vec2 to, int steps = 8) {
        input().pointerDown(0, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            input().pointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        input().pointerUp(0, to);
        frame();
    }

    std::unique_ptr<Runtime> rt_;
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
    double clock_ = 0;
};

}  // namespace uitest
