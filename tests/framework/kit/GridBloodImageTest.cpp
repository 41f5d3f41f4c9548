#include "framework/kit/triggers/GridBloodImage.h"

#include "../../engine/canvas/CanvasFixture.h"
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
