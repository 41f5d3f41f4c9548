// Return is the back key over the lobby and its windows: with any of their buttons or switches
// selected (a tap leaves it so), Return does what Escape does and presses nothing.
#include "ScreenFixture.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "game/config/BuildingMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "screens/arsenal/UIWeaponWindow.h"
#include "screens/build/UIChangeBuildWindow.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "screens/lobby/UICommentWindow.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/lobby/UISettingWindow.h"
#include "screens/shop/UIShopPopup.h"
#include "screens/tasks/UITaskWindow.h"
#include "ui/UIController.h"

#include <any>
#include <functional>
#include <sstream>

namespace screens_test {

using namespace Ruinfield;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

class LobbyReturnKeyTest : public ScreenFixture {
protected:
    LobbyReturnKeyTest() {
        UpItemConfigMgr::Instance().Init();
        QuestConfigTaskMgr::Instance().Init();
        ShopGoodsMgr::Instance().Init();
        BuildingMgr::Instance().Init();
        PlayerMgr::Release();
        PlayerMgr& p = PlayerMgr::Instance();
        p.Init();
        // Something to claim or buy behind the buttons: money for the first upgrades, passed cities
        // in the handbook, and finished daily tasks.
        p.AddMoney(Long2(1e6));
        p.AddDiamond(Long2(1e9));
        p.OnPassStage();
        p.OnPassStage();
        p.InitContinentCitys();
        for (DailyTaskData& t : p.DailyTaskList()) t.curNum = 1000;
        page_ = UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage);
        wait(1);
    }
    ~LobbyReturnKeyTest() override {
        BuildingMgr::Release();
        ShopGoodsMgr::Release();
        QuestConfigTaskMgr::Release();
        UpItemConfigMgr::Release();
    }

    // What a key over a window may change: the wallet, the settings, the calls to the
    // platform, the page shown, any window still open and the window's switches (its tabs, in
    // groups, are set afresh at each opening).
    std::string outcome(engine::GameObject& window, const std::string& key, engine::GameObject* selected) {
        std::vector<engine::ui::Toggle*> toggles;
        for (auto* t : window.getComponentsInChildren<engine::ui::Toggle>())
            if (!t->group()) toggles.push_back(t);
        std::vector<bool> before;
        for (auto* t : toggles) before.push_back(t->isOn());
        engine::ui::EventSystem::current()->setSelectedGameObject(selected);
        DesktopSdk::takeCalls();
        PlayerMgr& p = PlayerMgr::Instance();
        const Long2 money = p.Money(), diamond = p.Diamond();
        const int pieces = p.BuildingPieceCount();
        pressKey(key);
        wait(3);  // claimed coins land
        const UIFramework::UIPage* now = UIController::Instance()->CurrentPage();
        std::ostringstream o;
        o << "money " << (p.Money() != money) << " diamond " << (p.Diamond() != diamond) << " pieces "
          << p.BuildingPieceCount() - pieces << " building " << p.CurrentSelectBuildingId() << " weapon "
          << p.CurrentWeaponId() << " sound " << p.IsVolumePlay() << " vibrate " << p.IsVibrate() << " page "
          << (now == page_) << " window " << (now && now->HasAnyActiveWindow()) << " toggles";
        for (std::size_t i = 0; i < toggles.size(); ++i) o << ' ' << (toggles[i]->isOn() != before[i]);
        o << " calls";
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) o << ' ' << c.method;
        engine::ui::EventSystem::current()->setSelectedGameObject(nullptr);
        return o.str();
    }

    // Opens the window afresh for each of its selectables, selects it and presses Return: the
    // outcome is that of Escape with nothing selected.
    template <class W>
    void expectReturnIsTheBackKey(const std::string& path, const std::function<void()>& prepare = {},
                                  const std::any& arg = {}) {
        auto open = [&]() -> W* {
            W* w = UIController::Instance()->OpenWindow<W>(path, arg, false, true);
            wait(1);
            if (prepare) prepare();
            return w;
        };
        W* w = open();
        ASSERT_NE(w, nullptr) << path;
        const std::size_t count =
            w->gameObject().template getComponentsInChildren<engine::ui::Selectable>().size();
        ASSERT_GT(count, 0u) << path;
        const std::string escape = outcome(w->gameObject(), "Escape", nullptr);
        EXPECT_NE(escape.find("window 0"), std::string::npos) << path << ": " << escape;
        for (std::size_t i = 0; i < count; ++i) {
            w = open();
            auto all = w->gameObject().template getComponentsInChildren<engine::ui::Selectable>();
            if (all.size() != count) {
                ADD_FAILURE() << path << ": " << all.size() << " selectables after a key, not " << count;
                return;
            }
            if (!all[i]->interactable()) continue;
            engine::GameObject& s = all[i]->gameObject();
            EXPECT_EQ(outcome(w->gameObject(), "Return", &s), escape)
                << path << " with " << s.name() << " selected";
            if (UIController::Instance()->CurrentPage() != page_) {
                ADD_FAILURE() << path << ": the lobby was left";
                return;
            }
        }
        // Nothing was claimed or bought: the window opens as it did.
        w = open();
        EXPECT_EQ(w->gameObject().template getComponentsInChildren<engine::ui::Selectable>().size(), count)
            << path;
        pressKey("Escape");
        wait(1);
    }

    UIMainPage* page_ = nullptr;
};

TEST_F(LobbyReturnKeyTest, EveryLobbyWindowClosesOnReturnWhateverIsSelected) {
    expectReturnIsTheBackKey<UISettingWindow>(UIPrefabPath::UI_SettingWindow);
    expectReturnIsTheBackKey<UICommentWindow>(UIPrefabPath::UI_CommentWindow);
    expectReturnIsTheBackKey<UIShopPopup>(UIPrefabPath::UI_ShopPopup);
    expectReturnIsTheBackKey<UIShopPopup_Min>(UIPrefabPath::UI_ShopPopup_Min);
    expectReturnIsTheBackKey<UITaskWindow>(UIPrefabPath::UI_TaskWindow);
    expectReturnIsTheBackKey<UIHandbookWindow>(UIPrefabPath::UI_HandbookWindow);
    expectReturnIsTheBackKey<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    expectReturnIsTheBackKey<UIChangeBuildWindow>(UIPrefabPath::UI_ChangeBuildWindow, {}, std::any(true));
    // A locked skill selected shows its video and buy buttons.
    ASSERT_FALSE(PlayerMgr::Instance().IsSkillUnlock(SkillType::Tornado));
    expectReturnIsTheBackKey<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow, [] {
        EventDispatcher::Instance().TriggerEvent(
            EventArgsOne<SkillType>(EnumEventType::Event_WeaponWindow_SelectSkill, SkillType::Tornado));
    });
    // The weapon tab: its cells and its video.
    PlayerMgr::Instance().UnlockWeapon(1);
    expectReturnIsTheBackKey<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow, [] {
        auto* w = dynamic_cast<UIWeaponWindow*>(UIController::Instance()->ActiveUIPanel());
        ASSERT_NE(w, nullptr);
        for (engine::ui::Toggle* t : w->gameObject().getComponentsInChildren<engine::ui::Toggle>())
            if (t->gameObject().name() == "WeaponTab") t->setIsOn(true);
        engine::ui::EventSystem::current()->setSelectedGameObject(nullptr);
    });
}

// A lobby button stays selected after its window closes (and an upgrade after its purchase):
// Return then quits like Escape, and buys or opens nothing.
TEST_F(LobbyReturnKeyTest, ReturnOverTheLobbyQuitsWhateverIsSelected) {
    const std::string escape = outcome(page_->gameObject(), "Escape", nullptr);
    EXPECT_TRUE(rt_->app().quitRequested());
    const auto all = page_->gameObject().getComponentsInChildren<engine::ui::Selectable>();
    ASSERT_GT(all.size(), 8u);
    for (engine::ui::Selectable* s : all) {
        if (!s->interactable()) continue;
        const std::string name = s->gameObject().name();
        EXPECT_EQ(outcome(page_->gameObject(), "Return", &s->gameObject()), escape) << name << " selected";
        ASSERT_EQ(UIController::Instance()->CurrentPage(), page_) << name;
        if (page_->HasAnyActiveWindow()) pressKey("Escape");
        wait(1);
    }
}

// The keypad's Enter still submits, but only what a finger could press: a lobby button left
// selected under a window, or one the arrow keys would reach beneath it, is not pressed.
TEST_F(LobbyReturnKeyTest, TheSubmitKeyPressesNothingUnderAWindow) {
    engine::ui::EventSystem& events = *engine::ui::EventSystem::current();
    engine::GameObject& power = page_->_powerItem->_selfBtn->gameObject();
    const int level = PlayerMgr::Instance().PowerLv();
    auto* window = UIController::Instance()->OpenWindow<UISettingWindow>(UIPrefabPath::UI_SettingWindow, {},
                                                                         false, true);
    ASSERT_NE(window, nullptr);
    wait(1);
    events.setSelectedGameObject(&power);
    pressKey("Keypad Enter");
    wait(1);
    EXPECT_EQ(PlayerMgr::Instance().PowerLv(), level);
    EXPECT_EQ(UIController::Instance()->CurrentPage(), page_);
    // From a control of the window the arrows stay within it.
    for (const char* arrow : {"Down", "Left", "Right", "Up", "Down", "Down"}) {
        events.setSelectedGameObject(&window->_closeBtn->gameObject());
        pressKey(arrow);
        engine::GameObject* now = events.currentSelectedGameObject();
        ASSERT_NE(now, nullptr) << arrow;
        EXPECT_TRUE(now->transform().isChildOf(&window->transform())) << arrow << ": " << now->name();
    }
    events.setSelectedGameObject(nullptr);
    pressKey("Escape");
    wait(1);
    ASSERT_FALSE(page_->HasAnyActiveWindow());
    // Uncovered, the key presses the button.
    events.setSelectedGameObject(&power);
    pressKey("Keypad Enter");
    wait(1);
    EXPECT_EQ(PlayerMgr::Instance().PowerLv(), level + 1);
    events.setSelectedGameObject(nullptr);
}

}  // namespace screens_test
