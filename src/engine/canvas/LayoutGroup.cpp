/*
 * Places the children of a group in a row, a column or a grid. The calculate step stores minimum,
 * preferred and flexible totals per axis, and the set step then divides the group's actual size
 * among the children. Both steps use the same filtered child list, and the shared helpers turn a
 * distance from the left or top edge into anchors and anchored position. The horizontal steps must
 * come before the vertical ones, since a grid can derive its rows from the width already set.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void LayoutGroup::describe(Fields<LayoutGroup>& f) {
    f("padding", &LayoutGroup::padding_)("childAlignment", &LayoutGroup::childAlignment_);
}

// Keeps the order of the transform's children, which is the order of arrangement; inactive and
// ignored ones take up no room.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        auto* r = dynamic_cast<RectTransform*>(c);
        if (r && r->gameObject().activeInHierarchy() && !layout::ignored(*r)) out.push_back(r);
    }
    return out;
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    total_[axis] = {min, preferred, flexible};
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return anchorFractions(childAlignment_)[axis];
}

// Where content of the given size, padding not counted, begins from the left or top edge. With
// size 200, padding of 10 on both sides, 100 required and alignment 0.5, the surplus is 80 and the
// result 10 + 40 = 50. Content that is too large makes the surplus negative, so any alignment
// above 0 moves it back past the padding.
float LayoutGroup::startOffset(int axis, float required) const {
    const RectTransform* rt = rectTransform();
    const float withPadding = required + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rt ? rt->size()[axis] : 0;
    const float surplus = available - withPadding;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

// Moves the child but keeps its size. Both anchors go to the left edge, or to the top one for the
// vertical axis, and the pivot turns the edge distance into a position. At distance 10 with size
// 40 and pivot 0.5, x becomes 30 and y becomes -30, since y points up. The other axis is left as
// it was.
void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
    Vec2 lo = child.anchorMin(), hi = child.anchorMax();
    lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
    Vec2 ap = child.anchoredPosition();
    const float size = child.sizeDelta()[axis];
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
    child.setAnchors(lo, hi);
    child.setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 lo = child.anchorMin(), hi = child.anchorMax();
    lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;
    Vec2 sd = child.sizeDelta();
    // With both anchors on the same line, the size delta is the size itself.
    sd[axis] = size;
    Vec2 ap = child.anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
    child.setAnchors(lo, hi);
    child.setSizeDelta(sd);
    child.setAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::describe(Fields<HorizontalOrVerticalLayoutGroup>& f) {
    using G = HorizontalOrVerticalLayoutGroup;
    f("spacing", &G::spacing_)("childControlWidth", &G::controlWidth_)(
        "childControlHeight", &G::controlHeight_)("childForceExpandWidth", &G::expandWidth_)(
        "childForceExpandHeight", &G::expandHeight_)("reverseArrangement", &G::reverse_);
}

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};
// A child the group does not control counts with its present size as both minimum and preferred.
// Forced expansion raises the flexible share to at least 1, so such children divide the spare room
// too.
ChildSizes childSizes(const RectTransform& child, int axis, bool control, bool expand) {
    ChildSizes s{};
    if (control) {
        s = {layout::minSize(child, axis), layout::preferredSize(child, axis),
             layout::flexibleSize(child, axis)};
    } else {
        const float size = child.sizeDelta()[axis];
        s = {size, size, 0};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool vertical) {
    const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for the axis across the arrangement: the width of a column or the height of a row.
    const bool alongOther = vertical != (axis == 1);
    const auto kids = rectChildren();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const ChildSizes s = childSizes(*kids[i], axis, control, expand);
        if (alongOther) {
            // Across, the largest child decides, since each child has the full breadth to itself.
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a gap after it, so the last one is taken off: three children of 50 with
    // spacing 10 make 180, less 10 is 170. An empty group has no gap to remove and keeps just its
    // padding.
    if (!alongOther && !kids.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Across the arrangement each child is fitted on its own; along it, the children share the size by
// the totals. Those totals come from the calculate step, which must have run for this axis with
// the same children.
void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool vertical) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = rt->size()[axis];
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    const float alignment = alignmentOnAxis(axis);
    auto kids = rectChildren();
    if (reverse_) std::reverse(kids.begin(), kids.end());
    const bool alongOther = vertical != (axis == 1);
    if (alongOther) {
        const float inner = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : kids) {
            const ChildSizes s = childSizes(*child, axis, control, expand);
            // A flexible child may fill the breadth, others stop at their preferred size. With
            // size 200, padding 20, minimum 20 and preferred 50, the result is 180 for a flexible
            // child and 50 otherwise.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // A child that keeps its size is aligned inside the room it was allotted.
                const float offset = (required - child->sizeDelta()[axis]) * alignment;
                setChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // When no child can stretch, the block moves as a whole by the alignment. The padding is
        // taken off first because startOffset adds it again.
        if (totalFlexible == 0)
            pos =
                startOffset(axis, totalPreferred - (axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (totalFlexible > 0)
            flexMultiplier = surplus / totalFlexible;
    }
    // How far the children get from minimum to preferred size. Totals of 100 and 200 in a size of
    // 150 give 0.5, so each child ends halfway between its own two sizes. Equal totals give 0,
    // which avoids dividing by zero.
    const float minMaxLerp = totalMin != totalPreferred
                                 ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                                 : 0.0f;
    for (RectTransform* child : kids) {
        const ChildSizes s = childSizes(*child, axis, control, expand);
        // The flexible part counts only once preferred sizes are met. A surplus of 60 over a total
        // of 3 gives 20 per unit, so a child with flexible 2 grows by 40.
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexMultiplier;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offset = (childSize - child->sizeDelta()[axis]) * alignment;
            setChildAlongAxis(*child, axis, pos + offset);
        }
        pos += childSize + spacing_;
    }
}

void GridLayoutGroup::describe(Fields<GridLayoutGroup>& f) {
    f("cellSize", &GridLayoutGroup::cellSize_)("spacing", &GridLayoutGroup::spacing_)(
        "startCorner", &GridLayoutGroup::startCorner_)("startAxis", &GridLayoutGroup::startAxis_)(
        "constraint", &GridLayoutGroup::constraint_)("constraintCount", &GridLayoutGroup::constraintCount_);
}

// Computes the width from a column count: fixed, derived from fixed rows, or open. When open, the
// minimum is a single column and the preferred count makes a roughly square grid, so 7 children
// ask for 3 columns.
void GridLayoutGroup::calculateLayoutInputHorizontal() {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount_);
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + count - 1) / count;
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto width = [&](int columns) {
        // Columns have one gap fewer than their number, so one spacing is taken off again.
        return padding_.horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    setLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount_);
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (n + count - 1) / count;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Reads the width the horizontal step has set; before that step the row count would follow
        // an old width.
        const float width = rectTransform() ? rectTransform()->size().x : 0;
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = (n + columns - 1) / columns;
    }
    const float h =
        padding_.vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    setLayoutInputForAxis(h, h, -1, 1);
}

// Sets the cells in two steps: the horizontal call only sizes them, and the vertical call places
// them on both axes, once width and height are both known.
void GridLayoutGroup::setCells(int axis) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto kids = rectChildren();
    const int n = static_cast<int>(kids.size());
    // The clamps below use the number of children as an upper bound, which must be at least 1.
    if (n == 0) return;
    if (axis == 0) {
        // Across: only the sizes; the places follow once the heights are known.
        for (RectTransform* c : kids) {
            c->setAnchors(Vec2(0, 1), Vec2(0, 1));
            c->setSizeDelta(cellSize_);
        }
        return;
    }
    const Vec2 size = rt->size();
    const int count = std::max(1, constraintCount_);
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = (n + count - 1) / count;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = (n + count - 1) / count;
    } else {
        // The gap is added to the space because the last cell has none after it: 320 with cells of
        // 100 and gaps of 10 fits 330 / 110 = 3. The small extra keeps rounding from losing a cell
        // that fits exactly, and a space too small still gives one.
        auto fit = [](float space, float cell, float gap) {
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        // Cells that take no room along an axis would divide by zero or less, so all are counted
        // as fitting.
        cellsX =
            cellSize_.x + spacing_.x <= 0 ? n : fit(size.x - padding_.horizontal(), cellSize_.x, spacing_.x);
        cellsY =
            cellSize_.y + spacing_.y <= 0 ? n : fit(size.y - padding_.vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's number holds two choices: odd values start from the right, values of 2 and
    // above from the bottom.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain = 0, actualX = 0, actualY = 0;
    // Counts the columns and rows really in use, so that alignment centres the cells and not the
    // empty room. Five children with 3 columns and 4 rows fitting, filled across, use 3 columns
    // and 2 rows.
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    const Vec2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vec2 start(startOffset(0, required.x), startOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // Filled across with 3 per row, child 3 gets column 0 of row 1; starting from the right
        // mirrors it to column 2.
        int x = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& c = *kids[static_cast<std::size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine::ui
