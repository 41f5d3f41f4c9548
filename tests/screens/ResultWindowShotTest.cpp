// The result window drawn: won and lost, its texts fitting in every language.
#include "ScreenFixture.h"

#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "screens/end/UIGameResultWindow.h"
#include "ui/UIController.h"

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

}  // namespace screens_test
