// The input widgets through real pointer events.
#include "ui/EventTriggerListener.h"

#include "UiFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Toggle.h"
#include "ui/CustomSlider.h"
#include "ui/IrregulaButton.h"
#include "ui/ToggleEx.h"

namespace uitest {

// Sends pointer and key events through the fixture's input and checks what reaches the listener's
// slots, the selected object and the slider, shaped button and toggle widgets. px turns a logical
// offset from the screen's centre into the pixels that input expects. tap gives press and release
// a frame each, so the event system sees them as separate steps. Handlers record into locals of
// the test by reference, and the tests compare those records after the frames have run.
class EventTriggerListenerTest : public UiFixture {
protected:
    static Vec2 px(Vec2 logicalFromCentre) {
        return (Screen::size() * 0.5f + logicalFromCentre) * Screen::pixelScale();
    }
    void tap(Vec2 p) {
        input().pointerDown(0, px(p));
        frame();
        input().pointerUp(0, px(p));
        frame();
    }
};

TEST_F(EventTriggerListenerTest, ATapOnTheBackgroundCallsTheSlotsWithObjectDataAndParameters) {
    Image* bg = image("Background", nullptr, Vec2(0), Vec2(800, 800), Color(0, 0, 0, 0.5f));
    EventTriggerListener* l = EventTriggerListener::Get(bg->gameObject());
    // Get adds a listener once; asking again for the same object returns the one it has.
    ASSERT_EQ(EventTriggerListener::Get(bg->gameObject()), l);
    std::vector<std::string> calls;
    GameObject* seenObject = nullptr;
    const PointerEventData* seenData = nullptr;
    TouchParams seenParams;
    l->SetEventHandle(EnumTouchEventType::OnClick,
                      OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) {
                          calls.push_back("first");
                      }));
    // A slot holds one handler, so this replaces the one set just above, and "first" must not turn
    // up in the calls.
    l->SetEventHandle(EnumTouchEventType::OnClick,
                      OnTouchEventHandle([&](GameObject* o, const std::any& a, const TouchParams& p) {
                          calls.push_back("click");
                          seenObject = o;
                          // The event data travels as a pointer inside the std::any, and any_cast
                          // needs exactly that type or it throws. The pointer is later compared
                          // with null and not followed, since the event is over by then.
                          seenData = std::any_cast<PointerEventData*>(a);
                          seenParams = p;
                      }),
                      {std::any(7), std::any(std::string("close"))});
    l->SetEventHandle(EnumTouchEventType::OnDown,
                      OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) {
                          calls.push_back("down");
                      }));
    l->SetEventHandle(
        EnumTouchEventType::OnUp,
        OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) { calls.push_back("up"); }));
    l->SetEventHandle(EnumTouchEventType::OnDoubleClick,
                      OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) {
                          calls.push_back("double");
                      }));
    // Outside the table: nothing changes.
    l->SetEventHandle(static_cast<EnumTouchEventType>(14),
                      OnTouchEventHandle(
                          [&](GameObject*, const std::any&, const TouchParams&) { calls.push_back("bad"); }));
    frame();
    tap(Vec2(100, 100));
    tap(Vec2(100, 100));
    // Release comes before click in each tap. Two taps on the same spot give two clicks and no
    // "double", although a handler is set for it.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click", "down", "up", "click"}));
    EXPECT_EQ(seenObject, &bg->gameObject());
    EXPECT_NE(seenData, nullptr);
    ASSERT_EQ(seenParams.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(seenParams[0]), 7);

    // Empties the slots that were set above, so a further tap on the same spot records nothing.
    l->RemoveAllHandle();
    calls.clear();
    tap(Vec2(100, 100));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTriggerListenerTest, DragSlotsAndSelectionFollowTheFinger) {
    Image* area = image("Area", nullptr, Vec2(0), Vec2(600, 600));
    EventTriggerListener* l = EventTriggerListener::Get(area->gameObject());
    int drags = 0, ends = 0, updates = 0;
    l->SetEventHandle(EnumTouchEventType::OnDrag,
                      OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) { ++drags; }));
    l->SetEventHandle(EnumTouchEventType::OnDragEnd,
                      OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) { ++ends; }));
    l->SetEventHandle(
        EnumTouchEventType::OnUpdateSelect,
        OnTouchEventHandle([&](GameObject*, const std::any&, const TouchParams&) { ++updates; }));
    frame();
    drag(px(Vec2(0)), px(Vec2(200, 0)), 5);
    // Five steps are sent and four drags are enough, which leaves room for a step that starts the
    // drag without being reported as one.
    EXPECT_GE(drags, 4);
    EXPECT_EQ(ends, 1);
    // Pressed, it became the selected object and hears every frame while it stays so.
    const int before = updates;
    frames(3);
    EXPECT_EQ(updates - before, 3);
}

namespace {
// Counts the cancel events that reach its object, which is how the test can see that Escape went
// to the selected one.
struct Cancels : Component, ICancelHandler {
    RF_COMPONENT(Cancels, Component)
public:
    int count = 0;
    void onCancelEvent(BaseEventData&) override { ++count; }
};
}  // namespace

// The keys reach the selected object: the arrows move the selection (at once, then again after
// half a second held), Return submits it, Escape cancels it; a listener hears each move.
TEST_F(EventTriggerListenerTest, KeysMoveSubmitAndCancelTheSelection) {
    std::vector<std::string> clicks;
    auto button = [&](const char* name, float x) {
        Image* img = image(name, nullptr, Vec2(x, 0), Vec2(200, 120));
        // name is captured by value because the helper's parameter is gone by the time a click
        // comes; clicks outlives the handlers' use and is captured by reference.
        img->gameObject().addComponent<Button>()->onClick.add(
            Action<>([&clicks, name] { clicks.push_back(name); }));
        return &img->gameObject();
    };
    GameObject* a = button("A", -300);
    GameObject* b = button("B", 0);
    GameObject* c = button("C", 300);
    std::vector<MoveDirection> moves;
    // The middle button alone has a listener. The move from A to B goes to A and is not recorded;
    // the move from B to C goes to B, so one Right is expected.
    EventTriggerListener::Get(*b)->SetEventHandle(
        EnumTouchEventType::OnMove,
        OnTouchEventHandle([&](GameObject*, const std::any& e, const TouchParams&) {
            moves.push_back(std::any_cast<AxisEventData*>(e)->moveDir);
        }));
    // The object takes ownership through the unique_ptr; the raw pointer is kept for reading the
    // count and is valid as long as C is.
    auto* cancels = new Cancels();
    c->addComponent(std::unique_ptr<Component>(cancels));
    // The frame after the release lets the event system see the key up, so the next press counts
    // as a new one and moves at once.
    auto key = [this](const char* name, int heldFrames = 1) {
        input().keyDown(name);
        frames(heldFrames);
        input().keyUp(name);
        frame();
    };
    frame();
    tap(Vec2(-300, 0));
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    // The tap that selects A also clicks it, so the record is emptied before the keys are tried.
    clicks.clear();
    key("Right");
    EXPECT_EQ(es->currentSelectedGameObject(), b);
    key("Right");
    EXPECT_EQ(es->currentSelectedGameObject(), c);
    EXPECT_EQ(moves, (std::vector<MoveDirection>{MoveDirection::Right}));
    key("Up");
    EXPECT_EQ(es->currentSelectedGameObject(), c) << "nothing lies above";
    // Submitting runs the selected button's onClick without a pointer, and C has been selected
    // since the second Right.
    key("Return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
    key("Escape");
    EXPECT_EQ(cancels->count, 1);
    // Held: one move at once, the next after half a second.
    key("Left", 13);  // 0.43 s
    EXPECT_EQ(es->currentSelectedGameObject(), b);
    // 0.6 s is long enough for a repeat, but the first move already reaches A at the left end, so
    // a repeat would not show here.
    key("Left", 18);  // 0.6 s
    EXPECT_EQ(es->currentSelectedGameObject(), a) << "moved at once";
    // Starting from C makes the repeat visible: C to B at once, then B to A after half a second,
    // within the 18 frames held.
    es->setSelectedGameObject(c);
    frame();
    input().keyDown("Left");
    frames(18);
    input().keyUp("Left");
    frame();
    EXPECT_EQ(es->currentSelectedGameObject(), a) << "and again after half a second";
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"}));
}

TEST_F(EventTriggerListenerTest, CustomSliderStopsAtItsLimit) {
    auto* slider = rect("Slider", nullptr, Vec2(0), Vec2(600, 60))->addComponent<CustomSlider>();
    std::vector<float> limits;
    slider->onEnableMaxValueChange.add(Action<float>([&limits](float v) { limits.push_back(v); }));
    // No limit has been set yet and the slider stays at 0, so it cannot be moved until
    // SetEnableMaxValue is called.
    slider->setValue(0.8f);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetEnableMaxValue(0.5f);
    // Setting the same limit again raises the event again, so two entries of 0.5 are expected.
    slider->SetEnableMaxValue(0.5f);
    EXPECT_EQ(limits, (std::vector<float>{0.5f, 0.5f}));
    struct Case {
        float in, out;
    };
    // The value is held to the limit of 0.5: 0.8 comes down to 0.5, 0.3 passes unchanged, and 0.5
    // itself is allowed.
    for (Case c : {Case{0.8f, 0.5f}, Case{0.3f, 0.3f}, Case{0.5f, 0.5f}}) {
        slider->setValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in;
    }
}

TEST_F(EventTriggerListenerTest, IrregularButtonAndToggleEx) {
    Image* img = image("Shaped", nullptr, Vec2(0), Vec2(100, 100));
    img->gameObject().addComponent<IrregulaButton>();
    // Adding the component set the threshold on the image of the same object.
    EXPECT_FLOAT_EQ(img->alphaHitTestMinimumThreshold(), 0.1f);
    GameObject* plain = rect("Plain", nullptr, Vec2(300, 0), Vec2(100, 100));
    // This object has no image to set a threshold on, and the component is still added.
    EXPECT_NE(plain->addComponent<IrregulaButton>(), nullptr);

    GameObject* t = rect("Toggle", nullptr, Vec2(0, 300), Vec2(100, 100));
    Image* mark = image("Mark", &t->transform(), Vec2(0), Vec2(50, 50));
    GameObject* on = rect("On", &t->transform(), Vec2(0), Vec2(10, 10));
    GameObject* off = rect("Off", &t->transform(), Vec2(0), Vec2(10, 10));
    auto* toggle = t->addComponent<Toggle>();
    // Starts from off without raising the change event, so the first colours come from the
    // explicit call below.
    toggle->setIsOnWithoutNotify(false);
    auto* ex = t->addComponent<UIFramework::ToggleEx>();
    // The colour for on stands first and the one for off second, and the pair of objects below
    // follows the same order.
    ex->_colorGraphics.push_back({mark, Color(0, 1, 0, 1), Color(1, 0, 0, 1)});
    ex->_goActives.push_back({on, off});
    // The lists were filled after the component was added, so the current state is applied by hand
    // once: off gives the mark its second colour, red.
    ex->OnToggleValueChange(toggle->isOn());
    EXPECT_EQ(mark->color(), Color(1, 0, 0, 1));
    // From here the toggle's own change event reaches ToggleEx, with no call by hand: the mark
    // turns green and the two objects swap.
    toggle->setIsOn(true);
    EXPECT_EQ(mark->color(), Color(0, 1, 0, 1));
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace uitest
