#include "framework/kit/triggers/GridBloodImage.h"

#include "../../engine/canvas/CanvasDrawFixture.h"
#include "../../engine/canvas/CanvasFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Slider.h"

using namespace canvastest;
using ViredoVodededod::GridBloodImage;

namespace {
class GridBlood : public CanvasFixture {
protected:
    // The slider, its fill area and, inside that, the cell image, as a health bar is laid out.
    void SetUp() override {
        CanvasFixture::SetUp();
        GameObject* bar = rect("bar", nullptr, {0, 0}, {500, 40});
        slider = bar->addComponent<Slider>();
        slider->setMaxValue(10);
        slider->setValue(5);
        GameObject* area = rect("area", &bar->transform(), {0, 0}, {500, 40});
        cells = rect("cells", &area->transform(), {0, 0}, {250, 40})->addComponent<GridBloodImage>();
    }
    void resize(float width) {
        rectOf(&cells->gameObject())->setSizeDelta({width, 40});
        frame();
    }
    Slider* slider = nullptr;
    GridBloodImage* cells = nullptr;
};
}  // namespace

TEST_F(GridBlood, OneCellPerPointOfTheSlidersValueWheneverTheSizeChanges) {
    frame();
    EXPECT_EQ(cells->uvRect().width, 5.0f) << "the slider two levels up, found on first use";
    slider->setValue(2.5f);
    frame();
    EXPECT_EQ(cells->uvRect().width, 5.0f) << "followed only when the size changes";
    resize(125);
    EXPECT_EQ(cells->uvRect().width, 2.5f);
    EXPECT_EQ(cells->uvRect().height, 1.0f);

    GameObject* other = rect("other", nullptr, {0, 0}, {10, 10});
    auto* chosen = other->addComponent<Slider>();
    chosen->setMaxValue(10);
    chosen->setValue(7);
    cells->_bloodSlider = chosen;
    resize(300);
    EXPECT_EQ(cells->uvRect().width, 7.0f) << "a slider set in the layout is used wherever it sits";
}

namespace {
// A bar drawn as a layout carries it: the slider, its fill area and the fill, which is the cell image.
class GridBloodDrawn : public canvastest::CanvasDrawFixture {
protected:
    void SetUp() override {
        CanvasDrawFixture::SetUp();
        // One cell: its left half red, its right half blue.
        auto cell = std::make_shared<engine::Image>();
        cell->width = cell->height = 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::uint8_t red = x < 4 ? 255 : 0;
                cell->rgba.insert(cell->rgba.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
            }
        rt_->assets().put<engine::Image>("UI/Cell", cell);
        GameObject* c = rt_->world().create("Canvas", nullptr, std::make_unique<RectTransform>());
        c->addComponent<Canvas>();
        // The bar's left edge at x = 40, 1000 wide: at 10 points a cell is 100 wide.
        GameObject* bar = node("Bar", &c->transform(), Vec2(0), Vec2(1000, 60));
        GameObject* area = node("Fill Area", &bar->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(1));
        GameObject* fill = node("Fill", &area->transform(), Vec2(0), Vec2(0));
        cells = fill->addComponent<GridBloodImage>();
        cells->setTexture("UI/Cell");
        cells->setRepeat(true);
        slider = bar->addComponent<Slider>();
        slider->setMaxValue(10);
        slider->setFillRect(dynamic_cast<RectTransform*>(&fill->transform()));
    }
    // Whether the cell k (from 0) shows red then blue, and what is drawn right of the fill.
    bool cellDrawn(const engine::Image& shot, int k) {
        const float y = Screen::size().y * 0.5f;
        return near(at(shot, {40 + 100 * k + 25, y}), Color(1, 0, 0, 1)) &&
               near(at(shot, {40 + 100 * k + 75, y}), Color(0, 0, 1, 1));
    }
    Slider* slider = nullptr;
    GridBloodImage* cells = nullptr;
};
}  // namespace

TEST_F(GridBloodDrawn, TheCellRepeatsOncePerPointAsTheSliderMoves) {
    slider->setValue(5);
    step();
    step();
    engine::Image shot = shoot("grid_blood_5.png");
    EXPECT_EQ(cells->uvRect().width, 5.0f);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(cellDrawn(shot, k)) << "cell " << k;
    EXPECT_FALSE(near(at(shot, {40 + 525, Screen::size().y * 0.5f}), Color(1, 0, 0, 1))) << "past the fill";

    // The fill shrinks with the value: the image hears its rectangle change and keeps a cell 100 wide.
    slider->setValue(2.5f);
    EXPECT_EQ(cells->uvRect().width, 2.5f) << "told at once, not at the next frame";
    step();
    shot = shoot("grid_blood_2_5.png");
    EXPECT_TRUE(cellDrawn(shot, 0));
    EXPECT_TRUE(cellDrawn(shot, 1));
    EXPECT_TRUE(near(at(shot, {40 + 225, Screen::size().y * 0.5f}), Color(1, 0, 0, 1))) << "half a cell";
    EXPECT_FALSE(near(at(shot, {40 + 275, Screen::size().y * 0.5f}), Color(0, 0, 1, 1)));

    // Clamped, the same numbers draw one cell and its edge stretched beside it.
    cells->setRepeat(false);
    step();
    shot = shoot("grid_blood_clamped.png");
    EXPECT_TRUE(cellDrawn(shot, 0));
    EXPECT_FALSE(cellDrawn(shot, 1));
}
