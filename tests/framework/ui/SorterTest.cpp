// Drawing order of the views: canvas orders, sibling places and depths after each change.
#include "framework/ui/SorterTag.h"
#include "framework/ui/UISorterMgr.h"

#include "../FrameworkFixture.h"
#include "TestViews.h"

#include <memory>

namespace frameworktest {

using namespace TarnFramework;

class SorterTest : public FrameworkFixture {
protected:
    // A view whose panel sits under the shared parent with one canvas and a sorting tag.
    TestView& view(const char* name, UIDepth depth = UIDepth::Normal, int space3D = 0) {
        // All panels share one parent, so their sibling indices can be compared with each other.
        GameObject* p = rect(name, &parent()->transform(), Vec2(0), Vec2(100, 100));
        p->addComponent<Canvas>();
        p->addComponent<SorterTag>()->Space3D = space3D;
        // Held by pointer, so the references given out by view() stay valid when the vector grows.
        views_.push_back(std::make_unique<TestView>(depth));
        views_.back()->Bind(p);
        return *views_.back();
    }
    GameObject* parent() {
        // Made on first use, so a test that builds no view has no extra object in its scene.
        if (!parent_) parent_ = rect("Parent", nullptr, Vec2(0), Vec2(1000, 1000));
        return parent_;
    }
    static int order(const TestView& v) { return v.Panel()->getComponent<Canvas>()->sortingOrder(); }
    static int sibling(const TestView& v) { return v.Panel()->transform().siblingIndex(); }

    // The lowest order handed out and the highest allowed.
    UISorterMgr sorter{1, 8000};
    std::vector<std::unique_ptr<TestView>> views_;
    GameObject* parent_ = nullptr;
};

// A view starts four above the last canvas of the one before it, which gives 1, 5 and 9. Moving A
// to the top renumbers them all, so B and C close up and A takes the last place, among the
// siblings as well.
TEST_F(SorterTest, ViewsAreNumberedInOrderAndOneMovedToTheTopEndsItsBand) {
    TestView& a = view("A");
    TestView& b = view("B");
    TestView& c = view("C");
    for (TestView* v : {&a, &b, &c}) sorter.AddPanel(v);
    EXPECT_EQ((std::vector<int>{order(a), order(b), order(c)}), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ((std::vector<int>{sibling(a), sibling(b), sibling(c)}), (std::vector<int>{0, 1, 2}));
    sorter.MovePanelToTop(&a);
    EXPECT_EQ((std::vector<int>{order(b), order(c), order(a)}), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(sibling(a), 2);

    // Depth comes before the order of adding: Bottom is added last and still gets 1. Everything
    // else moves up a step, and Top stays above the normal views.
    TestView& top = view("Top", UIDepth::Top);
    TestView& bottom = view("Bottom", UIDepth::Bottom);
    sorter.AddPanel(&top);
    sorter.AddPanel(&bottom);
    EXPECT_EQ(order(bottom), 1);
    EXPECT_GT(order(top), order(a));

    sorter.AddPanel(&a);  // refused: already there
    EXPECT_EQ(logged("已经在uiSortList中添加过了", LogLevel::Warning), 1);
    sorter.RemovePanel(&b);
    // The second removal finds nothing and warns. A count of exactly 1 also shows that the first
    // one was silent.
    sorter.RemovePanel(&b);
    EXPECT_EQ(logged("移除UI面板失败", LogLevel::Warning), 1);
}

TEST_F(SorterTest, AViewWithoutAPanelIsSkippedAndTheNumberingGoesOn) {
    TestView& a = view("A");
    // Never bound, so it has no panel.
    TestView empty;
    TestView& c = view("C");
    sorter.AddPanel(&a);
    sorter.AddPanel(&empty);
    sorter.AddPanel(&c);
    EXPECT_EQ(order(a), 1);
    // C is numbered as if the empty view were not there: 5 and not 9, with sibling index 1.
    EXPECT_EQ(order(c), 5);
    EXPECT_EQ(sibling(c), 1);
    // At least once and not exactly once, since the empty view can be met again when the next one
    // is added.
    EXPECT_GE(logged("参与排序的ui不能为空！", LogLevel::Warning), 1);
}

// The orders already set, 10 and 3, count only as a ranking: the lower canvas becomes 1 and the
// panel's own 3. The next view would start at 3 + 4 = 7, so the limit of 6 holds it back and the
// last view shares that order.
TEST_F(SorterTest, CanvasesOfOneViewKeepTheirOrderInStepsOfTwoAndOrdersStopAtTheMaximum) {
    TestView& v = view("Multi");
    GameObject* inner = rect("Inner", &v.Panel()->transform(), Vec2(0), Vec2(10, 10));
    auto* low = inner->addComponent<Canvas>();
    v.Panel()->getComponent<Canvas>()->setSortingOrder(10);
    low->setSortingOrder(3);
    UISorterMgr small{1, 6};
    TestView& next = view("Next");
    TestView& last = view("Last");
    small.AddPanel(&v);
    small.AddPanel(&next);
    small.AddPanel(&last);
    EXPECT_EQ(low->sortingOrder(), 1);
    EXPECT_EQ(order(v), 3);
    EXPECT_EQ(order(next), 6);  // 7 would pass the maximum
    EXPECT_EQ(order(last), 6);
}

// The depth is a running sum: B's 100 puts it at -100 and C's 50 more at -150. D asks for no space
// but still stands behind them, at -150.
TEST_F(SorterTest, DepthsFallByEachViewsSpaceFromTheFirstViewWithSpace) {
    TestView& a = view("A", UIDepth::Normal, 0);
    TestView& b = view("B", UIDepth::Normal, 100);
    TestView& c = view("C", UIDepth::Normal, 50);
    TestView& d = view("D", UIDepth::Normal, 0);
    // A comes before any view with space, so its own depth of 7 must survive the sorting.
    a.Panel()->transform().setLocalPosition({0, 0, 7});
    for (TestView* v : {&a, &b, &c, &d}) sorter.AddPanel(v);
    auto z = [](const TestView& v) { return v.Panel()->transform().localPosition().z; };
    EXPECT_EQ((std::vector<float>{z(a), z(b), z(c), z(d)}), (std::vector<float>{7, -100, -150, -150}));
}

TEST_F(SorterTest, ParticlesFollowTheirPanelsCanvasAtTheirOffset) {
    GameObject* panel = rect("Fx", nullptr, Vec2(0), Vec2(10, 10));
    auto* canvas = panel->addComponent<Canvas>();
    canvas->setSortingOrder(10);
    auto* sorterComponent = panel->addComponent<ParticleOrderAutoSorter>();
    GameObject* fx = world().create("Sparks", &panel->transform());
    auto* particles = fx->addComponent<ParticleSystem>();
    // Two above the canvas's 10. That difference is what is kept, so a canvas at 19 puts the
    // particles at 21.
    particles->sortingOrder = 12;
    frame();  // the sorter takes the offsets before its first frame
    canvas->setSortingOrder(19);
    frame();
    EXPECT_EQ(particles->sortingOrder, 21);
    sorterComponent->RemoveConponent(particles);
    // Had the particles still been followed, this would put them at 32; staying at 21 shows that
    // the removal worked.
    canvas->setSortingOrder(30);
    frame();
    EXPECT_EQ(particles->sortingOrder, 21);
}

}  // namespace frameworktest
