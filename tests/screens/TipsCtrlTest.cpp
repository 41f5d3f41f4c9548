// The toast service shows one toast at a time: a request while one plays is dropped, and once
// its animation has ended the next request shows again.
#include "ScreenFixture.h"

#include "engine/scene/GameObject.h"
#include "screens/common/TipsCtrl.h"
#include "screens/common/UITipsModelPopup.h"

#include <gtest/gtest.h>

namespace screens_test {
namespace {

using namespace Ruinfield;
using TipsCtrlTest = ScreenFixture;

int toastsShowing() {
    int n = 0;
    engine::Runtime::get().world().forEachLive([&](engine::Component& c) {
        if (dynamic_cast<UITipsModelPopup*>(&c) && c.gameObject().activeInHierarchy()) ++n;
    });
    return n;
}

TEST_F(TipsCtrlTest, OneToastAtATimeAndTheNextAfterItEnds) {
    TipsCtrl* tips = TipsCtrl::Instance();
    ASSERT_NE(tips, nullptr);
    tips->ShowUsePropTips("Not enough building pieces");
    wait(0.5);
    tips->ShowUsePropTips("Not enough building pieces");
    EXPECT_EQ(toastsShowing(), 1);
    EXPECT_TRUE(tips->IsPlayingTips());
    wait(1);
    EXPECT_FALSE(tips->IsPlayingTips());
    tips->ShowTips(std::string("Again"));
    EXPECT_TRUE(tips->IsPlayingTips());
    EXPECT_EQ(toastsShowing(), 1);
}

}  // namespace
}  // namespace screens_test
