// Views and their manager: binding, messages, the life cycle, and what the manager does
// around them; the sample views as the layouts make them.
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/extra/InputField.h"
#include "foundation/GameEventMgr.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/core/ModuleBase.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/SorterTag.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UILogin.h"
#include "framework/ui/UIMgr.h"

#include <cstdlib>
#include <ctime>
#include "../../support/ScopedTimeZone.h"
#include "../FrameworkFixture.h"
#include "TestViews.h"

namespace frameworktest {

using namespace TarnFramework;

// A view that leaves the manager once it is closed, or, with `leaveWhenShown`, once shown.
class OneOffView : public TestView {
public:
    // The base handler runs first, so `destroyed` is counted before the view leaves. The removal
    // happens while the manager is still closing the view, and the tests read the view's fields
    // afterwards, so they rely on the object outliving its removal.
    void OnDestroy() override {
        TestView::OnDestroy();
        GameManager::Instance().InstallUIMgr().RemoveViewByType(Name);
    }
    // Only a change to shown can trigger the removal. The flag starts off, so a test can open the
    // view normally, set the flag, and have it leave at a later show.
    void OnShow(bool isShow) override {
        if (isShow && leaveWhenShown) GameManager::Instance().InstallUIMgr().RemoveViewByType(Name);
    }
    bool leaveWhenShown = false;
};

// Shared set-up for the view tests: a way to the manager, to registered views with one button
// each, and to raw messages.
class ViewTest : public FrameworkFixture {
protected:
    UIMgr& mgr() { return GameManager::Instance().InstallUIMgr(); }
    // A Go view over a new panel with one button, registered under its name.
    template <class View = TestView>
    View& goView(const char* name, Vec2 pos = Vec2(0)) {
        // The panel is 300 by 300 and its button "Btn" 100 by 100, which leaves room around the
        // button and gives `btn` a fixed name to look up.
        GameObject* panel = rect(name, nullptr, pos, Vec2(300, 300));
        panel->addComponent<Image>();
        button("Btn", &panel->transform(), Vec2(0), Vec2(100, 100));
        auto v = std::make_unique<View>();
        v->Bind(panel);
        // Taken before the pointer moves into the manager. Moving a unique_ptr leaves the object
        // where it is, so the reference holds for as long as the view itself lives.
        View& ref = *v;
        mgr().AddView(name, std::move(v));
        return ref;
    }
    // Looks the button up through the view's current panel at each call. The view must have a
    // panel with a child "Btn", because neither result is checked for null.
    GameObject* btn(TestView& v) { return &v.Panel()->transform().find("Btn")->gameObject(); }
    static void dispatch(const std::string& cmd, EventType type, std::vector<std::any> params = {}) {
        GameEventMgr::GetInstance().DispatchEvent(cmd, type, params);
    }
};

TEST_F(ViewTest, AControlTakenByANewerViewReachesOnlyThatView) {
    TestView& first = goView("First");
    first.Open();
    auto second = std::make_unique<TestView>();
    second->Bind(first.Panel());
    // This view is never added to the manager, so the test sets its name and attaches its listener
    // itself. The name is what prefixes the recorded click.
    second->Name = "Second";
    second->AttachListener(first.Panel());
    // A single tap tells replacement from addition: had both views stayed attached to the button,
    // `first.clicks` would hold an entry too.
    tap(btn(first));
    EXPECT_TRUE(first.clicks.empty());
    EXPECT_EQ(second->clicks, std::vector<std::string>{"Second:Btn"});
}

TEST_F(ViewTest, AReopenedGoViewShowsTheSamePanelAndItsControlsStillWork) {
    TestView& v = goView("Dialog");
    GameObject* panel = v.Panel();
    v.Open();
    tap(btn(v));
    // Closing such a view hides its panel and drops its message table but keeps the panel object,
    // which is why the pointer saved above can be compared after the second Open.
    v.Close();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(v.HasMessageTable());
    v.Open();
    EXPECT_EQ(v.Panel(), panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(v.HasMessageTable());
    tap(btn(v));
    EXPECT_EQ(v.clicks, (std::vector<std::string>{"Dialog:Btn", "Dialog:Btn"}));
    // OnCreate runs at each Open, not once per object. Two opens and one close give 2 and 1.
    EXPECT_EQ(v.created, 2);
    EXPECT_EQ(v.destroyed, 1);
}

TEST_F(ViewTest, MessagesReachAViewByItsNameAndTheMessageNameOnly) {
    TestView& v = goView("Shop");
    int calls = 0;
    v.RegisterEvent("Refresh", MsgHandler([&](const EventData&) { ++calls; }));  // before Create: nothing
    v.Open();
    int first = 0, second = 0;
    v.RegisterEvent("Refresh", MsgHandler([&](const EventData&) { ++first; }));
    // A second handler under a taken name is refused with a warning and the first one stays, so
    // `second` is still 0 at the end.
    v.RegisterEvent("Refresh", MsgHandler([&](const EventData&) { ++second; }));
    EXPECT_EQ(logged("消息Refresh重复注册！", LogLevel::Warning), 1);
    // The key is the view's name followed by the message's name, "Shop" + "Refresh", under the
    // type UIMsg. The next two dispatches each miss one part, the prefix and then the type, so
    // `first` ends at 1 rather than 3.
    dispatch("ShopRefresh", EventType::UIMsg);
    dispatch("Refresh", EventType::UIMsg);
    dispatch("ShopRefresh", EventType::ServerMsg);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ViewTest, DestroyingALevelOneViewSwitchesTheBlurOffAndUnsortedViewsGetNoCanvas) {
    TestView& v = goView("Popup");
    // The level and the sorting flag are set before Open, because the checks right after it
    // already depend on the flag.
    v.UILevel = UILevel::Level1;
    v.sortEnable = false;
    GameObject* fx = GUIHelper::GetEffectCameraObj();
    auto* blur = fx->getComponent<ImageEffectUIBlur>();
    // Switched on by hand, so that finding it off after Close can only come from closing the
    // level-one view.
    blur->EnableUIBlur = true;
    v.Open();
    EXPECT_EQ(v.Panel()->getComponent<Canvas>(), nullptr);
    EXPECT_EQ(v.Panel()->getComponent<SorterTag>(), nullptr);
    EXPECT_FALSE(mgr().GetUISorterMgr().Contains(&v));
    v.Close();
    EXPECT_FALSE(blur->EnableUIBlur);

    // The counterpart: a view left at its defaults does get a canvas and a particle sorter, and is
    // entered in the sorter manager.
    TestView& sorted = goView("Sorted");
    sorted.Open();
    EXPECT_NE(sorted.Panel()->getComponent<Canvas>(), nullptr);
    EXPECT_NE(sorted.Panel()->getComponent<ParticleOrderAutoSorter>(), nullptr);
    EXPECT_TRUE(mgr().GetUISorterMgr().Contains(&sorted));
}

TEST_F(ViewTest, AClickInsideOneViewClosesTheEarliestOtherViewThatAskedToDisappear) {
    // The panels are 300 wide and their positions 600 apart, so they cannot overlap and a tap on
    // one button never lands on the other panel.
    TestView& a = goView("A", Vec2(-300, 0));
    TestView& b = goView("B", Vec2(300, 0));
    a.Open();
    b.Open();
    a.SetOutTouchDisappear();
    b.SetOutTouchDisappear();
    // A asked first and is not the clicked view, so it closes. B is spared because the click fell
    // inside it.
    tap(btn(b));
    EXPECT_FALSE(a.IsShow());
    EXPECT_TRUE(b.IsShow());
    // Now B is the only view listed. A click within it closes nothing and leaves it on the list.
    tap(btn(b));
    EXPECT_TRUE(b.IsShow());
    EXPECT_EQ(mgr().OutTouchList(), std::vector<UIBase*>{&b});
    mgr().NotifyDisappear("B");  // the only listed view is the clicked one
    EXPECT_TRUE(b.IsShow());
}

// A view the manager does not own may be destroyed while it is open and listed.
TEST_F(ViewTest, AViewDestroyedWhileOpenAndListedIsDroppedByTheSorterAndTheClickList) {
    TestView& kept = goView("Kept", Vec2(-300, 0));
    kept.Open();
    {
        GameObject* panel = rect("Loose", nullptr, Vec2(300, 0), Vec2(300, 300));
        // A local object the manager does not own. The end of this block destroys it with no Close
        // before it, while it is still sorted and listed.
        TestView loose;
        loose.Bind(panel);
        loose.Open();
        loose.SetOutTouchDisappear();
        // Confirms that both views are entered before the block ends. Without this, the later
        // count of 1 could just mean that `loose` was never sorted.
        ASSERT_EQ(mgr().GetUISorterMgr().Entries().size(), 2u);
    }
    // Reordering here and the tap below both use the manager's lists after `loose` is gone, so an
    // entry left behind would come into play now.
    kept.BringTop();
    EXPECT_EQ(mgr().GetUISorterMgr().Entries().size(), 1u);
    EXPECT_TRUE(mgr().OutTouchList().empty());
    tap(btn(kept));  // a click asks the listed views to close
    EXPECT_EQ(kept.clicks, std::vector<std::string>{"Kept:Btn"});
    EXPECT_TRUE(kept.IsShow());
}

TEST_F(ViewTest, ASubViewDestroyedByItsOwnerIsPassedOverWhenTheParentCloses) {
    TestView& parent = goView("Parent");
    // The object's name matters: AttachSubPanel is given "Sub" to find this child under the
    // parent's panel.
    GameObject* subPanel = rect("Sub", &parent.Panel()->transform(), Vec2(0), Vec2(50, 50));
    parent.Open();
    TestView kept;
    parent.AttachSubPanel("Sub", &kept, UILevel::Level2);
    {
        // The inner block destroys this sub-view before the parent closes. It has to take itself
        // off the parent's list, or Close would reach a dead object.
        TestView gone;
        parent.RegisterSubPanel(&gone);
    }
    EXPECT_EQ(parent.SubPanels(), std::vector<UIBase*>{&kept});
    parent.Close();
    // Closing the parent closes the remaining sub-view with it: its OnDestroy runs once and its
    // panel is hidden.
    EXPECT_EQ(kept.destroyed, 1);
    EXPECT_FALSE(subPanel->activeSelf());
    EXPECT_EQ(parent.destroyed, 1);
    EXPECT_TRUE(parent.SubPanels().empty());
}

TEST_F(ViewTest, AResViewOpenedAgainWhileOpenKeepsItsPlaceInTheDrawingOrder) {
    TestView& below = goView("Below");
    below.Open();
    ASSERT_TRUE(mgr().Open("UILoading"));
    UIBase* loading = mgr().GetViewByType("UILoading");
    GameObject* firstPanel = loading->Panel();
    // Noted before the second Open, because that call replaces the panel and its canvas. The new
    // canvas has to take over this number.
    const int first = firstPanel->getComponent<Canvas>()->sortingOrder();
    EXPECT_GT(first, below.Panel()->getComponent<Canvas>()->sortingOrder());
    clearLog();
    ASSERT_TRUE(mgr().Open("UILoading"));
    ASSERT_NE(loading->Panel(), firstPanel);  // a fresh panel from the layout
    EXPECT_EQ(loading->Panel()->getComponent<Canvas>()->sortingOrder(), first);
    // One entry for "Below" and one for "UILoading": opening again reuses the entry and does not
    // add a third.
    EXPECT_EQ(mgr().GetUISorterMgr().Entries().size(), 2u);
    EXPECT_EQ(logged("", LogLevel::Warning), 0);
}

TEST_F(ViewTest, StashingHidesTheShownViewsButTheExceptionsAndPoppingShowsExactlyThose) {
    TestView& a = goView("A");
    TestView& b = goView("B");
    TestView& c = goView("C");
    a.Open();
    b.Open();
    c.Open();
    // C is hidden before the stash, so it is not among the views the stash hides, and popping must
    // leave it hidden.
    c.Show(false);
    const std::vector<std::string> except{"B"};
    // Only names in this list are spared. Passing "A" as the first argument does not keep A on
    // screen, as the next checks show.
    mgr().StashAndHideAllUI("A", &except);
    EXPECT_FALSE(a.IsShow());
    EXPECT_TRUE(b.IsShow());
    mgr().PopAndShowAllUI();
    EXPECT_TRUE(a.IsShow());
    EXPECT_FALSE(c.IsShow());
}

TEST_F(ViewTest, ClosingByLevelClosesOnlyTheViewsOfThatLevel) {
    TestView& a = goView("A");
    TestView& b = goView("B");
    // Only A is moved. B keeps Level2, the default that Bind gave it, and so survives the call for
    // Level3.
    a.UILevel = UILevel::Level3;
    a.Open();
    b.Open();
    mgr().CloseUIByLevel(UILevel::Level3);
    EXPECT_FALSE(a.IsShow());
    EXPECT_TRUE(b.IsShow());
}

TEST_F(ViewTest, ViewsThatLeaveTheManagerAsTheyCloseOrShowAreAllReached) {
    std::vector<OneOffView*> views;
    for (const char* name : {"A", "B", "C"}) views.push_back(&goView<OneOffView>(name));
    for (OneOffView* v : views) v->Open();
    // Each view removes itself from the manager inside its OnDestroy, so the set of views changes
    // while this call works through it. Skipping one after a removal would leave its `destroyed`
    // at 0.
    mgr().CloseUIByLevel(UILevel::Level2);
    for (OneOffView* v : views) {
        EXPECT_EQ(v->destroyed, 1) << v->Name;
        EXPECT_FALSE(v->IsShow()) << v->Name;
    }
    EXPECT_EQ(mgr().GetViewByType("B"), nullptr);

    OneOffView& d = goView<OneOffView>("D");
    OneOffView& e = goView<OneOffView>("E");
    d.Open();
    e.Open();
    // Set only after Open, so that opening does not already remove D.
    d.leaveWhenShown = true;
    mgr().StashAndHideAllUI("", nullptr);
    ASSERT_FALSE(d.IsShow());
    ASSERT_FALSE(e.IsShow());
    // D leaves the manager in the middle of this call. E must still be shown after that, and D
    // itself must end up shown.
    mgr().PopAndShowAllUI();
    EXPECT_TRUE(d.IsShow());
    EXPECT_TRUE(e.IsShow());
}

TEST_F(ViewTest, TheTwentySixthHudObjectStartsASecondGroupThatComesFirstWithTheHostLast) {
    std::vector<GameObject*> groups;
    // The indexes run from 0 to 25, so the last pass makes the twenty-sixth object. Parents are
    // collected in order of first appearance, which makes groups[1] the newer group.
    for (int i = 0; i < 26; ++i) {
        GameObject* hud = mgr().CreateHUD("hud" + std::to_string(i));
        GameObject* g = &hud->transform().parent()->gameObject();
        if (std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
    }
    ASSERT_EQ(groups.size(), 2u);
    Transform& root = *groups[1]->transform().parent();
    EXPECT_EQ(root.gameObject().name(), "HUDTopBoardRoot");
    // The newer group is put in front of the older one, while "host_group" keeps the last place.
    EXPECT_EQ(root.child(0), &groups[1]->transform());
    EXPECT_EQ(root.child(root.childCount() - 1)->gameObject().name(), "host_group");
}

TEST_F(ViewTest, ABackdropIsMadeOnceAndRefreshedAfterwards) {
    TestView& v = goView("Blurred");
    v.Open();
    v.ShowUIBlur();
    v.ShowUIBlur();
    int backdrops = 0;
    // Counts direct children by name, each match adding 1. A second backdrop from the repeated
    // call would make it 2.
    for (Transform* c : v.Panel()->transform().children())
        backdrops += c->gameObject().name() == "blur_Blurred";
    EXPECT_EQ(backdrops, 1);
    // The first child position puts the backdrop ahead of the panel's own button among the
    // siblings.
    EXPECT_EQ(v.Panel()->transform().child(0)->gameObject().name(), "blur_Blurred");
}

TEST_F(ViewTest, OpenAnswersWhetherThePanelEndedActiveAndUnknownNamesAreRefused) {
    // A spare view, kept for the end of the test, where it is offered under a name already taken.
    auto hidden = std::make_unique<TestView>();
    struct HidingView : TestView {
        void OnCreate() override { Show(false); }
    };
    auto view = std::make_unique<HidingView>();
    view->Bind(rect("Hidden", nullptr, Vec2(0), Vec2(10, 10)));
    mgr().AddView("Hidden", std::move(view));
    // The view exists and is opened, but hides itself in OnCreate. Open reports the panel's final
    // state, hence false.
    EXPECT_FALSE(mgr().Open("Hidden"));
    EXPECT_FALSE(mgr().Open("Nowhere"));
    EXPECT_EQ(mgr().GetViewByType("Nowhere"), nullptr);
    // The count covers both calls above: Open and GetViewByType with the unknown name together log
    // this warning once.
    EXPECT_EQ(logged("UIMgr中不包含类型为Nowhere的UI", LogLevel::Warning), 1);
    mgr().AddView("Hidden", std::move(hidden));
    EXPECT_EQ(logged("添加类型为Hidden的UI到UIMgr中失败！", LogLevel::Warning), 1);
}

TEST_F(ViewTest, AManagerMessageWithoutAViewNameIsAnErrorNotACrash) {
    // Called for its effect alone: the manager has to be installed before the messages go out, or
    // nothing would be there to answer them.
    mgr();
    dispatch("OpenUIWithReturn", EventType::UIMsg);
    // The first message carries no parameter at all, the second an int where a string is expected.
    // Each leads to its own error text.
    dispatch("CloseUI", EventType::UIMsg, {std::any(42)});
    EXPECT_EQ(logged("has no view name", LogLevel::Error), 1);
    EXPECT_EQ(logged("is not a view name", LogLevel::Error), 1);
}

TEST_F(ViewTest, TheLoginModuleOpensTheLoginViewWhoseControlsAreInjectedAndLog) {
    mgr();
    TarnAbandoned::Modules modules;
    // The cast is unchecked, so it relies on the login module standing first in AllModules.
    auto& login = static_cast<TarnAbandoned::LoginModule&>(*modules.AllModules.front());
    login.Init();
    login.Login();
    auto* view = dynamic_cast<UILogin*>(mgr().GetViewByType("UILogin"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsShow());
    ASSERT_TRUE(view->okBtn);
    ASSERT_TRUE(view->cancelBtn);
    ASSERT_TRUE(view->userNameText);
    EXPECT_EQ(view->centerObj->name(), "center");
    EXPECT_EQ(view->Panel()->transform().parent(), &GUIHelper::GetUIRootObj()->transform());
    frame();

    clearLog();
    tap(&view->cancelBtn->gameObject());
    EXPECT_EQ(logged("", LogLevel::Warning), 0);
    const testsupport::ScopedTimeZone utc("UTC");  // local time reads as UTC here
    // The clock is fixed for each tap. 1700000000 seconds after the epoch is 2023-11-14 22:13:20
    // UTC, and 61 seconds later is 22:14:21. The view appends that time to the address after "?",
    // so the two taps log different addresses.
    Time::setWallClock([] { return Time::WallClock::time_point(std::chrono::seconds(1700000000)); });
    tap(&view->okBtn->gameObject());
    Time::setWallClock([] { return Time::WallClock::time_point(std::chrono::seconds(1700000061)); });
    tap(&view->okBtn->gameObject());
    EXPECT_EQ(logged("点击了OK按钮！"), 2);
    EXPECT_EQ(logged(std::string(UILogin::kSampleVideoAddress) + "?"), 2);
    EXPECT_EQ(logged("?2023/11/14 22:13:20"), 1);
    EXPECT_EQ(logged("?2023/11/14 22:14:21"), 1);

    GameObject* user = CommonUtil::FindChildByPath(view->Panel(), "center/usernameInput");
    GameObject* password = CommonUtil::FindChildByPath(view->Panel(), "center/passwordInput");
    // Activating, setting the text and deactivating stand for a user's complete edit. The name is
    // logged, while the password typed the same way must not appear in the log.
    user->getComponent<InputField>()->activate();
    user->getComponent<InputField>()->setText("mira");
    user->getComponent<InputField>()->deactivate();
    password->getComponent<InputField>()->activate();
    password->getComponent<InputField>()->setText("secret");
    password->getComponent<InputField>()->deactivate();
    EXPECT_EQ(logged("输入用户名：mira"), 1);
    EXPECT_EQ(logged("secret"), 0);

    mgr().Close("UILogin");
    // Unlike the views bound to an existing panel, this one gives its panel up on Close. The
    // control reference is checked only after a further frame.
    EXPECT_EQ(view->Panel(), nullptr);
    frame();
    EXPECT_FALSE(view->okBtn);
}

TEST_F(ViewTest, TheLoadingViewFindsItsTextAndBackgroundAndDropsThemWhenDestroyed) {
    ASSERT_TRUE(mgr().Open("UILoading"));
    auto* view = dynamic_cast<UILoading*>(mgr().GetViewByType("UILoading"));
    ASSERT_TRUE(view->progressText);
    ASSERT_TRUE(view->background);
    // The view object is still read after this call, so the test relies on Destroy ending the
    // view's panel and references but not the object.
    mgr().Destroy("UILoading");
    EXPECT_FALSE(view->progressText);
    EXPECT_FALSE(view->background);
}

}  // namespace frameworktest
