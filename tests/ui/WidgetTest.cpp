// Buttons, the message box, badges, sorting depths and the root canvas.
#include "TestPanels.h"
#include "UiCoreFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "ui/MessageBox.h"
#include "ui/MyText.h"
#include "ui/RedDotItem.h"
#include "ui/RootCanvas.h"
#include "ui/UIDepth.h"

namespace uicoretest {

// Runs the widgets inside a live interface controller and checks what they show, play and call.
// The set-up swaps the sound and vibration outputs for lambdas that write to the fixture's lists,
// and the vibration setting is read from a fixture flag, so a test can switch it half-way. Pointer
// events drive the buttons, while most other components are called directly. Where a result
// arrives later, through an animation or a destroyed object, the test waits or steps a frame
// before it looks.
class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ctrl = UIController::Instance();
        UISound::SetPlayer([this](const std::string& clip) { sounds.push_back(clip); });
        UIVibration::SetVibrator([this](long ms, int amplitude) { vibrations.emplace_back(ms, amplitude); });
        UIVibration::SetSetting([this] { return vibrationOn; });
    }
    // Makes a button with the scale, the image and the ButtonInfo in place before MyButton is
    // added. The image gives the pointer something to hit, and an empty clip name stands for a
    // button without a sound.
    MyButton* button(const std::string& clip, Vec3 scale = Vec3(1)) {
        GameObject* o = world().create("Button", ctrl->UIContent(), std::make_unique<ui::RectTransform>());
        dynamic_cast<ui::RectTransform*>(&o->transform())->setSizeDelta(Vec2(300, 120));
        o->transform().setLocalScale(scale);
        o->addComponent<ui::Image>();
        o->addComponent<ButtonInfo>()->clipName = clip;
        return o->addComponent<MyButton>();
    }
    UIController* ctrl = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::pair<long, int>> vibrations;
    bool vibrationOn = true;
};

TEST_F(WidgetTest, ButtonShrinksWhilePressedPlaysItsSoundAndVibrates) {
    MyButton* b = button("Audio/click", Vec3(2));
    frame();
    const Vec2 at = screenPointOf(&b->gameObject());
    rt_->input().pointerDown(0, at);
    frame();
    wait(0.3);
    // The button shrinks to 93 percent of its own scale: 2 * 0.93 = 1.86. Starting from 2 tells
    // this apart from shrinking to a fixed 0.93.
    EXPECT_NEAR(b->transform().localScale().x, 1.86f, 1e-3f);
    rt_->input().pointerUp(0, at);
    frame();
    wait(0.3);
    EXPECT_NEAR(b->transform().localScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(sounds, std::vector<std::string>{"Audio/click"});
    // One press and release makes one vibration, not one for each half.
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0], (std::pair<long, int>{100, 5}));

    // The press animation runs on real time.
    Time::setTimeScale(0);
    rt_->input().pointerDown(0, at);
    frame();
    wait(0.3);
    EXPECT_NEAR(b->transform().localScale().x, 1.86f, 1e-3f);
    rt_->input().pointerUp(0, at);
    frame();
    // The time scale is global, so it is put back for whatever runs next.
    Time::setTimeScale(1);
}

TEST_F(WidgetTest, SettingsOfTheButton) {
    MyButton* quiet = button("");
    quiet->buttonInfo()->isPlayAnim = false;
    vibrationOn = false;
    frame();
    LogLines log;
    tap(&quiet->gameObject());
    wait(0.2);
    EXPECT_EQ(quiet->transform().localScale(), Vec3(1));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(vibrations.empty());
    EXPECT_EQ(log.count("Button没有音效"), 1);

    // Not interactable: no click, so no sound, but the finger still feels it.
    vibrationOn = true;
    MyButton* off = button("Audio/click");
    off->setInteractable(false);
    frame();
    tap(&off->gameObject());
    EXPECT_TRUE(sounds.empty());
    // The first button added none while the setting was off, so this one comes from the disabled
    // button.
    EXPECT_EQ(vibrations.size(), 1u);
}

TEST_F(WidgetTest, MessageBoxButtonsAndSlide) {
    // The panel types are registered before a layout that uses them is opened.
    registerTestPanels(rt_->registry());
    putLayout("Test/Page", pageLayout("TestPage"));
    ctrl->OpenPage<TestPage>("Test/Page");
    int confirmed = 0, cancelled = 0;
    auto* box =
        ctrl->OpenPopup<MessageBox>("Prefabs/UI/MessageBox/MessageBox", Action<>([&] { ++confirmed; }), {},
                                    Action<>([&] { ++cancelled; }));
    ASSERT_NE(box, nullptr);
    // An empty caption for the refusing button hides that button, which leaves a box with a single
    // choice.
    box->SetMessageBox("Quit?", "Okay", "");
    EXPECT_EQ(box->MessageText()->text(), "Quit?");
    EXPECT_FALSE(box->RefuseButton()->gameObject().activeSelf());
    ASSERT_TRUE(box->ConfirmButton()->gameObject().activeSelf());
    auto* label = box->ConfirmButton()->transform().find("Text")->gameObject().getComponent<ui::Text>();
    label->setFontSize(40);
    // Setting the caption again makes the button fit its width to the new font size.
    box->SetConfirmButton("Okay");
    EXPECT_EQ(dynamic_cast<ui::RectTransform*>(&box->ConfirmButton()->transform())->size().x, 420);
    auto* panel = dynamic_cast<ui::RectTransform*>(box->transform().find("Panel"));
    EXPECT_EQ(panel->size().y, MessageBox::kPanelHeight);

    wait(0.5);
    tap(&box->ConfirmButton()->gameObject());
    EXPECT_EQ(confirmed, 0);  // runs once the box has slid out
    wait(0.5);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(box->IsActive);
}

// A rule with a fixed answer that counts how often it is asked. The counter belongs to the test
// and must outlive the rule.
class Rule : public RedDotBase {
public:
    Rule(bool value, int* asked, bool throws = false) : value_(value), asked_(asked), throws_(throws) {}
    bool ShowRedDot(const RedDotArgs&, const RedDotArgs&) override {
        // Counted before the throw, so a failing rule is still seen to have been asked.
        ++*asked_;
        if (throws_) throw std::runtime_error("rule failed");
        return value_;
    }

private:
    bool value_;
    int* asked_;
    bool throws_;
};

TEST_F(WidgetTest, BadgesAskTheirRulesInOrder) {
    int taskAsked = 0, buildAsked = 0, weaponAsked = 0;
    bool taskDue = true;
    RedDotCtrl::SetRuleMaker(RedDotType::Task, [&] { return std::make_unique<Rule>(taskDue, &taskAsked); });
    RedDotCtrl::SetRuleMaker(RedDotType::Build, [&] { return std::make_unique<Rule>(true, &buildAsked); });
    RedDotCtrl::SetRuleMaker(RedDotType::Weapon,
                             [&] { return std::make_unique<Rule>(true, &weaponAsked, true); });
    RedDotCtrl& ctl = RedDotCtrl::Instance();
    ctl.Init();
    // A second call must not add the rules again: the dictionary still holds three.
    ctl.Init();
    EXPECT_EQ(ctl.RedDotConditionDict.size(), 3u);

    GameObject* o = world().create("Badged");
    GameObject* dot = world().create("Dot", &o->transform());
    // Kept inactive until the dot and the types are set, because the item enters itself in the
    // lists when it becomes active and needs its types by then.
    o->setActive(false);
    auto* item = o->addComponent<RedDotItem>();
    item->_RedDot = dot;
    item->redDotTypes = {RedDotType::Task, RedDotType::Build};
    o->setActive(true);
    EXPECT_EQ(ctl.RedDotObjDict[RedDotType::Task].size(), 1u);

    item->Check();
    EXPECT_TRUE(dot->activeSelf());
    // The first rule says yes, so the second is never asked: one due rule is enough to show the
    // dot.
    EXPECT_EQ(taskAsked, 1);
    EXPECT_EQ(buildAsked, 0);

    // A forced check sets the dot even when the state did not change; NotifyAll does not.
    dot->setActive(false);
    ctl.NotifyAll(RedDotType::Task, {});
    EXPECT_FALSE(dot->activeSelf());
    item->Check();
    EXPECT_TRUE(dot->activeSelf());

    // A failing rule counts as not due.
    EXPECT_FALSE(ctl.Check(RedDotType::Weapon, {}, {}));
    // A type without a rule answers no instead of failing.
    EXPECT_FALSE(ctl.Check(RedDotType::None, {}, {}));
    // With no types left nothing can be due, so a check hides the dot.
    item->redDotTypes.clear();
    item->Check();
    EXPECT_FALSE(dot->activeSelf());

    world().destroy(o);
    frame();
    // A destroyed item must leave the list of each type it was entered under, or later
    // notifications would reach a dead object.
    EXPECT_TRUE(ctl.RedDotObjDict[RedDotType::Task].empty());
    EXPECT_TRUE(ctl.RedDotObjDict[RedDotType::Build].empty());
    // The makers hold references to this test's locals, so they are replaced by empty ones before
    // those go.
    for (RedDotType t : RedDotCtrl::kRuleKinds) RedDotCtrl::SetRuleMaker(t, {});
}

TEST_F(WidgetTest, DepthLiftsAnElementIntoItsOwnLayer) {
    GameObject* o = world().create("Lifted", ctrl->UIContent(), std::make_unique<ui::RectTransform>());
    // The depth is chosen while the object is inactive, so it is known when the component first
    // wakes.
    o->setActive(false);
    auto* depth = o->addComponent<UIDepth>();
    depth->Depth(UIDepthType::UIPopup);
    o->setActive(true);
    ui::Canvas* canvas = o->getComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 30);
    // An order of its own replaces the 30 of the popup layer, and -1 gives the layer's value back.
    depth->SortingOrder(16);
    EXPECT_EQ(canvas->sortingOrder(), 16);
    depth->SortingOrder(-1);
    EXPECT_EQ(canvas->sortingOrder(), 30);
    EXPECT_NE(o->getComponent<ui::GraphicRaycaster>(), nullptr);
    depth->NeedRaycaster(false);
    // Asked twice on purpose: the second call comes before the frame in which the raycaster is
    // gone and must do no harm.
    depth->NeedRaycaster(false);
    frame();
    EXPECT_EQ(o->getComponent<ui::GraphicRaycaster>(), nullptr);
    depth->RemoveAll();
    frame();
    EXPECT_EQ(o->getComponent<ui::Canvas>(), nullptr);
}

TEST_F(WidgetTest, RootCanvasMatchesTheScreensShape) {
    struct Case {
        int w, h;
        float match, fit;
    };
    // 1080 x 2340 is narrower than the 1080 x 1920 reference, so the width decides and the fit is
    // 1080 / 1080 = 1. 1536 x 2048 is wider, so the height decides and the fit is 2048 / 1920,
    // about 1.07.
    for (const Case& c : {Case{1080, 2340, 0, 1.0f}, Case{1536, 2048, 1, 2048.0f / 1920.0f}}) {
        ui::Screen::setPixelSize(c.w, c.h);
        GameObject* o = world().create("Root", nullptr, std::make_unique<ui::RectTransform>());
        o->setActive(false);
        o->addComponent<ui::Canvas>();
        o->addComponent<ui::CanvasScaler>();
        auto* root = o->addComponent<RootCanvas>();
        o->setActive(true);
        EXPECT_EQ(root->Match(), c.match);
        EXPECT_FLOAT_EQ(root->AdapterFit(), c.fit);
    }
    // The first made is the instance: the game's canvas.
    EXPECT_EQ(RootCanvas::Instance(), ctrl->gameObject().getComponent<RootCanvas>());
}

TEST_F(WidgetTest, PathsJoinWithoutSeparators) {
    EXPECT_EQ(UIPrefabPath::UI_CANVAS, "UI/UICanvas");
    EXPECT_EQ(UIPrefabPath::UI_StagePage, "UI/Moskar/UIStagePage");
    EXPECT_EQ(UIPrefabPath::UI_Blocker, "Prefabs/UI/Blocker/UIBlocker");
    EXPECT_TRUE(rt_->assets().exists(UIPrefabPath::UI_CANVAS, {".json"}));
    EXPECT_TRUE(rt_->assets().exists(UIPrefabPath::UI_Blocker, {".json"}));
}

TEST_F(WidgetTest, LetterSpacingMovesEachCharacterByItsPlaceInTheLine) {
    LanguageCtrl::Instance()->Init();
    GameObject* o = world().create("Spaced", ctrl->UIContent(), std::make_unique<ui::RectTransform>());
    dynamic_cast<ui::RectTransform*>(&o->transform())->setSizeDelta(Vec2(600, 300));
    o->addComponent<TextInfo>()->isLockFont = true;
    auto* t = o->addComponent<MyText>();
    t->setFontSize(60);
    t->setText("ab\ncd");
    std::vector<float> before;
    // The positions are copied out, because the next rebuild changes the mesh.
    for (const auto& v : t->mesh().vertices) before.push_back(v.position.x);
    auto* spacing = o->addComponent<MyTextSpacing>();
    spacing->_textSpacing = 10;
    // Setting the field does not rebuild the text, so the rebuild is requested by hand.
    t->setVerticesDirty();
    const auto& after = t->mesh().vertices;
    ASSERT_EQ(after.size(), 16u);           // four quads
    // The count starts again after a line break, so "c" stays put just as "a" does.
    const float moved[4] = {0, 10, 0, 10};  // a, b, c, d
    for (std::size_t q = 0; q < 4; ++q)
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(after[q * 4 + k].position.x - before[q * 4 + k], moved[q], 1e-3f);
    // Six vertices a character: the range starts at 18, holds 2 * 6 = 12 and ends at 18 + 12 - 1 =
    // 29.
    const Line line(18, 2);
    EXPECT_EQ(line.EndVertexIndex, 29);
    EXPECT_EQ(line.VertexCount, 12);

    // A line that wraps is still one line: "d" after the break is the fifth character.
    dynamic_cast<ui::RectTransform*>(&o->transform())->setSizeDelta(Vec2(150, 300));
    t->setText("abc def");
    // Back to zero for a fresh baseline in the narrower box.
    spacing->_textSpacing = 0;
    t->setVerticesDirty();
    before.clear();
    for (const auto& v : t->mesh().vertices) before.push_back(v.position.x);
    ASSERT_EQ(before.size(), 24u);  // six quads: the space draws nothing
    // Glyph 6 is the "f", since the space keeps its place among the glyphs; a lower pen shows that
    // it is on the second row.
    ASSERT_GT(t->layout().glyphs[0].pen.y, t->layout().glyphs[6].pen.y) << "it wraps";
    spacing->_textSpacing = 10;
    t->setVerticesDirty();
    const auto& wrapped = t->mesh().vertices;
    // The space draws no quad but still counts as character 3, so "d" moves by 4 * 10 = 40 and not
    // by 30.
    const float spread[6] = {0, 10, 20, 40, 50, 60};
    for (std::size_t q = 0; q < 6; ++q)
        EXPECT_NEAR(wrapped[q * 4].position.x - before[q * 4], spread[q], 1e-3f) << q;
}

}  // namespace uicoretest
