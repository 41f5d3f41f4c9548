// The dormant touch path's hub: four handler points, touch began, moved (an offset from where
// the touch began), moved (the position) and ended.
//
// The on-screen stick sits on the UI floor above; it plugs in through SetVirtualRocker, and
// Init(true) and Dispose start and stop it through those hooks.
#pragma once

#include "foundation/PlayerInputHandler.h"
#include "foundation/Singleton.h"

#include <functional>

namespace ViredoVodededod {

struct VirtualRockerHooks {
    std::function<void()> init;
    std::function<void()> dispose;
};

class InputManager : public MonoSingleton<InputManager> {
    RF_COMPONENT(InputManager, MonoSingleton<InputManager>)
public:
    static void SetVirtualRocker(VirtualRockerHooks hooks);

    void Init(bool enableVirtualRocker);
    void Dispose() override;

    PlayerInputHandler& OnPlayerTouchBegin() { return _onPlayerTouchBegin; }
    PlayerInputHandler& OnPlayerTouchMove() { return _onPlayerTouchMove; }
    PlayerInputHandler& OnPlayerTouchMovePos() { return _onPlayerTouchMovePos; }
    PlayerInputHandler& OnPlayerTouchEnd() { return _onPlayerTouchEnd; }

private:
    static VirtualRockerHooks& rocker();

    bool _enableVirtualRocker = false;
    PlayerInputHandler _onPlayerTouchBegin;
    PlayerInputHandler _onPlayerTouchMove;
    PlayerInputHandler _onPlayerTouchMovePos;
    PlayerInputHandler _onPlayerTouchEnd;
};

}  // namespace ViredoVodededod
