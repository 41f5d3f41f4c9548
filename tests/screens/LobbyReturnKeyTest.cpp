// Return is the back key over the lobby and its windows: with any of their buttons or switches
// selected (a tap leaves it so), Return does what Escape does and presses nothing.
#include "ScreenFixture.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "screens/arsenal/UIWeaponWindow.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "screens/lobby/UICommentWindow.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/lobby/UISettingWindow.h"
#include "screens/shop/UIShopPopup.h"
#include "screens/tasks/UITaskWindow.h"
#include "ui/UIController.h"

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
        page_ = UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage);
        wait(1);
        // Enough to buy anything, so no button is stopped by its price.
        PlayerMgr::Instance().AddMoney(Long2(1e30));
        PlayerMgr::Instance().AddDiamond(Long2(1e9));
    }
    ~LobbyReturnKeyTest() override { UpItemConfigMgr::Release(); }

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
        const double money = p.Money().x, diamond = p.Diamond().x;
        const int pieces = p.BuildingPieceCount();
        pressKey(key);
        wait(1);
        std::ostringstream o;
        o << "money " << p.Money().x - money << " diamond " << p.Diamond().x - diamond << " pieces "
          << p.BuildingPieceCount() - pieces << " sound " << p.IsVolumePlay() << " vibrate " << p.IsVibrate()
          << " page " << (UIController::Instance()->CurrentPage() == page_) << " window "
          << page_->HasAnyActiveWindow() << " toggles";
        for (std::size_t i = 0; i < toggles.size(); ++i) o << ' ' << (toggles[i]->isOn() != before[i]);
        o << " calls";
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) o << ' ' << c.method;
        engine::ui::EventSystem::current()->setSelectedGameObject(nullptr);
        return o.str();
    }

    // Opens the window afresh for each of its selectables, selects it and presses Return: the
    // outcome is that of Escape with nothing selected.
    template <class W>
    void expectReturnIsTheBackKey(const std::string& path) {
        auto open = [&]() -> W* {
            W* w = UIController::Instance()->OpenWindow<W>(path, {}, false, true);
            wait(1);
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
            ASSERT_EQ(all.size(), count) << path;
            if (!all[i]->interactable()) continue;
            engine::GameObject& s = all[i]->gameObject();
            EXPECT_EQ(outcome(w->gameObject(), "Return", &s), escape)
                << path << " with " << s.name() << " selected";
            if (UIController::Instance()->CurrentPage() != page_) return;
        }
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
}

// The lobby's button that opened a window stays selected after it closes: Return then quits
// and opens nothing.
TEST_F(LobbyReturnKeyTest, ReturnOverTheLobbyQuitsWithAButtonSelected) {
    const std::pair<const char*, engine::Ref<UIFramework::MyButton>*> buttons[] = {
        {"settings", &page_->_settingBtn}, {"tasks", &page_->_taskBtn}, {"handbook", &page_->_handbookBtn},
        {"arsenal", &page_->_weaponBtn},   {"play", &page_->_playBtn},  {"build", &page_->_buildBtn}};
    for (const auto& [name, b] : buttons) {
        ASSERT_NE(b->get(), nullptr) << name;
        engine::ui::EventSystem::current()->setSelectedGameObject(&b->get()->gameObject());
        DesktopSdk::takeCalls();
        pressKey("Return");
        wait(1);
        EXPECT_TRUE(rt_->app().quitRequested());
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) ADD_FAILURE() << name << ": " << c.method;
        ASSERT_EQ(UIController::Instance()->CurrentPage(), page_) << name;
        EXPECT_FALSE(page_->HasAnyActiveWindow()) << name;
        if (page_->HasAnyActiveWindow()) pressKey("Escape");
        wait(1);
    }
}

}  // namespace screens_test
