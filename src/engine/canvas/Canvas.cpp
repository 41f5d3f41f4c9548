/*
 * Finds a canvas's root and layer by walking up the transforms, keeps the list of live canvases,
 * and fits root canvases to the screen. Scale, render mode and camera are read from the root, so a
 * nested canvas's own values have no effect there.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::ui {

void Canvas::describe(Fields<Canvas>& f) {
    f("renderMode", &Canvas::renderMode_)("worldCamera", &Canvas::worldCamera_)(
        "sortingOrder", &Canvas::sortingOrder_)("overrideSorting", &Canvas::overrideSorting_);
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* above = p->gameObject().getComponent<Canvas>()) c = above;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::layerCanvas() const {
    const Canvas* c = this;
    // A canvas that is not a root has a canvas above it, so neither the parent nor the lookup is
    // null here.
    while (!c->isRootCanvas() && !c->overrideSorting_)
        c = c->transform().parent()->gameObject().getComponentInParent<Canvas>();
    return const_cast<Canvas*>(c);
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* r = rootCanvas();
    return r->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (r->renderMode_ == RenderMode::ScreenSpaceCamera && !r->worldCamera_);
}

void Canvas::setScaleFactor(float s) {
    // Zero, negative and NaN become 1, as fitToScreen divides by the scale. An active scaler on a
    // root canvas replaces the value at once.
    scaleFactor_ = s > 0 ? s : 1;
    fitToScreen();
}

float Canvas::pixelScale() const {
    const Canvas* r = rootCanvas();
    return Screen::pixelScale() * r->scaleFactor_;
}

void Canvas::fitToScreen() {
    if (!isRootCanvas()) return;
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->computeScaleFactor();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // A 1920 by 1080 screen at scale 2 gives a rect of 960 by 540 units, which the local scale of
    // 2 brings back to full size.
    const Vec2 size = Screen::size() / scaleFactor_;
    if (rt->localScale() != Vec3(scaleFactor_)) rt->setLocalScale(Vec3(scaleFactor_));
    if (rt->sizeDelta() != size || rt->anchoredPosition() != Vec2(0) || rt->pivot() != Vec2(0.5f)) {
        rt->setAnchors(Vec2(0.5f), Vec2(0.5f));
        rt->setPivot(Vec2(0.5f));
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(Vec2(0));
    }
    if (rt->localPosition() != Vec3(0)) rt->setLocalPosition(Vec3(0));
}

void Canvas::awake() {
    fitToScreen();
}
namespace {
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

const std::vector<Canvas*>& Canvas::live() {
    return liveCanvases();
}

void Canvas::onEnable() {
    auto& all = liveCanvases();
    // Keeps a canvas from being listed, and so laid out and drawn, twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    fitToScreen();
}

void Canvas::onDisable() {
    auto& all = liveCanvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine::ui
