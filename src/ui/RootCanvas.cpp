/*
 * Sets up the root canvas and answers questions about its scaling. awake stores the canvas, its
 * scaler and its rectangle, then sets the scaler to match either width or height; Match and
 * AdapterFit read that choice back.
 */
#include "ui/RootCanvas.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "ui/RunScoped.h"
#include "ui/UIPrefabPath.h"

namespace UIFramework {

namespace {
engine::Ref<RootCanvas>& first() {
    static RunScoped<engine::Ref<RootCanvas>> instance;
    return instance.get();
}
}  // namespace

RootCanvas* RootCanvas::Instance() {
    return first().get();
}

void RootCanvas::awake() {
    // A later root canvas doesn't replace the first as Instance while that one is still
    // referenced, but it still goes through the rest of the setup.
    if (!first()) first() = this;
    engine::Runtime::get().world().dontDestroyOnLoad(&gameObject());
    canvas = gameObject().getComponent<engine::ui::Canvas>();
    canvasScaler = gameObject().getComponent<engine::ui::CanvasScaler>();
    RectTrans_ = dynamic_cast<engine::ui::RectTransform*>(&transform());
    const float aspect = static_cast<float>(engine::ui::Screen::pixelWidth()) /
                         static_cast<float>(engine::ui::Screen::pixelHeight());
    // Against a 9:16 reference (0.5625), a 1080 x 2400 screen has an aspect of 0.45 and matches
    // width; 1536 x 2048 has 0.75 and matches height. An equal aspect matches width.
    if (engine::ui::CanvasScaler* scaler = canvasScaler.get())
        scaler->setMatchWidthOrHeight(aspect > FixScreen::width / FixScreen::height ? 1.0f : 0.0f);
}

engine::GameObject* RootCanvas::UICamera() const {
    engine::ui::Canvas* c = canvas.get();
    return c ? c->worldCamera() : nullptr;
}

float RootCanvas::Match() const {
    engine::ui::CanvasScaler* scaler = canvasScaler.get();
    return scaler ? scaler->matchWidthOrHeight() : 0.0f;
}

float RootCanvas::AdapterFit() const {
    // Without a scaler Match gives 0, so the width is used. A screen twice as wide as the
    // reference gives 2.
    if (Match() < 0.5f) return static_cast<float>(engine::ui::Screen::pixelWidth()) / FixScreen::width;
    return static_cast<float>(engine::ui::Screen::pixelHeight()) / FixScreen::height;
}

}  // namespace UIFramework
