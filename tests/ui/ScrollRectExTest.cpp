// The recycling list, driven by real pointer drags through the event system.
#include "ui/ScrollRectEx.h"
#include "ui/ScrollRectExBase.h"

#include "UiFixture.h"
#include "engine/anim/Tweens.h"
#include "foundation/Timer.h"

#include <algorithm>
#include <set>

namespace uitest {

using UIFramework::ScrollRectEx;
using UIFramework::ScrollRectItem;

// A row as the screens make them: placed by anchored position, counting its fills.
class RowItem : public ScrollRectItem {
    RF_COMPONENT(RowItem, ScrollRectItem)
public:
    void SetIndex(int value) override {
        _index = value;
        // Without a scroller the row keeps its place but still takes the index and counts the
        // fill. The reference cast below throws if the row has no RectTransform, so rows must be
        // made with one, as makeList() does.
        if (ScrollRectEx* s = Scroller()) {
            const Vec3 p = s->GetPosition(value);
            dynamic_cast<RectTransform&>(transform()).setAnchoredPosition({p.x, p.y});
        }
        ++fills;
    }
    int fills = 0;
};

// Builds the whole list by hand for each test: List holds ScrollRect and ScrollRectEx, Viewport
// and Content nest below it, and a single Row under Content is what the pool grows from.
// makeList() also keeps Content in content_, since most checks read its size, position or child
// count.
class ScrollRectExTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rt_->registry().add<RowItem>();
        Tweens::get();
    }

    // A vertical list 800 wide with a 500 high viewport at the centre of the screen.
    ScrollRectEx* makeList(int viewCount, float viewHeight = 500) {
        GameObject* list = rect("List", nullptr, Vec2(0), Vec2(800, viewHeight));
        list->addComponent<Image>()->setColor(Color(0.2f, 0.2f, 0.25f, 1));
        // Anchored to all four corners with no extra size, so the viewport takes whatever size the
        // list was given.
        GameObject* viewport = rect("Viewport", &list->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
        // Anchor and pivot sit on the top edge, so the content hangs from the top and its anchored
        // y equals the distance scrolled: 315 puts the cell that starts at 315 on top.
        GameObject* content =
            rect("Content", &viewport->transform(), Vec2(0), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 1));
        // The row is itself one of the pooled views and not a spare: six views later mean exactly
        // six children of Content.
        GameObject* row =
            rect("Row", &content->transform(), Vec2(0), Vec2(800, 100), Vec2(0, 1), Vec2(0, 1), Vec2(0, 1));
        row->addComponent<Image>();
        row->addComponent<RowItem>();
        auto* scroll = list->addComponent<ScrollRect>();
        scroll->setViewport(rectOf(viewport));
        scroll->setContent(rectOf(content));
        scroll->setHorizontal(false);
        auto* ex = list->addComponent<ScrollRectEx>();
        ex->_movement = ScrollRectEx::Arrangement::Vertical;
        // Height and padding together give a step of 105 from one cell to the next, the number
        // behind the positions expected in the tests.
        ex->cellHeight = 100;
        ex->cellPadiding = 5;
        ex->viewCount = viewCount;
        ex->_content = rectOf(content);
        ex->_scrollRect = scroll;
        content_ = rectOf(content);
        return ex;
    }

    // Every pooled view shows a different index of the window that starts at the first visible one.
    void expectWindow(const ScrollRectEx& ex) {
        // The last allowed start is the one that still fills the pool: 10 items and 6 views give
        // 4. With fewer items than views the inner max() makes it 0, which also keeps the upper
        // bound of clamp() from falling below the lower.
        const int p = std::clamp(ex.GetPosIndex(), 0, std::max(0, ex.MaxCount() - ex.viewCount));
        std::set<int> seen;
        for (std::size_t i = 0; i < ex.ViewCountInPool(); ++i) {
            const int idx = ex.ViewAt(i)->Index();
            EXPECT_GE(idx, 0);
            EXPECT_LT(idx, ex.MaxCount());
            seen.insert(idx);
        }
        // The set drops duplicates, so equal sizes mean that no two views show the same index.
        EXPECT_EQ(seen.size(), ex.ViewCountInPool());
        // The exact first and last index are compared only when the list's current index agrees
        // with the scroll position; the empty test guards the dereferences below.
        if (!seen.empty() && ex.CurrentIndex() == p) {
            EXPECT_EQ(*seen.begin(), p);
            EXPECT_EQ(*seen.rbegin(), p + static_cast<int>(ex.ViewCountInPool()) - 1);
        }
    }

    RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectExTest, TenThousandRowsKeepTheirPoolWhileDraggedAndFlung) {
    ScrollRectEx* ex = makeList(6);
    ex->UpdateContne(10000);
    frame();
    ASSERT_EQ(ex->ViewCountInPool(), 6u);
    // Six cells and the five gaps between them: 6 * 100 + 5 * 5 = 625. The size follows the pool
    // at first, not the item count.
    EXPECT_FLOAT_EQ(content_->size().y, 625);

    const Vec2 centre = Screen::size() * 0.5f;
    for (int n = 0; n < 12; ++n) {
        // An upward drag of 300 pixels pulls the content up and so moves to higher indices; the
        // ten frames after it let the fling run on.
        drag(centre + Vec2(0, -150), centre + Vec2(0, 150), 6);
        frames(10);
        EXPECT_EQ(content_->childCount(), 6u);
        EXPECT_EQ(ex->ViewCountInPool(), 6u);
        expectWindow(*ex);
    }
    EXPECT_GT(ex->CurrentIndex(), 10);
    // Only cells up to the window are spanned, not the ten thousand.
    EXPECT_LT(content_->size().y, 105.0f * static_cast<float>(ex->CurrentIndex() + 8));

    // And back down towards the start.
    for (int n = 0; n < 14; ++n) {
        drag(centre + Vec2(0, 150), centre + Vec2(0, -150), 6);
        frames(10);
        expectWindow(*ex);
    }
    EXPECT_EQ(ex->ViewCountInPool(), 6u);
    EXPECT_EQ(content_->childCount(), 6u);
}

TEST_F(ScrollRectExTest, FillSizesAndPlacesCells) {
    ScrollRectEx* ex = makeList(6);
    ex->UpdateContne(10);
    EXPECT_FLOAT_EQ(content_->size().y, 6 * 100 + 5 * 5);
    // Positions run downwards from the top edge, so cell 3 is at -(3 * 105).
    EXPECT_EQ(ex->GetPosition(3), Vec3(0, -315, 0));
    ex->_movement = ScrollRectEx::Arrangement::Horizontal;
    // makeList() sets no cell width, so this step of 505 is the component's own default width of
    // 500 plus the padding of 5.
    EXPECT_EQ(ex->GetPosition(2), Vec3(2 * 505, 0, 0));
    ex->_movement = ScrollRectEx::Arrangement::Vertical;

    // Fewer items than the pool: three views, the content still sized for six cells.
    ex->UpdateContne(3);
    frame();
    EXPECT_EQ(ex->ViewCountInPool(), 3u);
    EXPECT_FLOAT_EQ(content_->size().y, 625);
    EXPECT_EQ(content_->childCount(), 3u);
    EXPECT_EQ(ex->GetScrollItemByIndex(2), ex->ViewAt(2));
    // Index 7 is beyond the three items, so no view shows it and the lookup gives null.
    EXPECT_EQ(ex->GetScrollItemByIndex(7), nullptr);
}

TEST_F(ScrollRectExTest, ShortAndEmptyListsNeverShowAnIndexOutOfRange) {
    ScrollRectEx* ex = makeList(6);
    for (int count : {0, 1, 3, 5}) {
        SCOPED_TRACE(count);
        ex->UpdateContne(count);
        frame();
        // The target lies past the end on purpose: with 3 items this asks for index 7, and the
        // animated jump below for 5. Both have to stop at the last valid window.
        ex->SetToIndex(count + 4, 0);
        expectWindow(*ex);
        ex->SetIndexAnim(count + 2, {});
        frames(60);
        expectWindow(*ex);
        const Vec2 centre = Screen::size() * 0.5f;
        drag(centre + Vec2(0, -150), centre + Vec2(0, 150), 6);
        frames(20);
        expectWindow(*ex);
    }
    ex->UpdateContne(0);
    frame();
    // An empty list keeps its first row as a hidden object instead of destroying it, because later
    // fills need it to make views from.
    EXPECT_FALSE(content_->child(0)->gameObject().activeSelf());
    ex->UpdateContne(4);
    // The row is shown again by the fill itself, with no frame in between.
    EXPECT_TRUE(content_->child(0)->gameObject().activeSelf());
}

TEST_F(ScrollRectExTest, SetToIndexShowsTheWindowAndClampsAtTheEnd) {
    ScrollRectEx* ex = makeList(6);
    ex->UpdateContne(10);
    ex->SetToIndex(8, 0);
    std::set<int> shown;
    for (std::size_t i = 0; i < ex->ViewCountInPool(); ++i) shown.insert(ex->ViewAt(i)->Index());
    // The window cannot start at 8, as six views from there would need indices up to 13; it is
    // held at 10 - 6 = 4.
    EXPECT_EQ(shown, (std::set<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ex->CurrentIndex(), 4);
    // Ten cells span 1045; a 500 high view ends at 545 rather than putting cell 8 (840) on top.
    EXPECT_FLOAT_EQ(content_->size().y, 1045);
    // At 545 the top edge lies inside cell 5 (545 / 105 = 5.19), yet the window begins at 4, so
    // the first pooled view may sit wholly above the viewport.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 545);

    ex->SetToIndex(5, 2);  // cell 3 on top
    // The second argument is the number of cells to leave above the target: 5 - 2 = 3, and 3 * 105
    // = 315.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 315);
    EXPECT_EQ(ex->CurrentIndex(), 3);
}

TEST_F(ScrollRectExTest, AnimatedJumpRefreshesOnTicksAndListensAgainWhenDone) {
    ScrollRectEx* ex = makeList(6);
    ex->UpdateContne(100);
    frame();
    bool done = false;
    ex->SetIndexAnim(40, Action<>([&done] { done = true; }));
    frames(3);
    EXPECT_FALSE(done);
    // The list stops listening to the view while the tween runs.
    auto* scroll = ex->gameObject().getComponent<ScrollRect>();
    // Checked while the tween is still under way; once it has ended, the listener has to be back,
    // or later drags would no longer refill the rows.
    EXPECT_TRUE(scroll->onValueChanged.empty());
    frames(60);
    EXPECT_TRUE(done);
    EXPECT_FALSE(scroll->onValueChanged.empty());
    EXPECT_EQ(ex->CurrentIndex(), 40);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 40 * 105);
    expectWindow(*ex);
}

TEST_F(ScrollRectExTest, AJumpToAnIndexEndsAnAnimatedJumpStillUnderWay) {
    ScrollRectEx* ex = makeList(6);
    ex->UpdateContne(100);
    frame();
    bool done = false;
    ex->SetIndexAnim(40, Action<>([&done] { done = true; }));
    frames(10);
    ex->SetToIndex(0, 0);
    auto* scroll = ex->gameObject().getComponent<ScrollRect>();
    // The interrupted tween never reaches its own end, so SetToIndex() has to put the listener
    // back itself.
    EXPECT_FALSE(scroll->onValueChanged.empty());
    frames(60);
    // Two more seconds would be enough for the old jump to finish, so this shows that it was
    // dropped: its callback is not called and, below, the content stays at 0.
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0);
    EXPECT_EQ(ex->CurrentIndex(), 0);
    expectWindow(*ex);
    // A later jump runs whole.
    ex->SetIndexAnim(20, Action<>([&done] { done = true; }));
    frames(60);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 20 * 105);
}

TEST_F(ScrollRectExTest, BaseSizesItsContentForTheViewsThatFitPlusAFew) {
    GameObject* list = rect("Old", nullptr, Vec2(0), Vec2(500, 400));
    GameObject* viewport = rect("Viewport", &list->transform(), Vec2(0), Vec2(500, 400));
    GameObject* content = rect("Content", &viewport->transform(), Vec2(0), Vec2(0, 400));
    auto* scroll = list->addComponent<ScrollRect>();
    scroll->setViewport(rectOf(viewport));
    scroll->setContent(rectOf(content));
    auto* base = list->addComponent<ScrollRectExBase>();
    base->_itemSize = Vec2(120, 100);
    base->_spacing = Vec2(10, 0);
    base->_padding = RectOffset{5, 7, 0, 0};
    // The view count is the smaller of the item count and the number that fits plus three. The
    // expected widths are 8 * 120 + 7 * 10 + 12 = 1042 and 4 * 120 + 3 * 10 + 12 = 522, where 12
    // is the left and right padding. Init() runs twice on one component, so it must work
    // everything out afresh.
    for (auto [data, views] : {std::pair{20, 8}, std::pair{4, 4}}) {
        base->_dataCount = data;
        base->Init();
        EXPECT_EQ(base->_viewCount, views);  // ceil(500 / 120) + 3 = 8
        EXPECT_FLOAT_EQ(rectOf(content)->size().x, 120.0f * views + 10.0f * (views - 1) + 12);
    }
}

}  // namespace uitest
