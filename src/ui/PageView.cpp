/*
 * Turns a free scroll into one that rests on pages. InitPageList sizes the content to one viewport
 * per child and stores each page's normalized position in posList. OnEndDrag picks a page from
 * that list and sets the target, and update eases towards it until stopMove is set again. pageTo
 * skips the easing and sets the position directly.
 */
#include "ui/PageView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace UIFramework {

using engine::ui::RectTransform;

void PageView::describe(engine::Fields<PageView>& f) {
    f("content", &PageView::content)("smooting", &PageView::smooting)("sensitivity", &PageView::sensitivity);
}

void PageView::start() {
    InitPageList();
}

void PageView::InitPageList() {
    rect = getComponent<engine::ui::ScrollRect>();
    engine::ui::ScrollRect* s = rect.get();
    if (!s) return;
    if (!content) content = s->content();
    RectTransform* c = content.get();
    const RectTransform* view = s->viewport();
    if (!c || !view) return;
    const engine::Vec2 v = view->size();
    const auto n = static_cast<float>(c->childCount());
    c->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, v.x * n);
    c->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, v.y);
    posList.clear();
    // Normalized positions run over the part that can scroll, which is one viewport less than the
    // content. Three pages of width 100 leave room for 200 and sit at 0, 0.5 and 1; a single page
    // leaves none, so the division is avoided and it sits at 0.
    const float room = c->size().x - v.x;
    for (std::size_t i = 0; i < c->childCount(); ++i)
        posList.push_back(room > 0 ? v.x * static_cast<float>(i) / room : 0.0f);
}

void PageView::update() {
    engine::ui::ScrollRect* s = rect.get();
    if (!s) return;
    if (!isDrag && !stopMove) {
        startTime += engine::Time::deltaTime();
        const float t = startTime * smooting;
        const float current = s->horizontalNormalizedPosition();
        // Each frame covers the share t of the distance still left, so the move isn't linear. At t
        // = 1 it lands exactly on the target; with smooting at 4 that is after 0.25 seconds.
        s->setHorizontalNormalizedPosition(current + (targethorizontal - current) * std::min(t, 1.0f));
        if (t >= 1) stopMove = true;
    }
    engine::Log::info("{}", s->horizontalNormalizedPosition());
}

void PageView::OnBeginDrag(engine::ui::PointerEventData&) {
    isDrag = true;
    if (engine::ui::ScrollRect* s = rect.get()) startDragHorizontal = s->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(engine::ui::PointerEventData&) {
    engine::ui::ScrollRect* s = rect.get();
    if (!s || posList.empty()) {
        isDrag = false;
        return;
    }
    const float p = s->horizontalNormalizedPosition();
    // With pages at 0, 0.5 and 1, a drag from 0 to 0.2 at sensitivity 1 gives 0.4 and picks page
    // 1; at sensitivity 0 it stays 0.2 and falls back to page 0. The clamp holds a strong fling
    // within the end pages.
    const float flung = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    int index = 0;
    float best = std::abs(posList[0] - flung);
    for (std::size_t i = 1; i < posList.size(); ++i) {
        const float d = std::abs(posList[i] - flung);
        // On a tie the earlier page wins.
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    SetPageIndex(index);
    targethorizontal = posList[static_cast<std::size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

void PageView::pageTo(int index) {
    engine::ui::ScrollRect* s = rect.get();
    if (index < 0 || index >= static_cast<int>(posList.size()) || !s) {
        engine::Log::warning("页码不存在");
        return;
    }
    s->setHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    // Listeners hear of real changes only. The index starts at -1, so the first page chosen is
    // reported even if it is page 0.
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    OnPageChanged(index);
}

}  // namespace UIFramework
