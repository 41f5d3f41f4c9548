// The canvas fixture with an event system and the widgets' types, over the widgets' content.
#pragma once

#include "../engine/canvas/CanvasFixture.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "foundation/FoundationComponents.h"
#include "ui/UiWidgets.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

class UiFixture : public canvastest::CanvasFixture {
protected:
    std::filesystem::path contentDir() const override { return std::string(RUINFIELD_TEST_CONTENT) + "/ui"; }
    void registerTypes(Runtime& rt) override {
        registerRenderComponents(rt.registry());
        registerRenderAssetLoaders(rt.assets());
        Foundation::RegisterComponents(rt.registry());
        ruinfield::ui::registerWidgetComponents(rt.registry());
    }
    void SetUp() override {
        CanvasFixture::SetUp();
        world().create("EventSystem")->addComponent<EventSystem>();
    }

    Input& input() { return rt_->input(); }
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
};

}  // namespace uitest
