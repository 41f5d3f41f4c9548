// Opening and closing screens through the controller, driven by taps where a player would tap.
#include "TestPanels.h"
#include "UiCoreFixture.h"
#include "engine/canvas/Button.h"

namespace uicoretest {

// Opens and closes pages, windows, popups and effects through the controller and checks the page's
// window registry, the active panel, the blocker and the reuse of closed windows. SetUp registers
// the panel types and stores a layout under each "Test/" path; an Open call then names a path and
// the panel type expected in it. Some results show at once, such as the active panel, while
// destruction and page visibility are read after a frame and animated closes after a wait.
// LogLines objects are made before the calls whose messages they count.
class ControllerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerTestPanels(rt_->registry());
        putLayout("Test/Page", pageLayout("TestPage"));
        putLayout("Test/Other", pageLayout("OtherPage"));
        putLayout("Test/Window", kWindowLayout);
        putLayout("Test/Plain", plainLayout("PlainWindow"));
        putLayout("Test/Popup", plainLayout("TestPopup"));
        // Holds an OtherPage on purpose: opened as a TestWindow, the layout is found but the
        // component is not.
        putLayout("Test/Broken", plainLayout("OtherPage"));
        putLayout("Test/Fx", plainLayout("TestFx"));
        // The flag is static, so a value left by one test would reach the next without this.
        TestPage::closeInInit = false;
        ctrl = UIController::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ctrl
        // without checking it.
        ASSERT_NE(ctrl, nullptr);
    }
    UIController* ctrl = nullptr;
};

TEST_F(ControllerTest, CanvasComesFromItsTemplateWithLayerRoots) {
    EXPECT_EQ(ctrl->gameObject().name(), "UICanvas");
    EXPECT_EQ(UIController::Instance(), ctrl);
    ASSERT_NE(ctrl->UIContent(), nullptr);
    EXPECT_NE(ctrl->UISceenRoot(), nullptr);
    EXPECT_NE(ctrl->GameRoot(), nullptr);
    EXPECT_NE(ctrl->BlockerRoot(), nullptr);
    EXPECT_NE(ctrl->FxRoot(), nullptr);
    EXPECT_NE(ctrl->TopRoot(), nullptr);
    EXPECT_NE(world().find("EventSystem"), nullptr);
    EXPECT_NE(ctrl->UICanvas(), nullptr);
}

TEST_F(ControllerTest, WindowBlocksWhileOpeningParksAndIsReusedThenDestroyed) {
    auto* page = ctrl->OpenPage<TestPage>("Test/Page");
    ASSERT_NE(page, nullptr);
    frame();
    // The address is taken only if the button was found, so a missing one fails the assertion
    // below instead of dereferencing null.
    GameObject* openButton =
        page->transform().find("OpenButton") ? &page->transform().find("OpenButton")->gameObject() : nullptr;
    ASSERT_NE(openButton, nullptr);
    openButton->getComponent<ui::Button>()->onClick.add(Action<>(*page, [this] {
        ctrl->OpenWindow<TestWindow>("Test/Window", std::string("hello"), false, true, false);
    }));

    tap(openButton);
    auto* window = page->GetWindowByType<TestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(window->lastArg), "hello");
    // The window is the active panel as soon as it is opened, though the blocker stays up until
    // its opening animation ends.
    EXPECT_EQ(ctrl->ActiveUIPanel(), window);
    EXPECT_TRUE(ctrl->IsBlocking());

    // While it scales in, the blocker swallows the tap on its close button.
    GameObject* close = &window->transform().find("Background/Close")->gameObject();
    tap(close);
    EXPECT_TRUE(window->IsActive);

    // The opening animation has to finish first, or the blocker would swallow the next tap as it
    // did the one above.
    wait(0.5);
    EXPECT_FALSE(ctrl->IsBlocking());
    EXPECT_NEAR(window->transform().find("Background")->localScale().x, 1.0f, 1e-3f);
    tap(close);
    EXPECT_FALSE(window->IsActive);
    // Closing moves the window to a parked position and keeps the object, which is what makes the
    // reuse below possible.
    EXPECT_EQ(window->transform().localPosition(), UIPanel::kParkedPosition);
    // The id is kept and not the pointer, because a new window could be given the address of a
    // destroyed one.
    const SlotId first = window->id();

    // Reopened within ten seconds: the same object, back in place, started again.
    wait(9);
    tap(openButton);
    window = page->GetWindowByType<TestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->id(), first);
    // inits counts start-ups of one object: 2 after the reuse, and 1 again on the new window at
    // the end.
    EXPECT_EQ(window->inits, 2);
    EXPECT_EQ(window->transform().localPosition(), Vec3(0));

    // Closed and left for eleven seconds: destroyed, and a new one next time.
    wait(0.5);
    tap(&window->transform().find("Background/Close")->gameObject());
    wait(11);
    // Destruction also takes the window out of the page's registry, so the lookup gives null and
    // not a stale pointer.
    EXPECT_EQ(page->GetWindowByType<TestWindow>(), nullptr);
    EXPECT_EQ(ctrl->ActiveUIPanel(), nullptr);
    tap(openButton);
    window = page->GetWindowByType<TestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->id(), first);
    EXPECT_EQ(window->inits, 1);
}

// Reopened while its close animations still play, a window stays open: that close parks nothing.
TEST_F(ControllerTest, AWindowReopenedDuringItsCloseStaysOpen) {
    ASSERT_NE(ctrl->OpenPage<TestPage>("Test/Page"), nullptr);
    auto* window = ctrl->OpenWindow<TestWindow>("Test/Window");
    ASSERT_NE(window, nullptr);
    auto* bg = dynamic_cast<ui::RectTransform*>(window->transform().find("Background"));
    // A window with no close animation would be parked at once; this one leaves a stretch of time
    // in which to reopen it.
    window->CloseAnimation.push_back(
        std::make_unique<ScaleInOutAnimation>(bg, 1.0f, 0.0f, Ease::Linear, UIAnimationSpeed::NORMAL));
    wait(0.5);
    ctrl->CloseWindowByType<TestWindow>();
    // Short of the close animation's length, so the window counts as active although its close has
    // begun.
    wait(0.1);
    EXPECT_TRUE(window->IsActive) << "still closing";
    EXPECT_EQ(ctrl->OpenWindow<TestWindow>("Test/Window"), window);
    // Long enough for the interrupted close to have ended; had its completion still parked the
    // window, the checks below would fail.
    wait(1);
    EXPECT_TRUE(window->IsActive);
    EXPECT_FALSE(window->IsParked());
    EXPECT_EQ(window->transform().localPosition(), Vec3(0));
    // Eleven seconds is past the time a parked window is kept, so a countdown started by the
    // abandoned close would show here.
    wait(11);
    EXPECT_EQ(ctrl->CurrentPage()->GetWindowByType<TestWindow>(), window) << "never destroyed";
    ctrl->CloseWindowByType<TestWindow>();
    wait(1);
    EXPECT_TRUE(window->IsParked()) << "a later close parks it as ever";
}

TEST_F(ControllerTest, PageClosingItselfInItsStartUpIsNotOpened) {
    LogLines log;
    TestPage::closeInInit = true;
    // The page closes itself while it is starting up, so the caller gets null and the page list
    // stays empty.
    EXPECT_EQ(ctrl->OpenPage<TestPage>("Test/Page"), nullptr);
    EXPECT_TRUE(ctrl->PageTypeList().empty());
    EXPECT_EQ(log.count("There is no page."), 1);
    // The page object is destroyed over the frame, so the search for leftovers comes after it;
    // passing true is meant to find inactive objects too.
    frame();
    EXPECT_EQ(ctrl->CurrentPage(), nullptr);
    EXPECT_EQ(world().findObjectOfType<TestPage>(true), nullptr);
    TestPage::closeInInit = false;
    EXPECT_NE(ctrl->OpenPage<TestPage>("Test/Page"), nullptr);
}

TEST_F(ControllerTest, PageSwitchLeavesOnlyTheNewPage) {
    LogLines log;
    ctrl->OpenPage<TestPage>("Test/Page");
    frame();
    ctrl->ClosePage<TestPage>();
    auto* other = ctrl->OpenPage<OtherPage>("Test/Other", 3);
    EXPECT_EQ(log.count("There is no page."), 1);
    // Lets the closed page be destroyed, so that the search below finds none.
    frame();
    ASSERT_EQ(ctrl->PageTypeList().size(), 1u);
    EXPECT_EQ(ctrl->CurrentPage(), other);
    EXPECT_EQ(world().findObjectOfType<TestPage>(true), nullptr);

    // The current page again: a warning, and no second start-up.
    log.clear();
    // Returns the page already on top; inits staying at 1 shows that its start-up did not run
    // again.
    EXPECT_EQ(ctrl->OpenPage<OtherPage>("Test/Other"), other);
    EXPECT_EQ(log.count("Trying to show current window."), 1);
    EXPECT_EQ(other->inits, 1);
}

TEST_F(ControllerTest, LowerPageComesBackToTheTopWithoutStartingAgain) {
    auto* first = ctrl->OpenPage<TestPage>("Test/Page");
    auto* second = ctrl->OpenPage<OtherPage>("Test/Other");
    frame();
    // The lower page is switched off but not destroyed, which is why the same pointer comes back
    // when it is opened again.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(ctrl->OpenPage<TestPage>("Test/Page"), first);
    frame();
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    // The list runs from the lowest page to the top one, so reopening moved TestPage from the
    // front to the back.
    EXPECT_EQ(ctrl->PageTypeList().back(), std::type_index(typeid(TestPage)));

    LogLines log;
    ctrl->BackToPageByNum(0);
    EXPECT_EQ(log.count("go back at least 1 panel"), 1);
    // With two pages open the top has index 1, and going back two gives 1 - 2 = -1, which is
    // refused with the index in the message. Both refusals leave the pages as they were.
    ctrl->BackToPageByNum(2);
    EXPECT_EQ(log.count("index: -1"), 1);
    // Leaves TestPage, which is on top, and takes it off the list, so OtherPage is the one page
    // remaining.
    ctrl->BackToLastPage();
    frame();
    EXPECT_EQ(ctrl->CurrentPage(), second);
    EXPECT_EQ(ctrl->PageTypeList().size(), 1u);
}

TEST_F(ControllerTest, WindowFlagsPopupsAndMissingLayouts) {
    LogLines log;
    // A window belongs to the current page, so with no page open the call logs a line and returns
    // null.
    EXPECT_EQ(ctrl->OpenWindow<PlainWindow>("Test/Plain"), nullptr);
    EXPECT_EQ(log.count("No opened page, cannot open a window."), 1);
    auto* page = ctrl->OpenPage<TestPage>("Test/Page");
    EXPECT_EQ(ctrl->OpenWindow<PlainWindow>("Test/Nothing"), nullptr);
    EXPECT_EQ(ctrl->OpenPage<OtherPage>("Test/Nothing"), nullptr);
    EXPECT_EQ(log.count("Prefab NO FOUND! Path:Test/Nothing"), 1);
    EXPECT_EQ(ctrl->OpenWindow<TestWindow>("Test/Broken"), nullptr);
    EXPECT_EQ(log.count("Component [TestWindow] not find."), 1);
    // The failed opens left no entry behind in the page's registry.
    EXPECT_EQ(page->WindowCount(), 0u);

    // A window with no animations reopened over itself with a close flag: parked and reused.
    auto* plain = ctrl->OpenWindow<PlainWindow>("Test/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(&plain->transform().parent()->gameObject(), &page->WindowRoot()->gameObject());
    // The flag closes the current window, which is the very one being opened. It has no close
    // animation, so it is parked at once and reused within the same call: the same pointer, a
    // second start-up and position zero.
    EXPECT_EQ(ctrl->OpenWindow<PlainWindow>("Test/Plain", {}, false, true, false), plain);
    EXPECT_TRUE(plain->IsActive);
    EXPECT_EQ(plain->inits, 2);
    EXPECT_EQ(plain->transform().localPosition(), Vec3(0));

    // Popups: a new one each time, never the active panel, never the current window.
    auto* popup = ctrl->OpenPopup<TestPopup>("Test/Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->inits, 1);
    auto* second = ctrl->OpenPopup<TestPopup>("Test/Popup");
    EXPECT_NE(second, popup);
    // The replaced popup is marked at once and destroyed later, so its pointer may still be read
    // here as no frame has run.
    EXPECT_TRUE(popup->gameObject().destroying());
    // Two popups have been opened since, and neither took the place of the plain window as active
    // panel or current window.
    EXPECT_EQ(ctrl->ActiveUIPanel(), plain);
    EXPECT_EQ(page->CurrentWindow(), plain);

    // Opening another window with the hide flag closes the current one, not the popup.
    ctrl->OpenWindow<TestWindow>("Test/Window", {}, false, true, false);
    EXPECT_FALSE(plain->IsActive);
    EXPECT_TRUE(second->IsActive);
}

// The back key is for the active panel: once the window on top closes, that is the window below it
// (a parked one opened again counts as the newest), and with none left, none.
TEST_F(ControllerTest, ActivePanelIsTheWindowLeftOnTopAfterEveryClose) {
    auto* page = ctrl->OpenPage<TestPage>("Test/Page");
    auto* plain = ctrl->OpenWindow<PlainWindow>("Test/Plain");
    auto* window = ctrl->OpenWindow<TestWindow>("Test/Window");
    ASSERT_TRUE(plain && window);
    EXPECT_EQ(ctrl->ActiveUIPanel(), window);
    wait(0.5);
    ctrl->CloseWindowByType<TestWindow>();
    EXPECT_EQ(ctrl->ActiveUIPanel(), plain);
    // A popup over it leaves it the active panel when the popup goes.
    auto* popup = ctrl->OpenPopup<TestPopup>("Test/Popup");
    popup->OnCancel();
    EXPECT_EQ(ctrl->ActiveUIPanel(), plain);

    // Parked windows opened again stack in the order of their opening, in the list and on the
    // screen: the newest is the active panel until it closes, then the one below it.
    ctrl->CloseWindowByType<PlainWindow>();
    // Both windows are closed but parked, so the opens that follow return the same two pointers.
    EXPECT_EQ(ctrl->ActiveUIPanel(), nullptr);
    EXPECT_EQ(ctrl->OpenWindow<TestWindow>("Test/Window"), window);
    // The windows were first made in the other order, plain and then window; the checks below show
    // that the order of reopening counts and not that of creation.
    EXPECT_EQ(ctrl->OpenWindow<PlainWindow>("Test/Plain"), plain);
    EXPECT_EQ(page->WindowTypeList().back(), std::type_index(typeid(PlainWindow)));
    EXPECT_GT(plain->transform().siblingIndex(), window->transform().siblingIndex());
    wait(0.5);
    ctrl->CloseWindowByType<PlainWindow>();
    EXPECT_EQ(ctrl->ActiveUIPanel(), window);
    ctrl->CloseWindowByType<TestWindow>();
    EXPECT_EQ(ctrl->ActiveUIPanel(), nullptr);

    // A popup opened as a window, as the lobby opens its shop, is one the back key can be for.
    auto* shop = ctrl->OpenWindow<TestPopup>("Test/Popup");
    ctrl->OpenWindow<PlainWindow>("Test/Plain");
    ctrl->CloseWindowByType<PlainWindow>();
    EXPECT_EQ(ctrl->ActiveUIPanel(), shop);
    shop->OnCancel();
    EXPECT_EQ(ctrl->ActiveUIPanel(), nullptr);

    // Both open and both closed at once: none.
    ctrl->OpenWindow<PlainWindow>("Test/Plain");
    ctrl->OpenWindow<TestWindow>("Test/Window");
    page->CloseAllWindows();
    EXPECT_EQ(ctrl->ActiveUIPanel(), nullptr);
}

TEST_F(ControllerTest, PopupConfirmRunsAfterItsCloseAndShowsTheWindowBelow) {
    ctrl->OpenPage<TestPage>("Test/Page");
    auto* window = ctrl->OpenWindow<PlainWindow>("Test/Plain");
    int confirmed = 0;
    auto* popup = ctrl->OpenPopup<TestPopup>("Test/Popup", Action<>([&] { ++confirmed; }));
    // Makes the popup's close last 0.2 s, so that what happens at its start can be told from what
    // happens at its end.
    popup->CloseAnimation.push_back(std::make_unique<StayAnimaiton>(nullptr, Ease::Linear, 0.2f));
    int shown = 0;
    window->OnShow.add(Action<>([&] { ++shown; }));
    popup->OnConfirm();
    EXPECT_EQ(confirmed, 0);
    // The window below hears OnShow as the popup's close begins, while the confirm action waits
    // until the close is over.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window->IsActive);
    wait(0.4);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->IsActive);
}

TEST_F(ControllerTest, BlockerIsOneFlagAndCanBeRemade) {
    ctrl->ShowBlocker();
    // A second show does not count up: the single HideBlocker below is enough to lower it.
    ctrl->ShowBlocker();
    ASSERT_NE(ctrl->Blocker(), nullptr);
    EXPECT_EQ(ctrl->Blocker()->transform().parent(), ctrl->BlockerRoot());
    ctrl->HideBlocker();
    EXPECT_FALSE(ctrl->IsBlocking());
    // Passing true also destroys the blocker object, which is gone after a frame; the next
    // ShowBlocker makes a new one.
    ctrl->HideBlocker(true);
    frame();
    EXPECT_EQ(ctrl->Blocker(), nullptr);
    ctrl->ShowBlocker();
    EXPECT_TRUE(ctrl->IsBlocking());
}

TEST_F(ControllerTest, PageRegistryOfWindowsCloseAllAndClear) {
    auto* page = ctrl->OpenPage<TestPage>("Test/Page");
    // -1 is a count no page can report, so a callback that did not run would be noticed.
    int lastCount = -1;
    page->OnWindowCount = Action<int>([&](int n) { lastCount = n; });
    ctrl->OpenWindow<PlainWindow>("Test/Plain");
    ctrl->OpenWindow<TestWindow>("Test/Window");
    ctrl->OpenPopup<TestPopup>("Test/Popup");
    // Popups are in the same registry: two windows and one popup make 3.
    EXPECT_EQ(lastCount, 3);
    EXPECT_TRUE(page->HasAnyActiveWindow());
    // Unlike a single close this does not park: the registry is empty at once, and after a frame
    // the window objects are gone.
    page->CloseAllWindows();
    EXPECT_EQ(lastCount, 0);
    EXPECT_EQ(page->WindowCount(), 0u);
    frame();
    EXPECT_EQ(world().findObjectOfType<PlainWindow>(true), nullptr);
    EXPECT_EQ(world().findObjectOfType<TestWindow>(true), nullptr);

    LogLines log;
    page->CloseWindowByType(typeid(PlainWindow));
    EXPECT_EQ(log.count("Cannot close nonexist window."), 1);
    ctrl->OpenWindow<PlainWindow>("Test/Plain");
    // The last flag takes the plain window out of the registry, so the new window is the one entry
    // left.
    auto* w = ctrl->OpenWindow<TestWindow>("Test/Window", {}, false, false, true);
    EXPECT_EQ(page->WindowCount(), 1u);
    EXPECT_EQ(page->GetWindowByType<TestWindow>(), w);
}

TEST_F(ControllerTest, TopPagesAssetPagesHiddenPagesAndEffects) {
    auto* top = ctrl->OpenTopPage<OtherPage>("Test/Other");
    ASSERT_NE(top, nullptr);
    // A top page hangs under its own root and is not the current page while no ordinary page has
    // been opened, yet it does count in the page list checked below.
    EXPECT_EQ(ctrl->CurrentTopPage(), top);
    EXPECT_EQ(top->transform().parent(), ctrl->TopRoot());
    EXPECT_EQ(ctrl->CurrentPage(), nullptr);

    // A page from the asset loader keeps its layout until it is destroyed.
    auto* page = ctrl->OpenPageFromAssets<TestPage>("Test/Page");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->request, nullptr);
    EXPECT_EQ(ctrl->PageTypeList().size(), 2u);
    LogLines log;
    ctrl->HidePage<TestPage>();
    frame();
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_EQ(ctrl->CurrentPage(), top);
    // The layout request is dropped inside this call; it is read before the next frame, while the
    // page object can still be reached.
    page->ImmediateDestroy();
    EXPECT_EQ(page->request, nullptr);
    frame();

    // Effects: made once, opened again while registered, closed by type.
    auto* fx = ctrl->OpenFx<TestFx>("Test/Fx", 1);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().parent(), ctrl->FxRoot());
    // An effect that is still registered is opened again and not made again: opens goes to 2 while
    // inits stays at 1.
    EXPECT_EQ(ctrl->OpenFx<TestFx>("Test/Fx"), fx);
    EXPECT_EQ(fx->inits, 1);
    EXPECT_EQ(fx->opens, 2);
    ctrl->HideFx<TestFx>();
    EXPECT_FALSE(fx->gameObject().activeSelf());
    ctrl->Show<TestFx>();
    EXPECT_TRUE(fx->gameObject().activeSelf());
    ctrl->CloseFx<TestFx>();
    EXPECT_TRUE(ctrl->FxTypeList().empty());
    // The first close took the effect off the list, so this one finds nothing and logs a line.
    ctrl->CloseFx<TestFx>();
    EXPECT_EQ(log.count("Trying to close nonexistent fx."), 1);
}

TEST_F(ControllerTest, BackToAWindowBelowClosesTheOnesAbove) {
    auto* page = ctrl->OpenPage<TestPage>("Test/Page");
    auto* plain = ctrl->OpenWindow<PlainWindow>("Test/Plain");
    auto* top = ctrl->OpenWindow<TestWindow>("Test/Window");
    int shown = 0;
    // Added after both windows are open, so the count covers just the return to the plain window.
    plain->OnShow.add(Action<>([&shown] { ++shown; }));
    EXPECT_EQ(page->CurrentWindow(), top);
    LogLines log;
    // Two refusals come first, a type that is not a window and the window already on top; neither
    // closes anything, so shown is still 0 when the real return is made.
    ctrl->BackToWindowByType<TestPage>();
    EXPECT_EQ(log.count("not an UIWindow"), 1);
    ctrl->BackToWindowByType<TestWindow>();
    EXPECT_EQ(log.count("Cannot back to current window."), 1);
    ctrl->BackToWindowByType<PlainWindow>();
    EXPECT_FALSE(top->IsActive);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(page->CurrentWindow(), plain);
}

TEST_F(ControllerTest, ScreenCentreIsHalfTheCanvas) {
    frame();
    // Half of a canvas 1080 wide and 1920 high.
    EXPECT_EQ(UIVariable::ScreenCenterPos(), Vec2(540, 960));
}

}  // namespace uicoretest
