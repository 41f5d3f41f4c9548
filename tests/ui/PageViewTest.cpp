// The page view snaps after a real drag; the recycling grid keeps its cells while dragged.
#include "ui/PageView.h"

#include "UiFixture.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "ui/CustomScrollRect.h"
#include "ui/EndDragListener.h"

#include <set>

namespace uitest {

using UIFramework::CustomScrollItem;
using UIFramework::CustomScrollRect;
using UIFramework::PageView;

// Drags two scrolling views with simulated pointers. The page view turns a released drag into a
// page index, slides to that page and reports the change, which the fixture collects in changes_.
// The grid view keeps a fixed set of cells and gives them new indices as rows scroll past. Both
// are built in code, content first and the scrolling component after it, and run with inertia off
// so that leftover speed does not blur the results.
class PageViewTest : public UiFixture {
protected:
    // Pages are centred 1080 units apart, the width of the view, so n pages give a scroll range of
    // 1080 * (n - 1). Three pages make 2160 and rest at 0, 0.5 and 1.
    PageView* makePages(int n, float sensitivity) {
        GameObject* view = rect("Pages", nullptr, Vec2(0), Vec2(1080, 800));
        view->addComponent<Image>()->setColor(Color(0.1f, 0.1f, 0.1f, 1));
        GameObject* content = rect("Content", &view->transform(), Vec2(0), Vec2(0, 800), Vec2(0, 0.5f),
                                   Vec2(0, 0.5f), Vec2(0, 0.5f));
        for (int i = 0; i < n; ++i)
            image("Page", &content->transform(), Vec2(540 + 1080 * i, 0), Vec2(1000, 700),
                  Color(0.3f, 0.5f, 0.9f, 1));
        auto* scroll = view->addComponent<ScrollRect>();
        scroll->setContent(rectOf(content));
        scroll->setVertical(false);
        scroll->setInertia(false);
        auto* pages = view->addComponent<PageView>();
        pages->sensitivity = sensitivity;
        pages->OnPageChanged = Action<int>([this](int i) { changes_.push_back(i); });
        scroll_ = scroll;
        return pages;
    }
    ScrollRect* scroll_ = nullptr;
    std::vector<int> changes_;
};

TEST_F(PageViewTest, ADragReleasedPastHalfAPageSnapsToTheNextPage) {
    PageView* pages = makePages(3, 1);
    frame();
    ASSERT_EQ(pages->PagePositions(), (std::vector<float>{0, 0.5f, 1}));
    const Vec2 centre = Screen::size() * 0.5f;
    // 500 of 2160 units is 0.23; flung by as much again it lands nearest page 1.
    drag(centre + Vec2(250, 0), centre + Vec2(-250, 0), 10);
    // The index changes on release, while the content is still sliding; thirty frames later it has
    // come to rest.
    EXPECT_EQ(pages->CurrentPageIndex(), 1);
    EXPECT_TRUE(pages->Snapping());
    frames(30);
    EXPECT_FALSE(pages->Snapping());
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(changes_, (std::vector<int>{1}));

    // A short drag back with no fling stays on the page it started from.
    drag(centre + Vec2(-50, 0), centre + Vec2(50, 0), 4);
    frames(30);
    EXPECT_EQ(pages->CurrentPageIndex(), 1);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(changes_, (std::vector<int>{1}));
}

TEST_F(PageViewTest, PageToJumpsAndRefusesAPageThatIsNotThere) {
    PageView* pages = makePages(3, 0);
    frame();
    // The jump takes effect at once, with no frames in between.
    pages->pageTo(2);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1, 1e-3f);
    pages->pageTo(3);
    EXPECT_EQ(pages->CurrentPageIndex(), 2);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1, 1e-3f);
    // Choosing the current page again is not a change, and nor was the refused page 3, so a single
    // 2 is recorded.
    pages->SetPageIndex(2);
    EXPECT_EQ(changes_, (std::vector<int>{2}));
}

TEST_F(PageViewTest, EndDragListenerForwardsTheDragEnd) {
    PageView* pages = makePages(2, 0);
    int ends = 0;
    EndDragListener* l = EndDragListener::Get(pages->gameObject());
    // Asking twice must return the same listener, or handlers would be spread over several
    // components.
    EXPECT_EQ(EndDragListener::Get(pages->gameObject()), l);
    l->AddHandle(EndDragListener::Handler([&ends](PointerEventData&) { ++ends; }));
    frame();
    const Vec2 centre = Screen::size() * 0.5f;
    drag(centre, centre + Vec2(-200, 0), 4);
    EXPECT_EQ(ends, 1);
}

// A minimal cell for the grid to recycle: filling it only counts the call.
class GridCell : public CustomScrollItem {
    RF_COMPONENT(GridCell, CustomScrollItem)
public:
    void InitData() override { ++fills; }
    int fills = 0;
};

class CustomScrollRectTest : public UiFixture {
protected:
    CustomScrollRect* makeGrid() {
        // The cell type is declared in this test, so it is registered before an object carrying it
        // is made.
        rt_->registry().add<GridCell>();
        GameObject* view = rect("Grid", nullptr, Vec2(0), Vec2(400, 500));
        view->addComponent<Image>();
        // Anchored and pivoted at the top, so the content grows downwards as rows are added.
        GameObject* content =
            rect("Content", &view->transform(), Vec2(0), Vec2(400, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1));
        auto* grid = content->addComponent<GridLayoutGroup>();
        grid->setCellSize(Vec2(200, 100));
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
        // The one cell made by hand; the view fills the grid up from it and counts it among its
        // own.
        GameObject* cell = rect("Cell", &content->transform(), Vec2(0), Vec2(200, 100));
        cell->addComponent<Image>();
        cell->addComponent<GridCell>();
        auto* s = view->addComponent<CustomScrollRect>();
        s->setContent(rectOf(content));
        s->setHorizontal(false);
        s->setInertia(false);
        content_ = rectOf(content);
        return s;
    }
    RectTransform* content_ = nullptr;
};

TEST_F(CustomScrollRectTest, KeepsTheRowsThatFitPlusTwoAndHidesWhatHasNoData) {
    CustomScrollRect* s = makeGrid();
    s->SetMaxCellCount(100);
    // A view 500 high fits 5 rows of 100, and two more make 7 rows of 2, so 14 cells. The last
    // window of 100 entries then starts at 100 - 14 = 86.
    EXPECT_EQ(s->ViewCount(), 14);
    EXPECT_EQ(s->MaxEndIndex(), 86);
    s->SetMaxCellCount(9);
    frame();
    // Nine entries need 5 rows, so 10 cells are made and the tenth, with no data, is hidden.
    EXPECT_EQ(s->ViewCount(), 10);
    int hidden = 0;
    for (const auto& r : s->Items()) hidden += r->gameObject().activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 1);
}

TEST_F(CustomScrollRectTest, DraggingMovesWholeRowsAndStopsAtTheEnd) {
    CustomScrollRect* s = makeGrid();
    s->SetMaxCellCount(40);
    frame();
    const Vec2 centre = Screen::size() * 0.5f;
    // Each drag covers 400 units, or 4 rows. The 20 rows are 2000 high in a view of 500, so thirty
    // drags go well past the end and test the stop there.
    for (int n = 0; n < 30; ++n) {
        drag(centre + Vec2(0, -200), centre + Vec2(0, 200), 8);
        // Gathering the indices in a set exposes duplicates: two cells with the same index would
        // leave fewer than 14.
        std::set<int> shown;
        for (const auto& r : s->Items()) shown.insert(r->Index());
        ASSERT_EQ(shown.size(), 14u);
        // A contiguous window of whole rows.
        EXPECT_EQ(*shown.begin() % 2, 0);
        EXPECT_EQ(*shown.rbegin() - *shown.begin(), 13);
        // With 40 entries and 14 cells the window may start no later than 26.
        EXPECT_LE(*shown.begin(), s->MaxEndIndex());
    }
    EXPECT_EQ(s->Items().front()->Index(), s->MaxEndIndex());
    // Dragging must reuse the cells, so the content still has the 14 children it began with.
    EXPECT_EQ(content_->childCount(), 14u);
}

}  // namespace uitest
