/*
 * Fits rectangles to the device and to their contents. One adapter turns screen measurements into
 * layout units for the safe-area offsets, and another scales its object by a ratio of canvas
 * sizes; both do so once, as they come to life. AutoSize works from the bottom up: a container
 * measures its children, sets its own size, then asks the AutoSize on its direct parent to measure
 * again.
 */
#include "ui/ScreenAdapters.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/Screen.h"
#include "foundation/LogUtility.h"
#include "ui/UIServices.h"

#include <fmt/format.h>

#include <algorithm>

using engine::Vec2;
using engine::ui::RectTransform;
using engine::ui::Screen;

void ViewAdapter::awake() {
    Foundation::LogUtility::LogInfo("ViewAdapter  Start");
    _rectTransform = dynamic_cast<RectTransform*>(&transform());
    RectTransform* r = _rectTransform.get();
    if (!r) return;
    const engine::ui::Rect safe = Screen::safeArea();
    const float h = Screen::height();
    // The safe area's top edge less the screen height is zero or negative, and is rescaled from
    // screen to layout units. With h 2400, safe.y 100 and safe.height 2200 this gives (2200 + 100
    // - 2400) * 1920 / 2400 = -80, and the bottom offset below becomes +80.
    if (_isTopAdapter) r->setOffsetMax(Vec2(0, (safe.height + safe.y - h) * kFixScreenHeight / h));
    if (_isDownAdapter) r->setOffsetMin(Vec2(0, safe.y * kFixScreenHeight / h));
    Foundation::LogUtility::LogInfo(
        fmt::format("ViewAdapter  Start  offsetMax=({:.1f}, {:.1f})", r->offsetMax().x, r->offsetMax().y));
}

namespace UIFramework {

void BackgroundAdapter::start() {
    engine::ui::CanvasScaler* scaler = nullptr;
    // uiCanvas is a hook that may be unset, so it is tested before it is called, and its result is
    // tested too.
    if (ruinfield::ui::UIServices::uiCanvas)
        if (engine::ui::Canvas* root = ruinfield::ui::UIServices::uiCanvas())
            scaler = root->gameObject().getComponent<engine::ui::CanvasScaler>();
    if (!scaler) scaler = gameObject().getComponentInParent<engine::ui::CanvasScaler>();
    if (!scaler) return;
    auto* rect = dynamic_cast<RectTransform*>(&scaler->transform());
    if (!rect) return;
    const Vec2 ref = scaler->referenceResolution();
    const Vec2 size = rect->size();
    // The larger ratio makes both sides reach the canvas edge; the smaller one would leave a strip
    // bare. A 1080x1920 reference on a 1200x1920 canvas gives max(1.11, 1) = 1.11.
    const float f = std::max(size.x / ref.x, size.y / ref.y);
    transform().setLocalScale(engine::Vec3(f));
}

}  // namespace UIFramework

// References already set are kept, and only empty ones are looked up. Only the direct parent is
// asked for an AutoSize, so a plain object in between ends the upward chain.
void AutoSize::Init() {
    init = true;
    if (!layoutGrop) layoutGrop = getComponent<engine::ui::LayoutGroup>();
    if (!rectTransform) rectTransform = dynamic_cast<RectTransform*>(&transform());
    engine::Transform* parent = transform().parent();
    parentAutoSize = parent ? parent->gameObject().getComponent<AutoSize>() : nullptr;
}

void AutoSize::UpdateSize() {
    RectTransform* r = rectTransform.get();
    if (!r) return;
    float H = 0, W = 0;
    const auto preferredOf = [](engine::GameObject& o, float& h, float& w) {
        // Height alone decides: when the preferred height is the greater one, both height and
        // width are replaced.
        if (auto* e = o.getComponent<engine::ui::ILayoutElement>(); e && e->preferredHeight() > h) {
            h = e->preferredHeight();
            w = e->preferredWidth();
        }
    };
    for (engine::Transform* t : r->children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->gameObject().activeSelf()) continue;
        // Fitters run before the child's size is read, so that the sums use the fitted size.
        if (auto* fitter = child->gameObject().getComponent<engine::ui::ContentSizeFitter>()) {
            if (autoHorizontal) fitter->setLayoutHorizontal();
            if (autoVertical) fitter->setLayoutVertical();
        }
        float h = child->size().y, w = child->size().x;
        preferredOf(child->gameObject(), h, w);
        auto* le = child->gameObject().getComponent<engine::ui::LayoutElement>();
        if (le && le->ignoreLayout()) continue;
        H += h;
        W += w;
    }
    // childCount includes inactive children, so a container whose children are all hidden skips
    // this branch and shrinks to its padding.
    if (r->childCount() == 0) {
        float h = r->size().y, w = r->size().x;
        if (auto* e = gameObject().getComponent<engine::ui::ILayoutElement>()) {
            h = e->preferredHeight();
            w = e->preferredWidth();
        }
        H += h;
        W += w;
    }
    if (engine::ui::LayoutGroup* g = layoutGrop.get()) {
        H += g->padding().vertical();
        W += g->padding().horizontal();
    }
    if (autoHorizontal) r->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, W);
    if (autoVertical) r->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, H);
    // Comes last because the parent reads the size just set here.
    if (AutoSize* p = parentAutoSize.get()) p->UpdateSize();
}
