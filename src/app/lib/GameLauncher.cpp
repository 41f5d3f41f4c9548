#include "app/lib/GameLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/NTPDate.h"
#include "game/countdown/CountDownCtrl.h"
#include "game/notify/NotificationInfoCtrl.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/preview/WeaponPreviewCtrl.h"
#include "gameplay/stage/GunCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/lobby/UILoadingPage.h"
#include "ui/RedDotCtrl.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

namespace ruinfield {

namespace {
std::optional<ConfigError>& launchError() {
    static std::optional<ConfigError> error;
    return error;
}
}  // namespace

const std::optional<ConfigError>& GameLauncher::LaunchError() {
    return launchError();
}

void GameLauncher::awake() {
    if (_launched) return;
    _launched = true;
    engine::Runtime& rt = engine::Runtime::get();
    engine::Log::setEnabled(false);
    rt.app().targetFrameRate = 30;
    rt.world().dontDestroyOnLoad(&gameObject());
    PlatformFactory::Instance().initSDK();
    rt.app().screenSleep = false;
    if (!InitConfig()) return;
    InitCtrl();
    StartGame();
    rt.assets().releaseUnused();
}

bool GameLauncher::InitConfig() {
    launchError() = runConfigStep();
    if (!launchError()) return true;
    // Nothing can run without it: the start stops here and names the table.
    engine::Runtime::get().app().quit();
    return false;
}

void GameLauncher::InitCtrl() {
    Ruinfield::GunCtrl::Instance().Init();
    Ruinfield::UIFxCtrl::Instance()->Init();
    UIFramework::RedDotCtrl::Instance().Init();
    if (Ruinfield::WeaponPreviewCtrl* rig = Ruinfield::WeaponPreviewCtrl::Instance()) rig->Init();
    Ruinfield::CountDownCtrl::Instance()->Init();
}

void GameLauncher::StartGame() {
    // The loading page leads to the lobby, from which every other screen is reached, and every
    // stage plays on the in-game page: without one of them the game would come to a screen with
    // nothing on it, so the start stops here and names the layout.
    for (const std::string* layout :
         {&UIFramework::UIPrefabPath::UI_LoadingPage, &UIFramework::UIPrefabPath::UI_MainPage,
          &UIFramework::UIPrefabPath::UI_GamePage}) {
        if (Ruinfield::hasLayout(*layout)) continue;
        launchError() = ConfigError{*layout, "the layout is missing or unreadable", "screen"};
        engine::Runtime::get().app().quit();
        return;
    }
    // Without an argument the page loads the current stage's scene and then opens the lobby.
    if (auto* ui = UIFramework::UIController::Instance())
        ui->OpenPage<Ruinfield::UILoadingPage>(UIFramework::UIPrefabPath::UI_LoadingPage);
}

void GameLauncher::update() {
    // The lobby quits at a single press itself; saving is the quit step's.
    if (!engine::Runtime::get().input().getKeyDown("Escape")) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _escTime < kQuitPressWindow) {
        Quit();
        return;
    }
    _escTime = now;
}

void GameLauncher::Quit() {
    onApplicationQuit();
    engine::Runtime::get().app().quit();
}

void GameLauncher::onApplicationPause(bool pause) {
    auto& player = Ruinfield::PlayerMgr::Instance();
    if (!player.GetPlayer()) return;
    if (!pause) {
        player.UpdateLoginTime();
        return;
    }
    if (auto* ntp = Foundation::NTPDate::Instance()) ntp->Date();
    player.RecordPlayer();
    if (auto* notify = Ruinfield::NotificationInfoCtrl::Instance()) notify->RegisterMessage();
}

void GameLauncher::onApplicationQuit() {
    auto& player = Ruinfield::PlayerMgr::Instance();
    if (player.GetPlayer()) player.RecordPlayer();
}

}  // namespace ruinfield
