// Turns the first finger into three events (begin, move, end) for the stage, and drops a touch
// that begins on the UI, together with its moves and its end, and a second finger that is left
// on the screen when the first lifts.
#pragma once

#include "engine/core/Math.h"
#include "foundation/PlayerInputHandler.h"
#include "foundation/Singleton.h"

namespace Ruinfield {

class PlayerInputManager : public MonoSingleton<PlayerInputManager> {
    RF_COMPONENT(PlayerInputManager, MonoSingleton<PlayerInputManager>)
public:
    ViredoVodededod::PlayerInputHandler& OnPlayerTouchBegin() { return _onPlayerTouchBegin; }
    ViredoVodededod::PlayerInputHandler& OnPlayerTouchMove() { return _onPlayerTouchMove; }
    ViredoVodededod::PlayerInputHandler& OnPlayerTouchEnd() { return _onPlayerTouchEnd; }
    // Whether any UI element lies under a screen point in pixels.
    bool PointerOverUI(engine::Vec2 mousePosition) const;
    // Drops every listener of the three events.
    void Dispose() override;

protected:
    void update() override;

private:
    ViredoVodededod::PlayerInputHandler _onPlayerTouchBegin;
    ViredoVodededod::PlayerInputHandler _onPlayerTouchMove;
    ViredoVodededod::PlayerInputHandler _onPlayerTouchEnd;
    bool _beginTouch = false;
};

}  // namespace Ruinfield
