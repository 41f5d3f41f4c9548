// Draws the recycling list, the joystick and a coin flight headless and keeps the pictures.
#include "engine/anim/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "foundation/FoundationComponents.h"
#include "ui/CollectionEffectSystem.h"
#include "ui/GradientRampBg.h"
#include "ui/RoundedCornerRect.h"
#include "ui/ScrollRectEx.h"
#include "ui/UiWidgets.h"
#include "ui/VirtualJoystick.h"

#include "../engine/canvas/CanvasDrawFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>

namespace uitest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

namespace {

// Builds four interface scenes without a window, steps them, saves a picture of each and checks a
// few pixels, counts or states. The fixture's set-up provides the canvas, the event system and a
// background, and each test hangs its own nodes under the shared root. Node positions and sampled
// points are in canvas units of a 1080 by 1920 screen, while pointer positions are in pixels at
// half that scale. Input is fed one event at a time with a step after it, so that the widgets see
// a press before the moves that follow.
const Color kSky = colorFromHex(0x6fc3ecff);
const Color kPanel = colorFromHex(0xfff4e0ff);
const Color kPanelEdge = colorFromHex(0xd9a86cff);
const Color kInk = colorFromHex(0x3a2a1cff);

// A row of the shot's list: its number and a name, placed by the list.
class ShotRow : public UIFramework::ScrollRectItem {
    RF_COMPONENT(ShotRow, UIFramework::ScrollRectItem)
public:
    // Turns this row into the one for another index: it takes its place from the list and rewrites
    // its two texts. Without a scroller only the texts change, and a missing child is skipped.
    // Index 4320 shows rank 4321 and the score 250000 - 4320 * 23 = 150640.
    void SetIndex(int value) override {
        _index = value;
        if (auto* s = Scroller()) {
            const Vec3 p = s->GetPosition(value);
            dynamic_cast<RectTransform&>(transform()).setAnchoredPosition({p.x, p.y});
        }
        if (auto* t = transform().find("Rank"))
            t->gameObject().getComponent<Text>()->setText(fmt::format("{}", value + 1));
        if (auto* t = transform().find("Score"))
            t->gameObject().getComponent<Text>()->setText(fmt::format("{}", 250000 - value * 23));
    }
};

class WidgetScreenshotTest : public canvastest::CanvasDrawFixture {
protected:
    std::filesystem::path contentDir() const override { return std::string(RUINFIELD_TEST_CONTENT) + "/ui"; }
    // ShotRow belongs to this test alone, so it is registered here beside the engine's and the
    // game's components.
    void registerTypes(Runtime& rt) override {
        registerRenderComponents(rt.registry());
        Foundation::RegisterComponents(rt.registry());
        ruinfield::ui::registerWidgetComponents(rt.registry());
        rt.registry().add<ShotRow>();
    }
    void SetUp() override {
        Random::seed(7);  // the same burst every run
        CanvasDrawFixture::SetUp();
        Tweens::get();
        GameObject* c = rt_->world().create("Canvas", nullptr, std::make_unique<RectTransform>());
        c->addComponent<Canvas>();
        c->addComponent<CanvasScaler>();
        c->addComponent<GraphicRaycaster>();
        rt_->world().create("EventSystem")->addComponent<EventSystem>();
        root_ = &c->transform();
        // Anchors from 0 to 1 with no extra size stretch it over the whole canvas. It is made
        // before the other nodes, so they are drawn on top of it.
        node("Background", root_, Vec2(0), Vec2(0), Vec2(0), Vec2(1))->addComponent<Image>()->setColor(kSky);
    }
    // A panel with depth: a darker copy a little below it.
    GameObject* panel(const char* name, Vec2 pos, Vec2 size) {
        // The shade is a sibling made before the panel, not its child, because a child would be
        // drawn over its parent.
        rounded(node("Shade", root_, pos + Vec2(0, -14), size), kPanelEdge);
        GameObject* p = node(name, root_, pos, size);
        rounded(p, kPanel);
        return p;
    }

    Transform* root_ = nullptr;
};

}  // namespace

TEST_F(WidgetScreenshotTest, RecyclingListOfTenThousandRows) {
    GameObject* p = panel("Board", Vec2(0, -40), Vec2(900, 1400));
    GameObject* title = node("Title", &p->transform(), Vec2(0, 610), Vec2(700, 110));
    rounded(title, colorFromHex(0xf08a3cff));
    label(node("Text", &title->transform(), Vec2(0), Vec2(660, 100)), "TOP 10000", 64, Color(1))
        ->setOutline(colorFromHex(0x8a3c10ff), 4);

    GameObject* list = node("List", &p->transform(), Vec2(0, -40), Vec2(820, 1160));
    GameObject* viewport = node("Viewport", &list->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
    viewport->addComponent<Image>()->setColor(colorFromHex(0xf6e4c8ff));
    // The viewport's image both clips the rows and stays visible as the list's backdrop.
    viewport->addComponent<Mask>()->setShowMaskGraphic(true);
    // Anchored along the top edge with its pivot in the top left corner, as the row is too, so
    // that row positions count from the top of the list.
    GameObject* content =
        node("Content", &viewport->transform(), Vec2(0), Vec2(0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 1));
    GameObject* row =
        node("Row", &content->transform(), Vec2(0), Vec2(820, 150), Vec2(0, 1), Vec2(0, 1), Vec2(0, 1));
    row->addComponent<ShotRow>();
    // Stretched to the row less 24 by 14 units: a card of 796 by 136 in a row of 820 by 150, which
    // leaves a gap of 12 at the sides and 7 above and below.
    GameObject* card = node("Card", &row->transform(), Vec2(0), Vec2(-24, -14), Vec2(0), Vec2(1));
    rounded(card, Color(1));
    GameObject* badge = node("Badge", &row->transform(), Vec2(-300, 0), Vec2(150, 100));
    rounded(badge, colorFromHex(0x4c9be8ff));
    label(node("Rank", &row->transform(), Vec2(-300, 0), Vec2(150, 100)), "1", 48, Color(1))
        ->setOutline(colorFromHex(0x1d4f8aff), 3);
    auto* coin = node("Coin", &row->transform(), Vec2(0, 0), Vec2(80, 80))->addComponent<Image>();
    coin->setSprite("UI/Coin");
    label(node("Score", &row->transform(), Vec2(230, 0), Vec2(300, 100)), "0", 52, kInk,
          TextAnchor::MiddleLeft);

    auto* scroll = list->addComponent<ScrollRect>();
    scroll->setViewport(dynamic_cast<RectTransform*>(&viewport->transform()));
    scroll->setContent(dynamic_cast<RectTransform*>(&content->transform()));
    scroll->setHorizontal(false);
    auto* ex = list->addComponent<UIFramework::ScrollRectEx>();
    ex->_movement = UIFramework::ScrollRectEx::Arrangement::Vertical;
    // Must agree with the height of the Row node above, or the rows would overlap or drift apart.
    ex->cellHeight = 150;
    ex->cellPadiding = 6;
    // The 1160 units of the viewport hold about 7.7 rows of 150, and with cut rows at both edges
    // up to nine can show at once.
    ex->viewCount = 9;
    ex->_content = dynamic_cast<RectTransform*>(&content->transform());
    ex->_scrollRect = scroll;
    ex->UpdateContne(10000);
    step();
    ex->SetToIndex(4320, 0);
    step();
    // A drag of a third of a row, so the cut rows at the edges show.
    rt_->input().pointerDown(0, Vec2(270, 480));
    step();
    rt_->input().pointerMove(0, Vec2(270, 505));
    step();
    rt_->input().pointerMove(0, Vec2(270, 530));
    step();
    step();
    // Ten thousand entries are shown by nine row objects, so scrolling must reuse rows and not add
    // to them.
    EXPECT_EQ(content->transform().childCount(), 9u);
    const engine::Image shot = shoot("widgets-list.png");
    // The title's centre is at 960 - 40 + 610 = 1530 and the bar is 110 high, so 1570 lies in its
    // upper part, above the middle line of the text.
    EXPECT_GT(at(shot, Vec2(540, 1570)).x, 0.8f) << "title bar";
}

TEST_F(WidgetScreenshotTest, JoystickHeldTowardsTheUpperRight) {
    GameObject* hint = panel("Hint", Vec2(0, 650), Vec2(760, 180));
    label(node("Text", &hint->transform(), Vec2(0), Vec2(700, 140)), "DRAG TO STEER", 60, kInk);
    auto* base = node("Stick", root_, Vec2(0, -450), Vec2(420, 420))->addComponent<Image>();
    base->setSprite("UI/StickBase");
    auto* knob = node("Knob", &base->transform(), Vec2(0), Vec2(190, 190))->addComponent<Image>();
    knob->setSprite("UI/StickKnob");
    // Otherwise the press at the centre would land on the knob and not on the image that carries
    // the stick.
    knob->setRaycastTarget(false);
    auto* stick = base->gameObject().addComponent<VirtualJoystick>();
    stick->SetJoystickGraphic(dynamic_cast<RectTransform*>(&knob->transform()));
    step();
    // A finger pressed on the stick and dragged up and to the right, past the rim.
    const Vec2 centre = (Vec2(540, 960) + Vec2(0, -450)) * 0.5f;
    rt_->input().pointerDown(0, centre);
    step();
    // First a move inside the rim: 60 by 40 pixels is 120 by 80 units, about 144 from the centre
    // against a radius of 210. The next one, 400 by 320 units, goes well past it.
    rt_->input().pointerMove(0, centre + Vec2(60, 40));
    step();
    rt_->input().pointerMove(0, centre + Vec2(200, 160));
    step();
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_NEAR(glm::length(stick->RawAxis()), 1.0f, 1e-3f);
    const engine::Image shot = shoot("widgets-joystick.png");
    // The knob has to stop on the rim in the finger's direction: 210 units along (200, 160) is
    // about (164, 131) from the stick's centre.
    const Vec2 knobAt = Vec2(540, 960 - 450) + glm::normalize(Vec2(200, 160)) * 210.0f;
    EXPECT_GT(at(shot, knobAt).x, 0.8f) << "knob on the rim";
}

TEST_F(WidgetScreenshotTest, CoinsFlyingToTheCounter) {
    GameObject* bar = node("MoneyBar", root_, Vec2(-200, 820), Vec2(420, 110));
    rounded(bar, colorFromHex(0x2a3a5cff));
    auto* icon = node("Icon", &bar->transform(), Vec2(-160, 0), Vec2(100, 100))->addComponent<Image>();
    icon->setSprite("UI/Coin");
    label(node("Amount", &bar->transform(), Vec2(50, 0), Vec2(280, 100)), "12,480", 60, Color(1))
        ->setOutline(colorFromHex(0x101828ff), 4);
    GameObject* p = panel("Reward", Vec2(0, -100), Vec2(760, 560));
    label(node("Title", &p->transform(), Vec2(0, 170), Vec2(700, 120)), "STAGE CLEAR", 72,
          colorFromHex(0xf08a3cff))
        ->setOutline(colorFromHex(0x8a3c10ff), 4);
    label(node("Gain", &p->transform(), Vec2(0, 10), Vec2(700, 120)), "+2,500", 96, colorFromHex(0xffc928ff))
        ->setOutline(colorFromHex(0x7a4a08ff), 6);

    GameObject* fx = node("CoinFx", root_, Vec2(0), Vec2(10, 10));
    auto* effect = fx->addComponent<TarnFramework::CollectionEffectSystem>();
    effect->m_BaseSprite = "UI/Coin";
    effect->m_ParticlesCount = 14;
    effect->m_ParticlesSize = 1.1f;
    effect->m_DiffusionRange = 200;
    effect->m_ExplosionQueuingTime = 0.03f;
    effect->m_ExplosionTime = 0.3f;
    effect->m_MoveQueuingTime = 0.06f;
    effect->m_MoveTime = 0.5f;
    effect->SetDestination(dynamic_cast<RectTransform*>(&icon->transform()));
    // The callback writes to this local by reference, so it has to live through all the steps
    // below.
    int credits = 0;
    step();
    effect->Play(root_, Vec3(0, -260, 0), Action<>([&credits] { ++credits; }), true);
    // Stops in mid-effect, so that the picture catches coins on their way. The count below
    // confirms that more than five are still showing.
    for (int i = 0; i < 21; ++i) step();
    const engine::Image shot = shoot("widgets-coins.png");
    int visible = 0;
    for (std::size_t i = 0; i < fx->transform().childCount(); ++i)
        visible += fx->transform().child(i)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_GT(visible, 5);
    for (int i = 0; i < 60; ++i) step();
    // The callback belongs to the flight as a whole: 14 coins give one call, not 14.
    EXPECT_EQ(credits, 1);
}

TEST_F(WidgetScreenshotTest, RoundedCardsOnAGradient) {
    auto* bg = node("Ramp", root_, Vec2(0), Vec2(0), Vec2(0), Vec2(1))->addComponent<Image>();
    auto* ramp = bg->gameObject().addComponent<GradientRampBg>();
    ramp->SetColor1(colorFromHex(0xffb35cff));
    ramp->SetColor2(colorFromHex(0x4a7de0ff));
    ramp->SetAngle(70);
    const Color cards[] = {colorFromHex(0xfff4e0ff), colorFromHex(0x4cc26aff), colorFromHex(0xe0504aff)};
    for (int i = 0; i < 3; ++i) {
        auto* card = node("Card", root_, Vec2(0, 500 - 500 * i), Vec2(800, 380))->addComponent<Image>();
        card->setColor(cards[i]);
        // Radii of 40, 80 and 120, matching the number written on each card.
        card->gameObject().addComponent<RoundedCornerRect>()->SetRoundedRadius(40.0f +
                                                                               40.0f * static_cast<float>(i));
        // The first card is pale, so it gets dark letters and no outline; the two coloured ones
        // get white letters with a faint dark edge.
        label(node("Text", &card->transform(), Vec2(0), Vec2(700, 200)),
              fmt::format("RADIUS {}", 40 + 40 * i), 80, i == 0 ? kInk : Color(1))
            ->setOutline(i == 0 ? Color(0) : colorFromHex(0x00000060), i == 0 ? 0.0f : 3.0f);
    }
    step();
    const engine::Image shot = shoot("widgets-decor.png");
    // The corner of the first card shows the ramp, its middle the card.
    const Color corner = at(shot, Vec2(540 - 398, 960 + 500 + 188));
    const Color middle = at(shot, Vec2(540 - 300, 960 + 500));
    // The corner sample lies 2 units inside the card's rectangle on both axes. The arc's centre is
    // 40 units in, so the sample is about 54 units from it, beyond the radius of 40, and the
    // rounding must have cut the card away there.
    EXPECT_GT(glm::length(corner - middle), 0.2f);
}

}  // namespace uitest
