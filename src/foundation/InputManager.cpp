/*
 * Runs the optional stick hooks from Init and Dispose while the manager's flag is on, so
 * SetVirtualRocker has to come before Init, and empties the four touch handlers on Dispose
 * whatever the flag says.
 */
#include "foundation/InputManager.h"

namespace ViredoVodededod {

VirtualRockerHooks& InputManager::rocker() {
    static VirtualRockerHooks hooks;
    return hooks;
}

void InputManager::SetVirtualRocker(VirtualRockerHooks hooks) {
    rocker() = std::move(hooks);
}

void InputManager::Init(bool enableVirtualRocker) {
    _enableVirtualRocker = enableVirtualRocker;
    if (_enableVirtualRocker && rocker().init) rocker().init();
}

void InputManager::Dispose() {
    if (_enableVirtualRocker && rocker().dispose) rocker().dispose();
    _onPlayerTouchBegin.Clear();
    _onPlayerTouchMove.Clear();
    _onPlayerTouchMovePos.Clear();
    _onPlayerTouchEnd.Clear();
}

}  // namespace ViredoVodededod
