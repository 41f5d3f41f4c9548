// The layout and decoration widgets.
#include "UiFixture.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/Camera.h"
#include "ui/AutoStickToTop.h"
#include "ui/CameraAdapter.h"
#include "ui/GradientRampBg.h"
#include "ui/Rect2DColliderResizer.h"
#include "ui/RoundedCornerRect.h"
#include "ui/ScreenAdapters.h"
#include "ui/SelfRotate.h"
#include "ui/SpriteAsset.h"
#include "ui/UIServices.h"
#include "ui/VuxiToggleObjects.h"

namespace uitest {

// Exercises the layout and decoration widgets, each on objects built for its test, and compares
// the resulting rectangles, scales, parents or vertices with numbers worked out by hand. Some
// widgets act as soon as they are added or set and are checked at once; others need one or more
// frames first. Screen size, safe area and time scale are global settings, so a test sets them
// before the widgets that read them.
class LayoutWidgetsTest : public UiFixture {};

TEST_F(LayoutWidgetsTest, CameraAdapterLetterboxesToItsAspect) {
    struct Case {
        int w, h;
        bool widthAdapter;
        Vec4 rect;
    };
    // The rectangle is x, y, width and height as fractions of the screen. For 1080 x 1920 the
    // aspect is 0.5625, and 0.5625 / 1.7778 = 0.3164 of the height is used, with the rest split
    // evenly above and below. For 2400 x 1000 the aspect is 2.4, so 1.7778 / 2.4 = 0.7407 of the
    // width is used.
    const Case cases[] = {
        {1080, 1920, true, {0, (1 - 0.31640625f) / 2, 1, 0.31640625f}},  // portrait: bars above and below
        {1920, 1080, true, {0, 0, 1, 1}},                                // within 0.01 of 16:9
        {2400, 1000, true, {0, 0, 1, 1}},                                // wider, width adapted
        {2400, 1000, false, {(1 - 0.740740f) / 2, 0, 0.740740f, 1}},     // wider, bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Screen::setPixelSize(c.w, c.h);
        GameObject* o = world().create("Cam");
        auto* cam = o->addComponent<Camera>();
        cam->setBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));
        auto* a = o->addComponent<CameraAdapter>();
        a->WidthAdapter = c.widthAdapter;
        frame();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(cam->rect()[i], c.rect[i], 1e-3f);
        EXPECT_EQ(cam->backgroundColor(), Color(0.2f, 0.3f, 0.4f, 1));
        // A mask of zero would draw no layer, so the camera must have a working mask, and its own
        // background colour, once the frame is over.
        EXPECT_NE(cam->cullingMask(), 0u);
        const Vec4 before = cam->rect();
        // Zero and negative aspects are ignored: both the aspect and the rectangle stay as they
        // were.
        a->SetAspect(0);
        a->SetAspect(-2);
        EXPECT_FLOAT_EQ(a->Aspect(), 1.7777778f);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(cam->rect()[i], before[i], 1e-3f);
        // The camera goes before the next case so that the cases do not share one.
        world().destroy(o);
        frame();
    }
}

// The start step runs once; asking for it again changes nothing.
TEST_F(LayoutWidgetsTest, CameraAdapterRefreshesOnceOnRequest) {
    Screen::setPixelSize(1080, 1920);
    GameObject* o = world().create("Cam");
    auto* cam = o->addComponent<Camera>();
    auto* a = o->addComponent<CameraAdapter>();
    frame();
    EXPECT_TRUE(a->defaultExcute);
    // The full rectangle serves as a marker. On this portrait screen a second run of the start
    // step would put the letterbox back, so finding the marker untouched proves it did not run.
    cam->setRect(Vec4(0, 0, 1, 1));
    a->SetRefreshCameraRect();
    frame();
    EXPECT_EQ(cam->rect(), Vec4(0, 0, 1, 1));
    EXPECT_NE(cam->cullingMask(), 0u);
}

TEST_F(LayoutWidgetsTest, ViewAdapterMovesEdgesByTheInsets) {
    // With neither edge flag set the adapter leaves the rectangle alone.
    GameObject* plain = rect("Plain", nullptr, Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    auto* va = plain->addComponent<ViewAdapter>();
    (void)va;
    EXPECT_EQ(rectOf(plain)->offsetMax(), Vec2(0));

    // 100 units cut off the top and 50 the bottom of a 1920 high screen.
    Screen::setSafeArea(Rect{0, 50, 1080, 1920 - 150});
    GameObject* o = world().create("Bar", root(), std::make_unique<RectTransform>());
    rectOf(o)->setAnchors(Vec2(0), Vec2(1));
    rectOf(o)->setSizeDelta(Vec2(0));
    // The flags are set before the component is handed over because the adapter moves the edges as
    // it is added; no frame runs before the checks.
    auto* v = new ViewAdapter();
    v->_isTopAdapter = true;
    v->_isDownAdapter = true;
    o->addComponent(std::unique_ptr<Component>(v));
    EXPECT_NEAR(rectOf(o)->offsetMax().y, -100, 1e-3f);
    EXPECT_NEAR(rectOf(o)->offsetMin().y, 50, 1e-3f);
    // The safe area is global and would otherwise carry over to later tests.
    Screen::clearSafeArea();
}

TEST_F(LayoutWidgetsTest, BackgroundCoversACanvasTallerThanItsReference) {
    // A 1080 x 2340 screen matched by width: the canvas is 1080 x 2340 units, the reference
    // 1080 x 1920, so the background grows by 2340 / 1920 to cover it.
    Screen::setPixelSize(1080, 2340);
    GameObject* root = world().create("Root", nullptr, std::make_unique<RectTransform>());
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    GameObject* bg = rect("Bg", &root->transform(), Vec2(0), Vec2(1080, 1920));
    bg->addComponent<UIFramework::BackgroundAdapter>();
    // Without a scaler above it nothing changes.
    GameObject* loose = rect("Loose", nullptr, Vec2(0), Vec2(1080, 1920));
    loose->addComponent<UIFramework::BackgroundAdapter>();
    frame();
    // Both axes grow by the same 1.21875, so the picture keeps its proportions and overflows at
    // the sides.
    EXPECT_NEAR(bg->transform().localScale().x, 2340.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(bg->transform().localScale().y, 2340.0f / 1920.0f, 1e-4f);
    EXPECT_EQ(loose->transform().localScale(), Vec3(1));
}

TEST_F(LayoutWidgetsTest, AutoSizeSumsActiveChildrenAndPadding) {
    GameObject* box = rect("Box", nullptr, Vec2(0), Vec2(300, 10));
    auto* group = box->addComponent<VerticalLayoutGroup>();
    group->setPadding(RectOffset{0, 0, 10, 10});
    rect("A", &box->transform(), Vec2(0), Vec2(300, 100));
    rect("B", &box->transform(), Vec2(0), Vec2(300, 50));
    rect("Off", &box->transform(), Vec2(0), Vec2(300, 500))->setActive(false);
    GameObject* outer = rect("Outer", nullptr, Vec2(0), Vec2(300, 10));
    box->transform().setParent(&outer->transform(), false);
    // The outer box is given its AutoSize before the inner one, yet must reach the right height in
    // the same single frame, so the result may not depend on the order in which they were added.
    auto* outerSize = outer->addComponent<AutoSize>();
    outerSize->autoHorizontal = false;
    auto* size = box->addComponent<AutoSize>();
    size->autoHorizontal = false;
    frame();
    // The children give 100 + 50 and the padding 10 + 10, which makes 170; the inactive child of
    // 500 adds nothing.
    EXPECT_FLOAT_EQ(rectOf(box)->size().y, 170);
    EXPECT_FLOAT_EQ(rectOf(outer)->size().y, 170);
}

TEST_F(LayoutWidgetsTest, HeaderSticksWhenTheContentRisesAndComesBack) {
    GameObject* panel = rect("Panel", nullptr, Vec2(0, 400), Vec2(800, 100));
    GameObject* content = rect("Content", nullptr, Vec2(0, 0), Vec2(800, 1200));
    GameObject* header = rect("Header", &content->transform(), Vec2(0, 300), Vec2(800, 100));
    auto* stick = panel->addComponent<UIFramework::AutoStickToTop>();
    stick->target = rectOf(header);
    // The header's resting place must be measured before the content moves, since sticking is
    // judged against it.
    frames(2);
    ASSERT_TRUE(stick->Measured());
    EXPECT_FALSE(stick->Stuck());
    // The header starts at 300, below the panel at 400. Raising the content by 300 takes it to
    // 600, past the panel, so it is moved under the panel.
    rectOf(content)->setAnchoredPosition(Vec2(0, 300));
    frame();
    EXPECT_TRUE(stick->Stuck());
    EXPECT_EQ(header->transform().parent(), &panel->transform());
    // A further frame checks that the header stays put and does not flip back now that its parent
    // has changed.
    frame();
    EXPECT_EQ(header->transform().parent(), &panel->transform());
    rectOf(content)->setAnchoredPosition(Vec2(0, 0));
    frame();
    EXPECT_FALSE(stick->Stuck());
    EXPECT_EQ(header->transform().parent(), &content->transform());
}

// The header hooks its panel's opening as it is made, so an opening in that frame counts.
TEST_F(LayoutWidgetsTest, HeaderMeasuresOnAnOpeningInTheFrameItWasMade) {
    engine::Event<> afterOpen;
    auto& hook = ruinfield::ui::UIServices::onPanelAfterOpen;
    const auto saved = hook;
    // The replacement hook refers to a local event, so the saved hook has to be restored before
    // the test ends.
    hook = [&afterOpen](GameObject&, Action<> listener) { afterOpen.add(std::move(listener)); };
    GameObject* screen = rect("Screen", nullptr, Vec2(0), Vec2(800, 1600));
    GameObject* panel = rect("Panel", nullptr, Vec2(0, 400), Vec2(800, 100));
    GameObject* content = rect("Content", nullptr, Vec2(0, 0), Vec2(800, 1200));
    GameObject* header = rect("Header", &content->transform(), Vec2(0, 300), Vec2(800, 100));
    // The panel is off while target and releatePanel are filled in, so the widget wakes with both
    // already set.
    panel->setActive(false);
    auto* stick = panel->addComponent<UIFramework::AutoStickToTop>();
    stick->target = rectOf(header);
    stick->releatePanel = screen;
    panel->setActive(true);
    // The opening is raised before any frame has run, so a listener hooked up only in a later step
    // would miss it and the header would never be measured.
    afterOpen();
    frames(2);
    hook = saved;
    EXPECT_TRUE(stick->Measured());
}

TEST_F(LayoutWidgetsTest, ToggleObjectsColliderSpritesAndSpinners) {
    GameObject* t = rect("Toggle", nullptr, Vec2(0), Vec2(100, 100));
    GameObject* on = rect("On", nullptr, Vec2(0), Vec2(10, 10));
    GameObject* off = rect("Off", nullptr, Vec2(0), Vec2(10, 10));
    auto* toggle = t->addComponent<Toggle>();
    auto* objects = new VuxiToggleObjects();
    // The lists are filled before the component is added. Objects in activate follow the toggle
    // and those in deactivate do the opposite.
    objects->activate = {on};
    objects->deactivate = {off};
    t->addComponent(std::unique_ptr<Component>(objects));
    toggle->setIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    toggle->setIsOn(true);
    EXPECT_TRUE(on->activeSelf());

    GameObject* c = rect("Hit", nullptr, Vec2(0), Vec2(200, 80), Vec2(0.5f), Vec2(0.5f), Vec2(0, 1));
    auto* box = c->addComponent<BoxCollider>();
    c->addComponent<Rect2DColliderResizer>();
    frame();
    EXPECT_EQ(Vec2(box->size()), Vec2(200, 80));
    // The pivot is the top left corner, so the middle lies half the width to the right and half
    // the height down: (100, -40).
    EXPECT_EQ(Vec2(box->center()), Vec2(100, -40));

    auto* assets = rect("Sprites", nullptr, Vec2(0), Vec2(1))->addComponent<SpriteAsset>();
    assets->SpriteAssetInfos = {{1, "coin", "UI/Coin"}, {2, "coin", "UI/StickKnob"}};
    // Two entries share the name, and the first one wins; an unknown name gives null.
    EXPECT_EQ(assets->GetSpriteByName("coin")->path(), Sprite::load(rt_->assets(), "UI/Coin")->path());
    EXPECT_EQ(assets->GetSpriteByName("gem"), nullptr);

    GameObject* spin = rect("Spin", nullptr, Vec2(0), Vec2(10, 10));
    spin->addComponent<UIAutoRotation>();
    frames(3, 0.1);
    // Three frames of 0.1 s turn it by -60 degrees, which is 200 a second, and the angle reads
    // back as 300.
    EXPECT_NEAR(spin->transform().localEulerAngles().z, 360 - 60, 0.5f);
    Time::setTimeScale(0);
    // At time scale 0 the spinner must stand still, so it has to turn by scaled time.
    frames(3, 0.1);
    EXPECT_NEAR(spin->transform().localEulerAngles().z, 360 - 60, 0.5f);
    Time::setTimeScale(1);
}

TEST_F(LayoutWidgetsTest, RoundedCornersAndGradientShapeTheMesh) {
    Image* img = image("Card", nullptr, Vec2(0), Vec2(200, 100));
    auto* round = img->gameObject().addComponent<RoundedCornerRect>();
    round->SetRoundedRadius(30);
    EXPECT_EQ(round->Material()->shader, "Custom/RoundedRect");
    EXPECT_FLOAT_EQ(round->Material()->GetFloat("_RoundedRadius"), 30);
    const VertexHelper& m = img->mesh();
    // A plain quad has four vertices; more than 40 shows that the corners were built as arcs.
    ASSERT_GT(m.vertices.size(), 40u);
    // No opaque vertex lies in a corner beyond the arc.
    for (const UIVertex& v : m.vertices) {
        const Vec2 p(v.position);
        // The nearest point of the inner rectangle, which is the card shrunk by the radius: 100 -
        // 30 = 70 and 50 - 30 = 20. A square corner at (100, 50) would be 42.4 away from (70, 20),
        // beyond the 30 allowed. Vertices of half opacity or less are exempt, which leaves room
        // for a soft edge.
        const Vec2 c(std::clamp(p.x, -70.0f, 70.0f), std::clamp(p.y, -20.0f, 20.0f));
        if (v.color.w > 0.5f) {
            EXPECT_LE(glm::length(p - c), 30.01f);
        }
    }

    Image* bg = image("Bg", nullptr, Vec2(0, 300), Vec2(100, 100));
    auto* ramp = bg->gameObject().addComponent<GradientRampBg>();
    ramp->SetColor1(Color(1, 0, 0, 1));
    ramp->SetColor2(Color(0, 0, 1, 1));
    ramp->SetAngle(90);
    EXPECT_EQ(ramp->Material()->shader, "Custom/GradientRamp");
    // At 90 degrees the ramp runs upwards, from the first colour at the bottom to the second at
    // the top. Vertices at y = 0 would hold a blend, so they are not compared.
    for (const UIVertex& v : bg->mesh().vertices) {
        if (v.position.y < 0) {
            EXPECT_LT(glm::length(v.color - Color(1, 0, 0, 1)), 1e-4f);
        }
        if (v.position.y > 0) {
            EXPECT_LT(glm::length(v.color - Color(0, 0, 1, 1)), 1e-4f);
        }
    }
}

}  // namespace uitest
