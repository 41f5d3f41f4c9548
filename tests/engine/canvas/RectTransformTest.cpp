/*
 * Checks how anchors, pivot, offsets and canvas scale combine into a rectangle's size, local
 * position and place on screen. The size is the span of the anchors in the parent plus the size
 * delta, and the anchored position runs from the anchors to the pivot. The tests change one of
 * these inputs and check that the others follow or stay put. The last two build rectangles from
 * JSON through TemplateBuilder and expect the same arithmetic to hold.
 */
#include "CanvasFixture.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace canvastest {

namespace {
// The label is printed on failure, which tells apart the rows of a case table checked in a loop.
void expectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
}  // namespace

using RectTransformTest = CanvasFixture;

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
    GameObject* parent = rect("Parent", nullptr, Vec2(0), Vec2(400, 200));
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        // The fields above are inputs; localPos and rect are the expected results, with rect
        // measured from the child's own pivot.
        Vec2 localPos;
        Rect rect;
    };
    // The parent spans -200 to 200 by -100 to 100. For "top left" the anchor is (-200, 100), so
    // (5, -5) gives (-195, 95), and the pivot in that corner makes the rect run from y = -50 up to
    // 0. For "stretched inset" the anchors span 400 by 200, and a delta of -20 leaves 380 by 180.
    const Case cases[] = {
        {"centred", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {10, 20}, {100, 50}, {10, 20}, {-50, -25, 100, 50}},
        {"stretched inset", Vec2(0), Vec2(1), Vec2(0.5f), {0, 0}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {-195, 95}, {0, -50, 50, 50}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {0, -90}, {-200, 0, 400, 30}},
        {"right edge, pivot right",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-10, 0},
         {80, 40},
         {190, 0},
         {-80, -20, 80, 40}},
    };
    for (const Case& c : cases) {
        RectTransform* r =
            rectOf(rect(c.name, &parent->transform(), c.pos, c.size, c.anchorMin, c.anchorMax, c.pivot));
        expectNear(Vec2(r->localPosition()), c.localPos, c.name);
        const Rect got = r->rect();
        expectNear(got.min(), c.rect.min(), c.name);
        expectNear(got.size(), c.rect.size(), c.name);
    }
}

TEST_F(RectTransformTest, OffsetsSizesAndParentChangesFollow) {
    GameObject* parent = rect("Parent", nullptr, Vec2(0), Vec2(400, 200));
    RectTransform* p = rectOf(parent);
    RectTransform* r = rectOf(rect("Child", &parent->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1)));
    // The offsets run from the lower left and upper right anchors to the matching corners. The
    // child spans -190 to 170 by -80 to 60, which is 360 by 140 with its centre at (-10, -10).
    r->setOffsetMin(Vec2(10, 20));
    r->setOffsetMax(Vec2(-30, -40));
    expectNear(r->size(), Vec2(360, 140), "offsets");
    expectNear(Vec2(r->localPosition()), Vec2(-10, -10), "offset centre");

    // The parent grows: the stretched child grows with it and stays centred the same way.
    p->setSizeDelta(Vec2(600, 300));
    // The offsets stay fixed, so the insets of 40 and 60 come off the new size: 600 - 40 and 300 -
    // 60.
    expectNear(r->size(), Vec2(560, 240), "after parent resize");

    // The anchors stay stretched, so a width of 100 has to come from the size delta: 100 - 600 =
    // -500.
    r->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(r->size().x, 100, 1e-3f);
    EXPECT_EQ(r->anchorMin(), Vec2(0));

    // Moving the transform directly moves the anchored position with it.
    RectTransform* c = rectOf(rect("Free", &parent->transform(), Vec2(0), Vec2(10)));
    c->setLocalPosition(Vec3(30, 40, 0));
    expectNear(c->anchoredPosition(), Vec2(30, 40), "local position sets anchored position");
    // The anchored point stays while the rectangle shifts around it: its lower left corner moves
    // from (25, 35) to (30, 40), which the corner checks below depend on.
    c->setPivot(Vec2(0));
    expectNear(Vec2(c->localPosition()), Vec2(30, 40), "pivot keeps anchored point");

    // A new parent: keeping the world place moves the anchored position; keeping the local
    // values places the rectangle by its anchors in the new parent.
    GameObject* other = rect("Other", nullptr, Vec2(200, 0), Vec2(100, 100));
    RectTransform* moved =
        rectOf(rect("Moved", &parent->transform(), Vec2(10, 0), Vec2(10), Vec2(0), Vec2(0)));
    const Vec3 before = moved->position();
    // The flag chooses what survives the move: true keeps the world position, false the anchored
    // values.
    moved->setParent(&other->transform(), true);
    EXPECT_NEAR(glm::length(moved->position() - before), 0, 1e-3f);
    RectTransform* kept = rectOf(rect("Kept", &parent->transform(), Vec2(10, 0), Vec2(10), Vec2(0), Vec2(0)));
    kept->setParent(&other->transform(), false);
    expectNear(kept->anchoredPosition(), Vec2(10, 0), "anchored position kept");
    // The lower left anchor of a 100 by 100 parent is (-50, -50), and the anchored position adds
    // (10, 0).
    expectNear(Vec2(kept->localPosition()), Vec2(-50 + 10, -50), "placed in the new parent");

    // World corners in the UI camera's space, with the canvas scale.
    const auto corners = c->worldCorners();
    expectNear(Vec2(corners[0]), Vec2(30, 40), "lower left");
    expectNear(Vec2(corners[2]), Vec2(40, 50), "upper right");
    // The rectangle covers 30 to 40 by 40 to 50, so the first point is its middle and the second
    // lies 5 past its right edge.
    EXPECT_TRUE(c->containsScreenPoint(uiWorldToScreen(Vec3(35, 45, 0))));
    EXPECT_FALSE(c->containsScreenPoint(uiWorldToScreen(Vec3(45, 45, 0))));
}

TEST_F(RectTransformTest, ScalerFitsTheCanvasToTheScreen) {
    // A tall phone: 1080 x 2340 logical.
    Screen::setPixelSize(540, 1170);
    auto* scaler = canvasObject_->addComponent<CanvasScaler>();
    // A match of 1 follows the height alone: 2340 / 1920 = 1.21875, giving a canvas about 886 wide
    // and 1920 high. A match of 0, tried further down, follows the width and gives 1.
    scaler->setMatchWidthOrHeight(1);
    CanvasRenderer::layoutAll(world());
    EXPECT_NEAR(canvas_->scaleFactor(), 2340.0f / 1920.0f, 1e-4f);
    expectNear(root()->size(), Vec2(1080, 2340) / canvas_->scaleFactor(), "canvas size");
    // The canvas centre is the UI world origin; its corners are the screen's.
    const auto c = root()->worldCorners();
    expectNear(uiWorldToScreen(c[0]), Vec2(0), "screen lower left");
    expectNear(uiWorldToScreen(c[2]), Vec2(1080, 2340), "screen upper right");

    scaler->setMatchWidthOrHeight(0);
    CanvasRenderer::layoutAll(world());
    EXPECT_NEAR(canvas_->scaleFactor(), 1.0f, 1e-4f);
}

TEST_F(RectTransformTest, TemplateNodeMakesARectTransformWithFields) {
    const auto node = nlohmann::json::parse(R"({
        "name": "Panel",
        "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                      "pivot": [0.5, 0], "sizeDelta": [-40, 300], "anchoredPosition": [0, 20]},
        "components": [{"type": "Image", "color": "#ff8000", "imageType": "Sliced", "border": [8, 8, 8, 8]}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [200, 50]},
                      "components": [{"type": "Text", "text": "Hi", "alignment": "MiddleCenter"}]}]
    })");
    TemplateBuilder builder(rt_->assets(), rt_->registry());
    GameObject* panel = builder.instantiate(node, "test", root());
    // The ASSERT form ends the test here, so the lines below never dereference a null pointer.
    ASSERT_NE(panel, nullptr);
    RectTransform* r = rectOf(panel);
    ASSERT_NE(r, nullptr);
    // The anchors span the canvas width of 1080, less 40; vertically they coincide, so the delta
    // of 300 is the height itself.
    expectNear(r->size(), Vec2(1040, 300), "size from anchors and delta");
    // The pivot is on the bottom edge, 20 above the canvas bottom at -960.
    EXPECT_NEAR(r->localPosition().y, -960 + 20, 1e-3f);
    ASSERT_NE(panel->getComponent<Image>(), nullptr);
    EXPECT_EQ(panel->getComponent<Image>()->border(), Vec4(8));
    Transform* label = panel->transform().find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(label), nullptr);
}

TEST_F(RectTransformTest, ANestedTemplateResizedByItsNodeKeepsItsChildrenAnchored) {
    // The node overrides only the size of the card, while the ribbon comes from the template.
    const auto node = nlohmann::json::parse(R"({
        "template": "canvas/Card", "transform": {"sizeDelta": [792, 600]} })");
    TemplateBuilder builder(rt_->assets(), rt_->registry());
    GameObject* card = builder.instantiate(node, "test", root());
    ASSERT_NE(card, nullptr);
    auto* ribbon = dynamic_cast<RectTransform*>(card->transform().find("Ribbon"));
    ASSERT_NE(ribbon, nullptr);
    expectNear(ribbon->anchoredPosition(), Vec2(0, -6), "anchored position as written");
    // A height of 600 puts the top edge at 300, so the ribbon belongs at 294; a position worked
    // out from another card height would miss it.
    EXPECT_NEAR(ribbon->localPosition().y, 300 - 6, 1e-3f) << "placed from the new top edge";
}

}  // namespace canvastest
