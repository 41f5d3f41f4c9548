// The scroll bar: its handle shows the value and the share, presses and drags set the value.
#include "engine/extra/Scrollbar.h"

#include "../canvas/CanvasFixture.h"
#include "engine/input/Input.h"

namespace canvastest {

class ScrollbarTest : public CanvasFixture {
protected:
    Vec2 at(float xFromCentre) {
        return uiWorldToScreen(Vec3(xFromCentre, 0, 0) + rectOf(track)->position());
    }
    GameObject* track = nullptr;
};

TEST_F(ScrollbarTest, TheHandleSpansItsShareAndFollowsPressesAndDrags) {
    world().create("EventSystem")->addComponent<EventSystem>();
    track = &image("Bar", nullptr, Vec2(0), Vec2(1000, 40))->gameObject();
    GameObject* handle = rect("Handle", &track->transform(), Vec2(0), Vec2(0), Vec2(0), Vec2(0, 1));
    handle->addComponent<Image>();
    auto* bar = track->addComponent<Scrollbar>();
    bar->setHandleRect(rectOf(handle));
    bar->setSize(0.2f);
    std::vector<float> values;
    bar->onValueChanged.add([&](float v) { values.push_back(v); });
    EXPECT_FLOAT_EQ(rectOf(handle)->anchorMax().x, 0.2f);

    bar->setValue(1);
    EXPECT_FLOAT_EQ(rectOf(handle)->anchorMin().x, 0.8f);
    bar->setValue(1);  // no change, no call
    EXPECT_EQ(values, std::vector<float>{1});

    // A press on the track puts the handle's centre under the finger: 100 right of the centre
    // of a 1000 long track whose handle is 200 long is (600 - 100) / 800.
    rt_->input().pointerDown(0, at(100));
    frame();
    EXPECT_NEAR(bar->value(), 0.625f, 1e-3);
    rt_->input().pointerMove(0, at(180));
    frame();
    rt_->input().pointerMove(0, at(260));
    frame();
    rt_->input().pointerUp(0, at(260));
    frame();
    EXPECT_NEAR(bar->value(), 0.825f, 0.01f);

    bar->setDirection(Scrollbar::Direction::RightToLeft);
    EXPECT_NEAR(rectOf(handle)->anchorMin().x, (1 - bar->value()) * 0.8f, 1e-4);
}

}  // namespace canvastest
