/*
 * Shows a long list through a small set of cell views that are re-indexed as the content scrolls.
 * CreateViewItem measures the grid, works out the scroll limits and then creates, reuses or drops
 * views. After that, each move through setContentPosition checks both axes; past a limit, recycle
 * carries one row or column to the other end and the content is shifted back by one cell step.
 * This relies on m_itemList holding the views in ascending index order.
 */
#include "ui/CustomScrollRect.h"

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <cmath>
#include <vector>

namespace UIFramework {

using engine::Vec2;
using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::RectTransform;

void CustomScrollRect::describe(engine::Fields<CustomScrollRect>&) {}

GridLayoutGroup* CustomScrollRect::grid() const {
    if (GridLayoutGroup* g = m_gridLayoutGroup.get()) return g;
    RectTransform* c = content();
    return c ? c->gameObject().getComponent<GridLayoutGroup>() : nullptr;
}

Vec2 CustomScrollRect::viewSize() const {
    const auto* own = dynamic_cast<const RectTransform*>(&transform());
    return own ? own->size() : Vec2(0);
}

void CustomScrollRect::show(CustomScrollItem& item, bool visible) {
    item.gameObject().setActive(visible);
}

// The order matters: ResetViewCell sets the rows and columns that ResetOffset multiplies by the
// m_itemSize stored here, and m_viewCount must be known before views are kept or dropped.
void CustomScrollRect::CreateViewItem() {
    RectTransform* c = content();
    if (!c) return;
    auto* fitter = c->gameObject().getOrAddComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(horizontal() ? ContentSizeFitter::FitMode::PreferredSize
                                          : ContentSizeFitter::FitMode::Unconstrained);
    fitter->setVerticalFit(vertical() ? ContentSizeFitter::FitMode::PreferredSize
                                      : ContentSizeFitter::FitMode::Unconstrained);
    m_gridLayoutGroup = c->gameObject().getComponent<GridLayoutGroup>();
    GridLayoutGroup* g = grid();
    if (!g) return;
    // Cells fill across the scroll direction, so in a vertical list one column count of
    // consecutive views is a whole row, which is what recycle moves.
    g->setStartAxis(horizontal() ? GridLayoutGroup::Axis::Vertical : GridLayoutGroup::Axis::Horizontal);
    m_itemSize = g->cellSize();
    c->setAnchoredPosition(Vec2(0));
    ResetViewCell();
    ResetOffset();

    std::vector<engine::Ref<CustomScrollItem>> existing(m_itemList.begin(), m_itemList.end());
    m_itemList.clear();
    engine::World* world = engine::World::current();
    for (std::size_t i = 0; i < existing.size(); ++i) {
        CustomScrollItem* item = existing[i].get();
        if (!item || static_cast<int>(i) < m_viewCount) continue;
        // The first view is hidden, not destroyed, because the others are copied from it; a later
        // call finds it again as the content's first child.
        if (i == 0) {
            show(*item, false);
        } else if (world) {
            world->destroy(&item->gameObject());
        }
    }
    CustomScrollItem* first = !existing.empty() ? existing[0].get() : nullptr;
    if (!first && c->childCount() > 0) first = c->child(0)->gameObject().getComponent<CustomScrollItem>();
    if (!first) return;
    if (m_viewCount == 0) {
        show(*first, false);
        return;
    }
    show(*first, m_maxCellCount > 0);
    first->SetIndex(0);
    m_itemList.emplace_back(first);
    for (int i = 1; i < m_viewCount; ++i) {
        CustomScrollItem* item = static_cast<std::size_t>(i) < existing.size()
                                     ? existing[static_cast<std::size_t>(i)].get()
                                     : nullptr;
        if (!item) {
            engine::GameObject* copy = engine::instantiate(first->gameObject(), c);
            if (!copy) continue;
            copy->transform().setLocalScale(engine::Vec3(1));
            copy->transform().setLocalPosition(engine::Vec3(0));
            item = copy->getComponent<CustomScrollItem>();
            if (!item) continue;
        }
        // The last row may be partly filled: 10 cells in 4 columns give 12 views, with 10 and 11
        // hidden. They still get their index, so an InitData override must cope with one at or
        // past the cell count.
        show(*item, i < m_maxCellCount);
        item->SetIndex(i);
        m_itemList.emplace_back(item);
    }
}

void CustomScrollRect::ResetGrid() {
    m_runCellGridX = m_runCellGridY = 1;
    GridLayoutGroup* g = grid();
    if (!g) return;
    if (g->constraint() != GridLayoutGroup::Constraint::Flexible) {
        m_runCellGridX = vertical() ? g->constraintCount() : 1;
        m_runCellGridY = horizontal() ? g->constraintCount() : 1;
    }
    const Vec2 v = viewSize();
    const Vec2 cell = g->cellSize();
    if (vertical()) {
        // The two extra rows cover cells cut off at the edges and leave room to recycle: a view
        // 500 high with cells of 100 gives 5 + 2 = 7 rows.
        m_runCellGridY = static_cast<int>(std::floor(v.y / cell.y)) + 2;
    } else {
        m_runCellGridX = static_cast<int>(std::floor(v.x / cell.x)) + 2;
    }
}

// Rounds the cell count up to whole rows or columns and trims the window when there are fewer.
// With 4 columns, 7 rows and 30 cells, m_maxItemCount is 32, m_viewCount 28 and m_maxEndIndex 4,
// so the window can advance by one row. With 10 cells the rows shrink to 3 and m_maxEndIndex is 0.
void CustomScrollRect::ResetViewCell() {
    ResetGrid();
    m_maxItemCount = m_maxCellCount;
    if (vertical()) {
        const int c = std::max(1, m_runCellGridX);
        const int r = m_maxCellCount % c;
        if (r != 0) m_maxItemCount = m_maxCellCount + c - r;
        if (m_maxCellCount / c < m_runCellGridY) m_runCellGridY = m_maxCellCount / c + (r != 0 ? 1 : 0);
    } else {
        const int rows = std::max(1, m_runCellGridY);
        const int r = m_maxCellCount % rows;
        if (r != 0) m_maxItemCount = m_maxCellCount + rows - r;
        if (m_maxCellCount / rows < m_runCellGridX) m_runCellGridX = m_maxCellCount / rows + (r != 0 ? 1 : 0);
    }
    m_viewCount = m_runCellGridX * m_runCellGridY;
    m_maxEndIndex = m_maxItemCount - m_viewCount;
}

void CustomScrollRect::ResetOffset() {
    GridLayoutGroup* g = grid();
    if (!g) return;
    const Vec2 v = viewSize();
    const Vec2 s = m_itemSize;
    const Vec2 gap = g->spacing();
    const auto& pad = g->padding();
    const auto c = static_cast<float>(m_runCellGridX);
    const auto r = static_cast<float>(m_runCellGridY);
    const auto left = static_cast<float>(pad.left), right = static_cast<float>(pad.right);
    const auto top = static_cast<float>(pad.top), bottom = static_cast<float>(pad.bottom);
    // Content moves towards negative x as the list advances, so x holds the far limit and y the
    // near one, the reverse of m_limitY.
    m_limitX = Vec2(v.x - (s.x * c + left + right + gap.x * (c - 1)) + 0.5f * s.x, -0.5f * s.x - left);
    m_deltaX = gap.x + s.x;
    // With 7 rows of 100, gaps of 10, no padding and a view of 500, the limits are 50 and 760 -
    // 500 - 50 = 210. A step of 110 back from 210 lands on 100, between the two, so one move does
    // not set off the opposite one.
    m_limitY = Vec2(0.5f * s.y + top, s.y * r + top + bottom + gap.y * (r - 1) - v.y - 0.5f * s.y);
    m_deltaY = gap.y + s.y;
}

void CustomScrollRect::setContentPosition(Vec2 p) {
    ScrollRect::setContentPosition(p);
    if (RectTransform* c = content()) m_offset = c->anchoredPosition();
    SetVertical();
    SetHorizontal();
}

// Moves `count` views from one end of the window to the other: forward takes the first views
// to the end with the indices after the window, backward the last ones to the front. False
// when the window already stands at that end of the list.
bool CustomScrollRect::recycle(int count, bool forward) {
    CustomScrollItem* first = m_itemList.front().get();
    if (!first || (forward ? first->Index() >= m_maxEndIndex : first->Index() <= 0)) return false;
    for (int k = 0; k < count && !m_itemList.empty(); ++k) {
        engine::Ref<CustomScrollItem> ref = forward ? m_itemList.front() : m_itemList.back();
        if (forward) {
            m_itemList.pop_front();
            m_itemList.push_back(ref);
        } else {
            m_itemList.pop_back();
            m_itemList.push_front(ref);
        }
        if (CustomScrollItem* item = ref.get()) {
            if (forward) {
                item->transform().setAsLastSibling();
            } else {
                item->transform().setAsFirstSibling();
            }
            // Adding the window size places a view just past the last one: with 28 views, 0 to 3
            // become 28 to 31. Going back, 31 is taken first, so the front again reads 0 to 3.
            item->SetIndex(item->Index() + (forward ? m_viewCount : -m_viewCount));
            show(*item, forward ? item->Index() < m_maxCellCount : item->Index() >= 0);
        }
    }
    return true;
}

void CustomScrollRect::SetVertical() {
    if (!vertical() || m_viewCount >= m_maxCellCount || m_itemList.empty()) return;
    if (m_offset.y > m_limitY.x && m_offset.y < m_limitY.y) return;
    const int c = std::max(1, m_runCellGridX);
    float step = 0;
    if (m_offset.y >= m_limitY.y) {
        if (!recycle(c, true)) return;
        step = m_deltaY;
    } else {
        if (!recycle(c, false)) return;
        step = -m_deltaY;
    }
    if (RectTransform* content = this->content()) {
        // Taking one step off the offset makes up for the row that changed ends, so the visible
        // cells stay in place. It writes to the content directly, since setContentPosition would
        // run these checks again.
        content->setAnchoredPosition(content->anchoredPosition() - Vec2(0, step));
        m_offset = content->anchoredPosition();
    }
    shiftDragOrigin(Vec2(0, -step));
}

void CustomScrollRect::SetHorizontal() {
    if (!horizontal() || m_viewCount >= m_maxCellCount || m_itemList.empty()) return;
    if (m_offset.x > m_limitX.x && m_offset.x < m_limitX.y) return;
    const int rows = std::max(1, m_runCellGridY);
    float step = 0;
    if (m_offset.x >= m_limitX.y) {
        if (!recycle(rows, false)) return;
        step = m_deltaX;
    } else {
        if (!recycle(rows, true)) return;
        step = -m_deltaX;
    }
    if (RectTransform* content = this->content()) {
        content->setAnchoredPosition(content->anchoredPosition() - Vec2(step, 0));
        m_offset = content->anchoredPosition();
    }
    shiftDragOrigin(Vec2(-step, 0));
}

}  // namespace UIFramework
