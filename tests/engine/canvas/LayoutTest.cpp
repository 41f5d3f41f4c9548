/*
 * Runs the layout pass over small trees of rectangles and checks where the children end up. Each
 * test builds its tree, sets the group and element properties, and calls CanvasRenderer::layoutAll
 * before reading any result. Positions are compared in the parent's space with y pointing up. The
 * cases go from a vertical stack with spare room, through alignment in a row, to a grid and nested
 * groups whose containers take their size from their content.
 */
#include "CanvasFixture.h"

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutGroup.h"

namespace canvastest {

using LayoutTest = CanvasFixture;

namespace {
// The default of -1 makes no claim on spare room: in the vertical test A and C stay at their
// preferred heights while B, given 1, grows.
LayoutElement* sized(GameObject* o, float prefW, float prefH, float flexW = -1, float flexH = -1) {
    auto* e = o->addComponent<LayoutElement>();
    e->setPreferredWidth(prefW);
    e->setPreferredHeight(prefH);
    e->setFlexibleWidth(flexW);
    e->setFlexibleHeight(flexH);
    return e;
}
Rect inParent(RectTransform* r) {
    // The child's rectangle in its parent's space.
    const Rect own = r->rect();
    // rect() is measured from the pivot, so adding the local position moves it into the parent's
    // space. Rotation and scale are not applied, so this holds for children that have neither.
    return {own.x + r->localPosition().x, own.y + r->localPosition().y, own.width, own.height};
}
}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingSpacingAndFlexibleRoom) {
    GameObject* list = rect("List", nullptr, Vec2(0), Vec2(300, 500));
    auto* group = list->addComponent<VerticalLayoutGroup>();
    // The first value is the left padding, the third the top and the fourth the bottom; the edges
    // expected below rely on that order.
    group->setPadding({10, 20, 30, 40});
    group->setSpacing(5);
    group->setChildForceExpand(false, false);
    RectTransform* a = rectOf(rect("A", &list->transform(), Vec2(0), Vec2(10)));
    RectTransform* b = rectOf(rect("B", &list->transform(), Vec2(0), Vec2(10)));
    RectTransform* c = rectOf(rect("C", &list->transform(), Vec2(0), Vec2(10)));
    sized(&a->gameObject(), 100, 50);
    sized(&b->gameObject(), 100, 70, -1, 1);  // takes the spare height
    sized(&c->gameObject(), 100, 30);
    rect("Ignored", &list->transform(), Vec2(7, 7), Vec2(10))
        ->addComponent<LayoutElement>()
        ->setIgnoreLayout(true);
    CanvasRenderer::layoutAll(world());

    // Top of the list is y = 250 in its space; padding top 30.
    EXPECT_FLOAT_EQ(inParent(a).max().y, 250 - 30);
    EXPECT_FLOAT_EQ(inParent(a).height, 50);
    // 500 less 70 of padding, 150 of preferred heights and two gaps of 5 leaves 270, so B becomes
    // 340 high. Only two gaps count because the ignored child takes no slot.
    const float spare = 500 - 30 - 40 - (50 + 70 + 30) - 2 * 5;
    EXPECT_FLOAT_EQ(inParent(b).height, 70 + spare);
    EXPECT_FLOAT_EQ(inParent(b).max().y, inParent(a).min().y - 5);
    // Holds only if B takes exactly the spare room: A spans 220 to 170, B 165 to -175 and C -180
    // to -210.
    EXPECT_FLOAT_EQ(inParent(c).min().y, -250 + 40);
    // Widths are controlled: the preferred width without flexible room, from the left padding.
    EXPECT_FLOAT_EQ(inParent(a).width, 100);
    EXPECT_FLOAT_EQ(inParent(a).min().x, -150 + 10);
    // A child that ignores the layout stays where it was put.
    EXPECT_EQ(dynamic_cast<RectTransform*>(list->transform().find("Ignored"))->anchoredPosition(),
              Vec2(7, 7));
}

TEST_F(LayoutTest, HorizontalGroupAlignsUncontrolledChildren) {
    GameObject* row = rect("Row", nullptr, Vec2(0), Vec2(400, 100));
    auto* group = row->addComponent<HorizontalLayoutGroup>();
    group->setSpacing(10);
    // With control off the children keep their own sizes, and the group only moves them.
    group->setChildControl(false, false);
    group->setChildForceExpand(false, false);
    group->setChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = rectOf(rect("A", &row->transform(), Vec2(0), Vec2(50, 40)));
    RectTransform* b = rectOf(rect("B", &row->transform(), Vec2(0), Vec2(70, 60)));
    CanvasRenderer::layoutAll(world());
    // 50 + 10 + 70 = 130 wide, centred in 400.
    EXPECT_FLOAT_EQ(inParent(a).min().x, -65);
    EXPECT_FLOAT_EQ(inParent(b).max().x, 65);
    EXPECT_FLOAT_EQ(inParent(a).size().y, 40);  // sizes untouched
    EXPECT_FLOAT_EQ(inParent(b).center().y, 0);
}

TEST_F(LayoutTest, GridFillsRowsAndFitterWrapsTheContent) {
    // Starts at zero size, so the expected size has to come from the fitter, and the pivot at the
    // top centre makes it grow downwards.
    GameObject* grid =
        rect("Grid", nullptr, Vec2(0), Vec2(0, 0), Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0.5f, 1));
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->setCellSize(Vec2(100, 80));
    g->setSpacing(Vec2(10, 20));
    g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    g->setPadding({5, 5, 5, 5});
    auto* fit = grid->addComponent<ContentSizeFitter>();
    fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    // Seven cells in three columns need three rows, the last holding one cell. Their initial size
    // of 1 is replaced by the cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(rectOf(rect("Cell", &grid->transform(), Vec2(0), Vec2(1))));
    CanvasRenderer::layoutAll(world());

    RectTransform* r = rectOf(grid);
    // This comes to 330 wide and 290 high, counting the partly filled third row in full.
    EXPECT_FLOAT_EQ(r->size().x, 5 + 3 * 100 + 2 * 10 + 5);
    EXPECT_FLOAT_EQ(r->size().y, 5 + 3 * 80 + 2 * 20 + 5);
    // Cell 4 is the second of the second row.
    const Rect c4 = inParent(cells[4]);
    const Rect whole = r->rect();
    // Index 4 is column 1, row 1 counting from zero. One step is cell plus spacing: 100 + 10
    // across and 80 + 20 down, each after a padding of 5.
    EXPECT_FLOAT_EQ(c4.min().x - whole.min().x, 5 + 110);
    EXPECT_FLOAT_EQ(whole.max().y - c4.max().y, 5 + 100);
    EXPECT_EQ(c4.size(), Vec2(100, 80));
}

TEST_F(LayoutTest, NestedGroupsReportTheirSizeUpward) {
    GameObject* outer = rect("Outer", nullptr, Vec2(0), Vec2(0));
    auto* v = outer->addComponent<VerticalLayoutGroup>();
    v->setSpacing(10);
    v->setChildForceExpand(false, false);
    auto* fit = outer->addComponent<ContentSizeFitter>();
    fit->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Rows start at zero size, so the items' sizes must pass through the rows to reach the outer
    // fitter. Each row needs 40 + 60 = 100 in width and the taller item's 35 in height.
    for (int i = 0; i < 2; ++i) {
        GameObject* row = rect("Row", &outer->transform(), Vec2(0), Vec2(0));
        auto* h = row->addComponent<HorizontalLayoutGroup>();
        h->setChildForceExpand(false, false);
        sized(rect("Item", &row->transform(), Vec2(0), Vec2(0)), 40, 25);
        sized(rect("Item", &row->transform(), Vec2(0), Vec2(0)), 60, 35);
    }
    CanvasRenderer::layoutAll(world());
    // Across the stack the widest row counts, so the width is 100 and not 200; along it the
    // heights and the gap add up to 80.
    EXPECT_FLOAT_EQ(rectOf(outer)->size().x, 100);
    EXPECT_FLOAT_EQ(rectOf(outer)->size().y, 35 + 10 + 35);
}

}  // namespace canvastest
