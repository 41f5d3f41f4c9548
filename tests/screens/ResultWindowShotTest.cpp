// The result window drawn: won and lost, its texts fitting in every language.
#include "ScreenFixture.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "screens/end/UIGameResultWindow.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace screens_test {

using namespace Ruinfield;

class ResultWindowShotTest : public ScreenFixture {
protected:
    ResultWindowShotTest() : ScreenFixture(true) {}
};

TEST_F(ResultWindowShotTest, WonAndLost) {
    for (const auto& [progress, name] :
         {std::pair{1.0f, "hud-result-win.png"}, {0.62f, "hud-result-lose.png"}}) {
        // The window is opened with no arguments, so the share has to be in the controller before
        // it opens.
        GameCtrl::Instance().CurrentProcess().SetValue(progress);
        auto* w = UIFramework::UIController::Instance()->OpenWindow<UIGameResultWindow>(
            UIFramework::UIPrefabPath::UI_GameResultWindow, {}, false, true);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(rt_->assets().takeMissing().empty());
        // The fit check passes over inactive objects, so parts that show late need time to come up
        // first. The gain button, for one, is still hidden half a second after opening.
        wait(3.2);
        expectTextsFit(&w->gameObject());
        EXPECT_TRUE(shot(name));
        // The window is closed before the next round, so that the lost result gets an opening of
        // its own.
        UIFramework::UIController::Instance()->CloseWindowByType<UIGameResultWindow>();
        wait(0.5);
    }
}

TEST_F(ResultWindowShotTest, TheSwingingPointerLeavesTheMultipliersInSight) {
    auto* w = UIFramework::UIController::Instance()->OpenWindow<UIGameResultWindow>(
        UIFramework::UIPrefabPath::UI_GameResultWindow, {}, false, true);
    ASSERT_NE(w, nullptr);
    wait(1);
    auto* pointer = dynamic_cast<engine::ui::RectTransform*>(w->Pointer());
    ASSERT_NE(pointer, nullptr);
    // How far the pointer reaches from its pivot, at any angle of its swing.
    const engine::Vec2 pivot(pointer->position());
    const auto corners = pointer->worldCorners();
    // Corners 1 and 2 are the ends of one edge. Turning does not change a corner's distance from
    // the pivot, so the larger of the two is the radius of the circle they sweep, and one reading
    // serves for the whole swing.
    const float reach = std::max(glm::length(engine::Vec2(corners[1]) - pivot),
                                 glm::length(engine::Vec2(corners[2]) - pivot));
    int labels = 0;
    for (auto* t : pointer->parent()->gameObject().getComponentsInChildren<engine::ui::Text>()) {
        // The box of the drawn lines is measured, since a label's rectangle may be larger than its
        // text.
        EXPECT_GT(drawnBoxOf(*t).distanceTo(pivot), reach) << t->text();
        ++labels;
    }
    // Without this count the loop would also pass if it found no labels.
    EXPECT_EQ(labels, 4);
}

}  // namespace screens_test
