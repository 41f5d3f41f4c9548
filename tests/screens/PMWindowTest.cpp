// The camera tuning panel: made under the effects layer, closed at first; its sliders store the
// camera's distance and tilt, its button hides the stage display's label state, and it unlocks
// the five skills it names. Drawn open, its texts fit in every language.
#include "ScreenFixture.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "screens/stage/PMWindowCtrl.h"
#include "ui/MyText.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;

class PMWindowTest : public ScreenFixture {
protected:
    // Passing true makes the fixture draw through a headless window; without one, shot() returns
    // false.
    PMWindowTest() : ScreenFixture(true) {}
    // A path that leads nowhere gives null, so the tests assert the result before they use it.
    template <class T>
    T* find(const char* path) {
        engine::Transform* t = window->transform().find(path);
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    // A failed assertion here keeps the test body from running, so the tests may use `window`
    // without checking it again.
    void SetUp() override {
        PMWindowCtrl::Instance().Init();
        window = PMWindowCtrl::Instance().Window();
        ASSERT_NE(window, nullptr);
        wait(0.2);
    }
    // This runs before the fixture's destructor, so the controller is released while the runtime
    // is still alive.
    void TearDown() override { PMWindowCtrl::Release(); }
    UIPMWindow* window = nullptr;
};

TEST_F(PMWindowTest, TheSlidersStoreTheCameraValuesAndTheButtonsDoWhatTheySay) {
    EXPECT_EQ(&window->transform().parent()->gameObject(),
              &UIFramework::UIController::Instance()->FxRoot()->gameObject());
    engine::Transform* func = window->transform().find("Func");
    ASSERT_NE(func, nullptr);
    EXPECT_FALSE(func->gameObject().activeSelf());
    PlayerMgr& pm = PlayerMgr::Instance();
    auto* label = find<UIFramework::MyText>("Func/Box/ShowUI/Text");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(pm.PM_ShowUI());  // a new player's
    EXPECT_EQ(label->text(), UIPMWindow::kHideUIText);

    // Set before the window opens, so the slider check below shows that the stored tilt reaches
    // the slider: 9 / 45 = 0.2.
    pm.SetCamAngleX(9);
    window->OpenWindow();
    EXPECT_TRUE(func->gameObject().activeSelf());
    auto* angle = find<engine::ui::Slider>("Func/Box/Angle");
    auto* distance = find<engine::ui::Slider>("Func/Box/Distance");
    ASSERT_TRUE(angle && distance);
    EXPECT_NEAR(angle->value(), 9.0f / 45, 1e-4);

    std::vector<int> raised;
    // The handlers write to `raised` by reference while the dispatcher lives on until the
    // fixture's destructor. They are bound to `owner`, which is declared after `raised` and so
    // destroyed before it.
    engine::Trackable owner;
    auto& bus = EventDispatcher::Instance();
    for (EnumEventType e : {EnumEventType::Event_PM_SetCameraDis, EnumEventType::Event_PM_SetCameraAngleX})
        bus.AddListener(e, EventHandler(owner, [&raised](const BaseEventArgs& a) {
                            raised.push_back(int(a.eventType));
                        }));
    angle->setValue(1);
    distance->setValue(0.25f);
    EXPECT_FLOAT_EQ(pm.PM_CamAngleX(), 45);
    EXPECT_FLOAT_EQ(pm.PM_CamDistance(), 0.25f);
    // The tilt was moved first, so its event, 71, comes before the distance's, 70. A full tilt
    // slider stands for 45 degrees, while the distance is stored as the slider's own value.
    EXPECT_EQ(raised, (std::vector<int>{71, 70}));

    window->OnShowUIBtnClick();
    EXPECT_FALSE(pm.PM_ShowUI());
    EXPECT_EQ(label->text(), UIPMWindow::kShowUIText);
    // No tuning run: the skill row stays hidden.
    EXPECT_FALSE(window->transform().find("Func/Box/SkillNode")->gameObject().activeSelf());

    // Seen locked first, so that the check below proves the button opened it.
    ASSERT_FALSE(pm.IsSkillUnlock(SkillType::Tornado));
    window->OnUnlockSkillBtnClick();
    for (SkillType t : {SkillType::Meteorite, SkillType::PendulumBob, SkillType::Tornado,
                        SkillType::LightningStorm, SkillType::UFO})
        EXPECT_TRUE(pm.IsSkillUnlock(t)) << int(t);
    // A skill the button does not name must stay locked; unlocking everything would fail here.
    EXPECT_FALSE(pm.IsSkillUnlock(SkillType::DensityBombing));

    EXPECT_TRUE(rt_->assets().takeMissing().empty());
    // The check ends with the language back in English and a frame run, so the picture below shows
    // English texts.
    expectTextsFit(&window->gameObject());
    EXPECT_TRUE(shot("hud-pm-window.png"));
    window->CloseWindow();
    EXPECT_FALSE(func->gameObject().activeSelf());
}

}  // namespace screens_test
