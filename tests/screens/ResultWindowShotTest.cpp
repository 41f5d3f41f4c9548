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
        GameCtrl::Instance().CurrentProcess().SetValue(progress);
        auto* w = UIFramework::UIController::Instance()->OpenWindow<UIGameResultWindow>(
            UIFramework::UIPrefabPath::UI_GameResultWindow, {}, false, true);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(rt_->assets().takeMissing().empty());
        wait(3.2);
        expectTextsFit(&w->gameObject());
        EXPECT_TRUE(shot(name));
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
    // How far the pointer reaches from its pivot, at any angle of its swing (world units).
    const engine::Vec3 pivot = pointer->position();
    const auto corners = pointer->worldCorners();
    const float reach = std::max(glm::length(corners[1] - pivot), glm::length(corners[2] - pivot));
    int labels = 0;
    for (auto* t : pointer->parent()->gameObject().getComponentsInChildren<engine::ui::Text>()) {
        const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(&t->transform());
        ASSERT_NE(rt, nullptr);
        // The text's own box (its outline included) around the rectangle's centre; labels stand upright.
        const auto box = rt->worldCorners();
        const engine::Vec3 centre = (box[0] + box[2]) * 0.5f;
        const float scale = glm::length(box[3] - box[0]) / rt->rect().width;
        const float halfW = (t->layout().width * 0.5f + 7) * scale,
                    halfH = (t->layout().height * 0.5f + 7) * scale;
        const float dx = std::max(std::abs(pivot.x - centre.x) - halfW, 0.0f);
        const float dy = std::max(std::abs(pivot.y - centre.y) - halfH, 0.0f);
        EXPECT_GT(std::hypot(dx, dy), reach) << t->text();
        ++labels;
    }
    EXPECT_EQ(labels, 4);
}

}  // namespace screens_test
