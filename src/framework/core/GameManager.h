// The bootstrap of the client framework: InitGameCore puts the framework's per-frame services
// on a launcher object, and Update ticks them once a frame. The game's own start-up does not
// call it; a host that wants the framework does.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/FrameworkManager.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace TarnFramework {

class SceneMgr;
class TimerManager;
class AutoResGCMgr;
class UIMgr;
class InputMgr;

// The network message center, as the bootstrap needs it: set up once, ticked each frame.
struct NetMessageCenterLink {
    IManager* manager = nullptr;
    IUpdateProxy* updater = nullptr;
};

class GameManager {
public:
    static GameManager& Instance();
    ~GameManager();

    void InitGameCore(engine::GameObject* gameObject);
    void GameStart();
    // The frame's scaled delta time.
    void Update(float deltaTime);
    void LateUpdate(float) {}
    void FixedUpdate(float) {}
    void OnApplicationQuit() {}
    void OnApplicationPause(bool) {}
    void OnApplicationFocus(bool) {}

    // The older UI layer's manager; null, with a warning, while none is installed.
    UIMgr* GetUIMgr();
    // Makes and keeps the one UI manager, for hosts that run the older UI layer.
    UIMgr& InstallUIMgr();
    SceneMgr* GetSceneMgr();
    void ApplicationQuit();

    bool IsInit() const { return init; }

    // Where the bootstrap finds the network message center; the socket layer sets it.
    static void SetNetMessageCenterSource(std::function<NetMessageCenterLink()> source);

private:
    GameManager() = default;

    bool init = false;
    engine::ObjectRef gameLauncherObj;
    engine::Ref<SceneMgr> sceneMgr;
    TimerManager* timerManager = nullptr;
    NetMessageCenterLink netMessageCenter;
    AutoResGCMgr* autoResGCMgr = nullptr;
    std::unique_ptr<UIMgr> uiMgr;
    engine::Ref<InputMgr> inputMgr;
};

}  // namespace TarnFramework
