/*
 * Boots the framework's services and ticks them from one place. InitGameCore attaches the scene
 * and input components to the launcher object, links the network center and ends in GameStart,
 * which sets up the timers and the network and opens the gate that Update checks. Update then
 * passes the frame time to the timers, the network and the memory collector. The collector's
 * countdown and the Escape key handling are defined here as well.
 */
#include "framework/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/Singleton.h"
#include "framework/core/AutoResGCMgr.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/InputMgr.h"
#include "framework/core/SceneMgr.h"
#include "framework/net/NetMessageCenter.h"
#include "framework/ui/UIMgr.h"

namespace TarnFramework {

namespace {
// A function-local static is built on first use, so a source can be set before any GameManager
// exists.
std::function<NetMessageCenterLink()>& netSource() {
    static std::function<NetMessageCenterLink()> source;
    return source;
}
}  // namespace

// One bootstrap per run: a new engine runtime starts with a bootstrap not yet started. The
// holder is never destroyed, so the last bootstrap is not torn down after the message bus it
// is registered with at exit.
GameManager& GameManager::Instance() {
    static auto& instance = *new std::unique_ptr<GameManager>();
    static engine::LifeToken run;
    const engine::LifeToken now = singleton_detail::currentRun();
    if (!instance || !singleton_detail::sameRun(run, now)) {
        // The constructor is private, so make_unique could not reach it. The replaced manager is
        // destroyed here, and references taken in an earlier run end with it.
        instance.reset(new GameManager());
        run = now;
        // The collector counts its thirty seconds in this run, not an earlier run's.
        AutoResGCMgr::Release();
    }
    return *instance;
}

// Defined here because destroying the unique_ptr needs the complete UIMgr, which the header only
// declares.
GameManager::~GameManager() = default;

void GameManager::SetNetMessageCenterSource(std::function<NetMessageCenterLink()> source) {
    netSource() = std::move(source);
}

void GameManager::InitGameCore(engine::GameObject* gameObject) {
    init = false;
    gameLauncherObj = gameObject;
    sceneMgr = gameObject ? gameObject->addComponent<SceneMgr>() : nullptr;
    timerManager = &TimerManager::Instance();
    inputMgr = gameObject ? gameObject->addComponent<InputMgr>() : nullptr;
    NetWork::NetMessageCenter& center = NetWork::NetMessageCenter::Instance();
    netMessageCenter = netSource() ? netSource()() : NetMessageCenterLink{&center, &center};
    autoResGCMgr = &AutoResGCMgr::Instance();
    CommonUtil::Initialize();
    GameStart();
}

void GameManager::GameStart() {
    TimerManager::Instance().Init();
    // A source that gave no manager during InitGameCore is asked once more before Init.
    if (!netMessageCenter.manager && netSource()) netMessageCenter = netSource()();
    if (netMessageCenter.manager) netMessageCenter.manager->Init();
    init = true;
}

void GameManager::Update(float deltaTime) {
    if (!init) return;
    TimerManager::Instance().Update(deltaTime);
    if (netMessageCenter.updater) netMessageCenter.updater->Update(deltaTime);
    AutoResGCMgr::Instance().Update(deltaTime);
}

UIMgr* GameManager::GetUIMgr() {
    if (!uiMgr) engine::Log::warning("uiMgr构造异常");
    return uiMgr.get();
}

UIMgr& GameManager::InstallUIMgr() {
    if (!uiMgr) uiMgr = std::make_unique<UIMgr>();
    return *uiMgr;
}

SceneMgr* GameManager::GetSceneMgr() {
    SceneMgr* s = sceneMgr.get();
    if (!s || s->destroying()) {
        engine::Log::warning("sceneMgr构造异常");
        return nullptr;
    }
    return s;
}

void GameManager::ApplicationQuit() {
    engine::Runtime::get().app().quit();
}

void AutoResGCMgr::Update(float dt) {
    gcTick += dt;
    // The total goes back to 0, not down by one interval: with 30 seconds, 29.9 + 0.2 clears
    // memory and drops the extra 0.1.
    if (gcTick >= static_cast<float>(AutoGCInterval)) {
        CommonHelper::ClearMemory();
        gcTick = 0;
    }
}

void InputMgr::update() {
    if (engine::Runtime::get().input().getKey("Escape")) ConfirmQuit();
}

void InputMgr::ConfirmQuit() {
    engine::Runtime::get().app().quit();
}

}  // namespace TarnFramework
