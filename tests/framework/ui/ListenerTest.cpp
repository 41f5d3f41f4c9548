// The listeners, the binding of controls and the touch helper, through real pointer events.
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/extra/InputField.h"
#include "engine/extra/Scrollbar.h"
#include "framework/ui/TouchHelper.h"
#include "framework/ui/VuxiBinding.h"
#include "framework/ui/VuxiMsgHandler.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

class ListenerTest : public FrameworkFixture {};

// A button inside a scroll view gets the plain listener and a free one the dragging kind. "Listed"
// sits two levels below the scroll view, so looking at the direct parent alone would misjudge it.
// The toggle gets the plain one even though it stands free.
TEST_F(ListenerTest, EachControlGetsTheListenerItsKindNeeds) {
    GameObject* scroll = rect("Scroll", nullptr, Vec2(0), Vec2(600, 600));
    scroll->addComponent<ScrollRect>();
    GameObject* inner = rect("Inner", &scroll->transform(), Vec2(0), Vec2(100, 100));
    struct Case {
        Selectable* control;
        bool drag;
    };
    const std::vector<Case> cases = {
        {button("Listed", &inner->transform(), Vec2(0)), false},
        {button("Free", nullptr, Vec2(300, 0)), true},
        {rect("Slider", nullptr, Vec2(0, 300), Vec2(300, 40))->addComponent<Slider>(), true},
        {rect("Bar", nullptr, Vec2(0, 400), Vec2(300, 40))->addComponent<Scrollbar>(), true},
        {rect("Input", nullptr, Vec2(0, 500), Vec2(300, 80))->addComponent<InputField>(), true},
        {rect("Toggle", nullptr, Vec2(0, 600), Vec2(80, 80))->addComponent<Toggle>(), false},
    };
    for (const Case& c : cases) {
        VuxiEventListener* l = VuxiBinding::ListenerFor(*c.control);
        // The dragging listener is a kind of VuxiEventListener, so the cast gives null for a plain
        // one and the comparison checks both directions.
        EXPECT_EQ(dynamic_cast<VuxiDragEventListenner*>(l) != nullptr, c.drag)
            << c.control->gameObject().name();
        EXPECT_EQ(VuxiBinding::ListenerFor(*c.control), l) << "a second ask takes the same listener";
    }
}

TEST_F(ListenerTest, APressRaisesBothEventNamesBeforeEitherCallbackAndADisabledControlRaisesNothing) {
    Button* b = button("Btn", nullptr, Vec2(0));
    auto* l = b->gameObject().addComponent<VuxiDragEventListenner>();
    // The listener checks the state of the control it is told about here, which is what silences
    // it once the button is disabled.
    l->SetCurSelectable(b);
    // All callbacks write to one list, so it shows the order between different events and not only
    // within each.
    std::vector<std::string> seen;
    l->onEvent.add([&](const std::string& e) { seen.push_back("event:" + e); });
    l->onDown.add([&](const std::string& n) { seen.push_back("down:" + n); });
    l->onDownDetail.add([&](const std::string& n, Vec2, Vec2) { seen.push_back("detail:" + n); });
    l->onClick.add([&](const std::string& n) { seen.push_back("click:" + n); });
    tap(&b->gameObject());
    // Only the press is compared strictly. The rest of the tap adds entries of its own, so the
    // click is merely searched for.
    const std::vector<std::string> head(seen.begin(), seen.begin() + 4);
    EXPECT_EQ(head,
              (std::vector<std::string>{"event:onDown", "event:onDownDetail", "down:Btn", "detail:Btn"}));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "click:Btn"), seen.end());

    seen.clear();
    // The listener stays on the object with its callbacks set, so the silence comes from its own
    // check of the control.
    b->setInteractable(false);
    tap(&b->gameObject());
    EXPECT_TRUE(seen.empty());

    // The touch helper's listener skips the check, so the click still arrives.
    int clicks = 0;
    TouchHelper::AddClickListener(&b->gameObject(), [&](const std::string&) { ++clicks; });
    tap(&b->gameObject());
    EXPECT_EQ(clicks, 1);
}

// Event names are plain strings compared with their case. This one begins with a capital, unlike
// "onDown" or "onMove", so a handler that looks for "onDrop" would miss it.
TEST_F(ListenerTest, ADropRaisesItsEventNameWithACapital) {
    Button* b = button("Target", nullptr, Vec2(0));
    auto* l = b->gameObject().addComponent<VuxiDragEventListenner>();
    l->SetCurSelectable(b);
    std::vector<std::string> names;
    l->onEvent.add([&](const std::string& e) { names.push_back(e); });
    PointerEventData e;
    // The handler is called directly through its interface, with an empty event, so no drag has to
    // be played out.
    static_cast<IDropHandler*>(l)->onDropEvent(e);
    EXPECT_EQ(names, std::vector<std::string>{"OnDrop"});
}

// The keys reach the selected control's listener: every frame an update, an arrow a move,
// Return a submit and Escape a cancel.
TEST_F(ListenerTest, KeysReachTheSelectedControlsListener) {
    // The test makes no second control, so the arrow has nowhere to take the selection and the
    // later keys still reach this one.
    Button* b = button("Alone", nullptr, Vec2(0));
    auto* l = b->gameObject().addComponent<VuxiDragEventListenner>();
    l->SetCurSelectable(b);
    std::vector<std::string> names;
    l->onEvent.add([&](const std::string& e) {
        // Updates come every frame, so runs of one name are folded into a single entry. The list
        // then does not depend on how many frames pass between keys.
        if (names.empty() || names.back() != e) names.push_back(e);
    });
    // The tap selects the button, which the keys need; what it raised itself is dropped before the
    // keys begin.
    tap(&b->gameObject());
    names.clear();
    for (const char* key : {"Left", "Return", "Escape"}) {
        rt_->input().keyDown(key);
        frame();
        // Released before the next key, with a frame of its own. The update from that frame
        // separates two key events, which gives seven entries for three keys: one update before
        // each and one after the last.
        rt_->input().keyUp(key);
        frame();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"onUpdateSelected", "onMove", "onUpdateSelected", "onSubmit",
                                               "onUpdateSelected", "onCancel", "onUpdateSelected"}));
}

// A "~" marks a change and a "=" the end of editing, so one list shows both kinds in order. The
// name passed is that of the game object.
TEST_F(ListenerTest, ATextFieldReportsEachChangeAndTheEndOfEditingWithItsNameAndText) {
    GameObject* go = rect("usernameInput", nullptr, Vec2(0), Vec2(400, 100));
    go->addComponent<Image>();
    auto* field = go->addComponent<InputField>();
    auto* other = go->addComponent<OtherEventListenner>();
    std::vector<std::string> seen;
    other->inputvalueChangeAction.add(
        [&](const std::string& n, const std::string& t) { seen.push_back(n + "~" + t); });
    other->inputeditEndAction.add(
        [&](const std::string& n, const std::string& t) { seen.push_back(n + "=" + t); });
    // Typed text goes to the focused field, so the tap has to come first.
    tap(go);
    ASSERT_TRUE(field->isFocused());
    rt_->input().typeText("al");
    frame();
    rt_->input().typeText("ex");
    // "ex" and the Backspace fall into the same frame, so the field goes from "al" to "ale" in one
    // report and "alex" is never seen.
    rt_->input().keyDown("Backspace");
    frame();
    rt_->input().keyUp("Backspace");
    rt_->input().keyDown("Return");
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"usernameInput~al", "usernameInput~ale", "usernameInput=ale"}));
    EXPECT_FALSE(field->isFocused());
}

// AttachListener goes through everything below the panel but passes over controls inside a table
// cell. For those the binder hands on the table's own callbacks, through which their owner can set
// up each cell.
TEST_F(ListenerTest, TheBinderLeavesControlsInTableCellsToTheTableAndTakesTheTablesCallbacks) {
    GameObject* panel = rect("Panel", nullptr, Vec2(0), Vec2(800, 800));
    GameObject* table = rect("Table", &panel->transform(), Vec2(0), Vec2(600, 600));
    auto* view = table->addComponent<UITableView>();
    GameObject* cell = rect("Cell", &table->transform(), Vec2(0), Vec2(200, 100));
    cell->addComponent<UITableViewCell>();
    Button* inCell = button("InCell", &cell->transform(), Vec2(0));
    Button* outside = button("Outside", &panel->transform(), Vec2(300, 300));
    auto* binder = panel->addComponent<VuxiMsgHandler>();
    int cellsInit = 0;
    binder->onTableviewCellInit.add([&](UITableView*, UITableViewCell*) { ++cellsInit; });
    binder->AttachListener(panel);
    EXPECT_EQ(inCell->gameObject().getComponent<VuxiEventListener>(), nullptr);
    ASSERT_NE(outside->gameObject().getComponent<VuxiEventListener>(), nullptr);
    // Called by hand in place of the table filling itself. The count reaches 1 only if
    // AttachListener has linked the table's callback to the binder's.
    view->InitCell(cell->getComponent<UITableViewCell>());
    EXPECT_EQ(cellsInit, 1);
    std::vector<std::string> clicks;
    binder->onClick.add([&](const std::string& n) { clicks.push_back(n); });
    tap(&outside->gameObject());
    EXPECT_EQ(clicks, std::vector<std::string>{"Outside"});
    // Unbinding cuts the path from the button to the binder, so the second tap leaves the count at
    // 1.
    binder->UnAttachListener(panel);
    tap(&outside->gameObject());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ListenerTest, RemovingADragListenerFromABareObjectLeavesAnEmptyOne) {
    GameObject* go = rect("Bare", nullptr, Vec2(0), Vec2(10, 10));
    // The removal first gets a listener, adding one when the object has none, and then empties it.
    // Calling it on a bare object therefore leaves a component behind.
    TouchHelper::RemoveDragListener(go);
    auto* l = go->getComponent<VuxiDragEventListenner>();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->onDrag.empty());
    TouchHelper::RemoveClickListener(nullptr);  // a missing object is ignored
}

TEST_F(ListenerTest, QuittingLeavesNoCallbackSet) {
    Button* b = button("Btn", nullptr, Vec2(0));
    auto* l = b->gameObject().addComponent<VuxiDragEventListenner>();
    auto* other = b->gameObject().addComponent<OtherEventListenner>();
    l->onClick.add([](const std::string&) {});
    l->onDrag.add([](const std::string&, Vec2, Vec2) {});
    l->onEvent.add([](const std::string&) {});
    other->slidervalueChangeAction.add([](const std::string&, float) {});
    // Quitting empties the callbacks but leaves the components in place, so they can still be read
    // below. The four checked here cover both listener types and different argument lists.
    rt_->app().notifyQuit();
    EXPECT_TRUE(l->onClick.empty());
    EXPECT_TRUE(l->onDrag.empty());
    EXPECT_TRUE(l->onEvent.empty());
    EXPECT_TRUE(other->slidervalueChangeAction.empty());
}

}  // namespace frameworktest
