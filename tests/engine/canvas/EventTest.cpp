#include "CanvasFixture.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollRect.h"

namespace canvastest {

class EventTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        world().create("EventSystem")->addComponent<EventSystem>();
    }
    // The logical screen point at a UI world point.
    static Vec2 at(Vec2 world) { return uiWorldToScreen(Vec3(world, 0)); }
    // The same point as the input reports it, in real pixels.
    static Vec2 px(Vec2 world) { return at(world) * Screen::pixelScale(); }
    static std::vector<std::string> names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.object ? h.object->name() : "?");
        return out;
    }
};

TEST_F(EventTest, RaysHitTopmostFirstAndGroupsAndMasksHide) {
    image("Back", nullptr, Vec2(0), Vec2(400));
    image("Front", nullptr, Vec2(0), Vec2(200));
    image("Deaf", nullptr, Vec2(0), Vec2(300))->setRaycastTarget(false);
    // A second canvas sorted above the first.
    GameObject* top = world().create("Top", nullptr, std::make_unique<RectTransform>());
    top->addComponent<Canvas>()->setSortingOrder(5);
    image("Popup", &top->transform(), Vec2(50, 0), Vec2(100));
    CanvasRenderer::layoutAll(world());

    using V = std::vector<std::string>;
    EXPECT_EQ(names(GraphicRaycaster::raycastAll(at({60, 0}))), (V{"Popup", "Front", "Back"}));
    EXPECT_EQ(names(GraphicRaycaster::raycastAll(at({150, 0}))), (V{"Back"}));
    EXPECT_TRUE(GraphicRaycaster::raycastAll(at({300, 0})).empty());

    // A group that lets rays through hides its branch; the canvas sorting still holds.
    auto* group = top->addComponent<CanvasGroup>();
    group->setBlocksRaycasts(false);
    EXPECT_EQ(names(GraphicRaycaster::raycastAll(at({60, 0}))), (V{"Front", "Back"}));
    group->setBlocksRaycasts(true);
    top->getComponent<Canvas>()->setSortingOrder(-1);
    EXPECT_EQ(names(GraphicRaycaster::raycastAll(at({60, 0}))), (V{"Front", "Back", "Popup"}));

    // A clipping parent hides what lies outside it.
    GameObject* clip = rect("Clip", nullptr, Vec2(-300, 0), Vec2(100));
    clip->addComponent<RectMask2D>();
    image("Wide", &clip->transform(), Vec2(0), Vec2(300, 50));
    EXPECT_EQ(names(GraphicRaycaster::raycastAll(at({-300, 0}))), (V{"Wide"}));
    EXPECT_TRUE(GraphicRaycaster::raycastAll(at({-430, 0})).empty());

    // Through the event system, in the input's own pixels.
    Screen::setPixelSize(540, 960);
    CanvasRenderer::layoutAll(world());
    EXPECT_TRUE(EventSystem::isPointOverUI(px({60, 0})));
    EXPECT_FALSE(EventSystem::isPointOverUI(px({500, 500})));
}

// Layers come bottom first by sorting order, ties in the hierarchy's order; only live canvases
// of this world count, and a sibling moved or an object switched off moves or drops its layer.
TEST_F(EventTest, LayersFollowSortingOrderThenTheHierarchy) {
    auto layer = [&](const char* name, Transform* parent, int order) {
        GameObject* o = parent ? rect(name, parent, {0, 0}, {10, 10})
                               : world().create(name, nullptr, std::make_unique<RectTransform>());
        auto* c = o->addComponent<Canvas>();
        c->setOverrideSorting(parent != nullptr);
        c->setSortingOrder(order);
        return c;
    };
    canvasObject_->setName("Root");
    Canvas* first = layer("First", root(), 0);
    Canvas* second = layer("Second", root(), 0);
    layer("Plain", root(), 0)->setOverrideSorting(false);  // draws with its parent's layer
    Canvas* later = layer("Later", nullptr, 0);
    layer("Below", nullptr, -1);
    auto order = [&] {
        std::vector<std::string> out;
        for (const CanvasLayer& l : canvasLayers(world())) out.push_back(l.canvas->gameObject().name());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(order(), (V{"Below", "Root", "First", "Second", "Later"}));
    second->transform().setAsFirstSibling();
    EXPECT_EQ(order(), (V{"Below", "Root", "Second", "First", "Later"}));
    later->gameObject().setActive(false);
    first->setEnabled(false);
    EXPECT_EQ(order(), (V{"Below", "Root", "Second"}));
    canvasObject_->setActive(false);  // takes its nested layers with it
    EXPECT_EQ(order(), (V{"Below"}));
    canvasObject_->setActive(true);
    later->gameObject().setActive(true);
    world().destroy(&later->gameObject());  // on its way out from now on
    EXPECT_EQ(order(), (V{"Below", "Root", "Second"}));
}

TEST_F(EventTest, AlphaThresholdIgnoresSeeThroughPixels) {
    // Left half clear, right half opaque.
    auto pixels = std::make_shared<engine::Image>();
    pixels->width = 4;
    pixels->height = 1;
    pixels->rgba = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
    Image* img = image("Half", nullptr, Vec2(0), Vec2(200, 100));
    img->setSprite(Sprite::fromImage(pixels));
    img->setAlphaHitTestMinimumThreshold(0.5f);
    CanvasRenderer::layoutAll(world());
    EXPECT_TRUE(GraphicRaycaster::raycastAll(at({-50, 0})).empty());
    EXPECT_EQ(GraphicRaycaster::raycastAll(at({50, 0})).size(), 1u);
}

TEST_F(EventTest, ClickWithinThresholdDragBeyondItGoesToTheScrollView) {
    Screen::setPixelSize(540, 960);  // the input reports half the logical pixels
    GameObject* view = rect("View", nullptr, Vec2(0), Vec2(400, 400));
    view->addComponent<Image>();
    view->addComponent<RectMask2D>();
    GameObject* content =
        rect("Content", &view->transform(), Vec2(0), Vec2(400, 1200), Vec2(0, 1), Vec2(0, 1), Vec2(0, 1));
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->setContent(rectOf(content));
    scroll->setHorizontal(false);
    scroll->setInertia(false);
    GameObject* buttonObject =
        rect("Button", &content->transform(), Vec2(200, -200), Vec2(200, 100), Vec2(0, 1), Vec2(0, 1));
    buttonObject->addComponent<Image>();
    auto* button = buttonObject->addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&clicks] { ++clicks; });
    frame();

    const Vec2 onButton = Vec2(rectOf(buttonObject)->position());
    Input& in = rt_->input();

    // A tap that wobbles less than the threshold is a click.
    in.pointerDown(0, px(onButton));
    frame();
    in.pointerMove(0, px(onButton + Vec2(0, 6)));
    frame();
    in.pointerUp(0, px(onButton + Vec2(0, 6)));
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(rectOf(content)->anchoredPosition().y, 0);

    // A drag beyond it moves the content and lets go of the button without a click.
    in.pointerDown(0, px(onButton));
    frame();
    for (int i = 1; i <= 5; ++i) {
        in.pointerMove(0, px(onButton + Vec2(0, 20.0f * static_cast<float>(i))));
        frame();
    }
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FALSE(button->isPressed());
    in.pointerUp(0, px(onButton + Vec2(0, 100)));
    frame();
    EXPECT_EQ(clicks, 1);
    // The content follows the finger from where the drag began (the first move past the threshold).
    EXPECT_NEAR(rectOf(content)->anchoredPosition().y, 100 - 20, 1.0f);
    EXPECT_FALSE(scroll->dragging());

    // A press that ends off the button is no click either.
    in.pointerDown(0, px(onButton));
    frame();
    in.pointerUp(0, px(Vec2(500, 500)));
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ScrollInertiaComesToRestAndElasticEdgesSpringBack) {
    GameObject* view = rect("View", nullptr, Vec2(0), Vec2(400, 400));
    GameObject* content =
        rect("Content", &view->transform(), Vec2(0), Vec2(400, 2000), Vec2(0, 1), Vec2(0, 1), Vec2(0, 1));
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->setContent(rectOf(content));
    scroll->setHorizontal(false);
    std::vector<Vec2> reported;
    scroll->onValueChanged.add([&reported](Vec2 n) { reported.push_back(n); });
    frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // the top shows

    scroll->setVelocity(Vec2(0, 1500));
    float last = rectOf(content)->anchoredPosition().y;
    int frames = 0;
    for (; frames < 600 && scroll->velocity() != Vec2(0); ++frames) {
        frame();
        const float y = rectOf(content)->anchoredPosition().y;
        EXPECT_GE(y, last - 1e-3f);  // it glides on, never back
        last = y;
    }
    EXPECT_LT(frames, 600) << "still moving";
    EXPECT_GT(last, 500);
    EXPECT_LT(last, 1600);
    EXPECT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, scroll->verticalNormalizedPosition(), 1e-4f);

    // Thrown past the end, the content springs back to the edge and stops.
    scroll->setVelocity(Vec2(0, 20000));
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(scroll->velocity(), Vec2(0));
    EXPECT_NEAR(rectOf(content)->anchoredPosition().y, 1600, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);

    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(rectOf(content)->anchoredPosition().y, 800, 0.5f);
}

}  // namespace canvastest
