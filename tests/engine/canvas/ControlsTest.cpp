/*
 * Works buttons, toggles, a slider and a dropdown with pointer input and checks their values,
 * callbacks, tints and rectangles. The fixture adds an event system to the base canvas; pointer
 * calls go to the runtime's input, and the frame run after them lets the controls react. Points
 * are given in UI world units with the origin at the canvas centre, and are converted to screen
 * points before they reach the input. The last test uses no pointer: it builds a slider from JSON
 * and checks that its references and values arrived.
 */
#include "CanvasFixture.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace canvastest {

class ControlsTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        world().create("EventSystem")->addComponent<EventSystem>();
    }
    // Press and release get a frame of their own, so the control goes through its pressed state as
    // with a real finger. The point goes from UI world to logical screen units and then to the
    // input's pixels.
    void tap(Vec2 worldPoint) {
        const Vec2 p = uiWorldToScreen(Vec3(worldPoint, 0)) * Screen::pixelScale();
        rt_->input().pointerDown(0, p);
        frame();
        rt_->input().pointerUp(0, p);
        frame();
    }
};

TEST_F(ControlsTest, ButtonTintsWithItsStateAndGroupsLockIt) {
    Image* img = image("Button", nullptr, Vec2(0), Vec2(200, 100));
    auto* button = img->gameObject().addComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    // With no fade the tint reaches its target within the frame; otherwise the comparisons below
    // would meet a colour on its way.
    colors.fadeDuration = 0;
    button->setColors(colors);
    int clicks = 0;
    button->onClick.add([&clicks] { ++clicks; });
    // Lays the button out before the first press, so there is a rectangle to hit.
    frame();

    rt_->input().pointerDown(0, uiWorldToScreen(Vec3(0)));
    frame();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(img->tint(), colors.pressedColor);
    rt_->input().pointerUp(0, uiWorldToScreen(Vec3(0)));
    frame();
    EXPECT_EQ(clicks, 1);

    auto* group = img->gameObject().addComponent<CanvasGroup>();
    // The group sits on the button's own object and still locks it: the tap adds no click, and the
    // disabled state wins over any pressed one.
    group->setInteractable(false);
    tap(Vec2(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(img->tint(), colors.disabledColor);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    GameObject* g = rect("Group", nullptr, Vec2(0), Vec2(600, 100));
    auto* group = g->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Image* img = image("Toggle", &g->transform(), Vec2(-200 + 200 * i, 0), Vec2(100));
        auto* t = img->gameObject().addComponent<Toggle>();
        // Set before the toggle joins the group and before the listener is added, so the setup
        // leaves the counts at 0. Just the first starts on, which already meets the group's rule.
        t->setIsOnWithoutNotify(i == 0);
        t->setGroup(group);
        t->onValueChanged.add([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        toggles.push_back(t);
    }
    frame();
    tap(Vec2(200, 0));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The tap turns the third on and the group turns the first off, with one call for each; the
    // second never changed and stays silent.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
    // Tapping the one that is on does not leave the group empty.
    tap(Vec2(200, 0));
    EXPECT_TRUE(toggles[2]->isOn());
    // With this allowed, the same tap that had no effect a moment ago now turns the last one off.
    group->setAllowSwitchOff(true);
    tap(Vec2(200, 0));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerInWholeSteps) {
    GameObject* s = rect("Slider", nullptr, Vec2(0), Vec2(400, 40));
    s->addComponent<Image>();
    GameObject* fillArea = rect("Fill Area", &s->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    GameObject* fill = rect("Fill", &fillArea->transform(), Vec2(0), Vec2(0));
    GameObject* handleArea = rect("Handle Area", &s->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    GameObject* handle = rect("Handle", &handleArea->transform(), Vec2(0), Vec2(20, 40));
    handle->addComponent<Image>();
    auto* slider = s->addComponent<Slider>();
    slider->setFillRect(rectOf(fill));
    slider->setHandleRect(rectOf(handle));
    slider->setMinValue(0);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> seen;
    // Added after the range and the whole steps are set, so the list holds just what the pointer
    // causes.
    slider->onValueChanged.add([&seen](float v) { seen.push_back(v); });
    frame();

    // Press at three quarters of the track, then drag to the far left and beyond.
    Input& in = rt_->input();
    // The track runs from -200 to 200, so x = 100 is 300 / 400 = 0.75 of it, or 7.5 on the scale
    // of 10. The press alone sets the value, before any drag.
    in.pointerDown(0, uiWorldToScreen(Vec3(100, 0, 0)));
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds up
    EXPECT_NEAR(rectOf(fill)->size().x, 400 * 0.8f, 1e-3f);
    // This is 300 units left of the track's start, so the value has to be held at the minimum
    // instead of going negative.
    in.pointerMove(0, uiWorldToScreen(Vec3(-500, 0, 0)));
    frame();
    in.pointerUp(0, uiWorldToScreen(Vec3(-500, 0, 0)));
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The release happens at the value already set and adds no third entry.
    EXPECT_EQ(seen, (std::vector<float>{8, 0}));
    EXPECT_NEAR(rectOf(handle)->position().x, -200, 1e-3f);

    slider->setDirection(Slider::Direction::RightToLeft);
    slider->setValueWithoutNotify(2);
    // From the right end at 200, 2 of 10 is 0.2 x 400 = 80 units in. No frame runs in between, so
    // the setters themselves must move the handle.
    EXPECT_NEAR(rectOf(handle)->position().x, 200 - 80, 1e-3f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksAnOption) {
    GameObject* d = rect("Dropdown", nullptr, Vec2(0), Vec2(300, 60));
    d->addComponent<Image>();
    auto* caption = rect("Label", &d->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1))->addComponent<Text>();
    // The template: a list box with one item at its top.
    GameObject* tpl = rect("Template", &d->transform(), Vec2(0, -30), Vec2(300, 400), Vec2(0.5f, 0),
                           Vec2(0.5f, 0), Vec2(0.5f, 1));
    tpl->addComponent<Image>();
    GameObject* content =
        rect("Content", &tpl->transform(), Vec2(0), Vec2(0, 50), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1));
    // Anchored to the top of the content and as tall as it, 50 units; this height gives the
    // spacing of the rows checked below.
    GameObject* item = rect("Item", &content->transform(), Vec2(0, -25), Vec2(0, 50), Vec2(0, 1), Vec2(1, 1));
    item->addComponent<Image>();
    item->addComponent<Toggle>();
    auto* itemLabel =
        rect("Item Label", &item->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1))->addComponent<Text>();
    // Switched off so that the template itself is not seen or hit; the open list is reached
    // through list() instead.
    tpl->setActive(false);

    auto* dropdown = d->addComponent<Dropdown>();
    dropdown->setTemplate(rectOf(tpl));
    dropdown->setCaptionText(caption);
    dropdown->setItemText(itemLabel);
    dropdown->setOptions({{"Low"}, {"Mid"}, {"High"}});
    // The first option is chosen by default, and the caption follows at once, before any frame.
    EXPECT_EQ(caption->text(), "Low");
    int picked = -1;
    dropdown->onValueChanged.add([&picked](int v) { picked = v; });
    frame();
    tap(Vec2(0));
    ASSERT_TRUE(dropdown->isExpanded());
    GameObject* list = dropdown->list();
    auto items = list->getComponentsInChildren<Toggle>();
    // One item per option, with the model row itself not counted.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->gameObject().getComponentInChildren<Text>()->text(), "Low");
    EXPECT_TRUE(items[0]->isOn());

    // The third item sits two rows below the first; tapping it picks "High" and closes.
    const Vec2 third(rectOf(&items[2]->gameObject())->position());
    EXPECT_NEAR(third.y, Vec2(rectOf(&items[0]->gameObject())->position()).y - 100, 1e-3f);
    tap(third);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    frame();
    EXPECT_FALSE(dropdown->isExpanded());

    // A tap beside the open list closes it without a change.
    tap(Vec2(0));
    ASSERT_TRUE(dropdown->isExpanded());
    // On the 1080 x 1920 screen but far from the 300 wide list.
    tap(Vec2(450, 900));
    frame();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);

    // Left open when everything goes away.
    tap(Vec2(0));
    ASSERT_TRUE(dropdown->isExpanded());
    // Destroys the world while the list is still up, which must go through without a crash.
    // TearDown then finds the pointer already empty.
    rt_.reset();
}

}  // namespace canvastest

namespace canvastest {

TEST_F(ControlsTest, ControlsWireUpFromContent) {
    // The slider names "@fill" and "@handle" before the children with those ids appear, so
    // references can be resolved only once the whole tree exists.
    const auto node = nlohmann::json::parse(R"({
        "name": "Volume", "transform": {"type": "RectTransform", "sizeDelta": [400, 40]},
        "components": [
            {"type": "Image"},
            {"type": "Slider", "fillRect": "@fill", "handleRect": "@handle", "direction": "BottomToTop",
             "minValue": 0, "maxValue": 4, "wholeNumbers": true, "value": 3,
             "colors": {"pressedColor": "#808080", "fadeDuration": 0}}
        ],
        "children": [
            {"name": "Fill", "id": "fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
            {"name": "Handle", "id": "handle", "transform": {"type": "RectTransform", "sizeDelta": [40, 40]}}
        ]
    })");
    TemplateBuilder builder(rt_->assets(), rt_->registry());
    GameObject* o = builder.instantiate(node, "test", root());
    ASSERT_NE(o, nullptr);
    auto* slider = o->getComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    // The lookup here goes by the object's name "Fill", while the JSON refers to its id "fill".
    EXPECT_EQ(slider->fillRect(), dynamic_cast<RectTransform*>(o->transform().find("Fill")));
    EXPECT_EQ(slider->direction(), Slider::Direction::BottomToTop);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // A colour written without alpha comes out opaque.
    EXPECT_EQ(slider->colors().pressedColor, colorFromHex(0x808080ff));
    // Shown bottom to top: the fill reaches three quarters up.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().y, 0.75f);
    // 3 of 4 is 0.75. No frame has run, so building the object must already have placed both
    // anchors.
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().y, 0.75f);
}

}  // namespace canvastest
