/*
 * Polls the touches each frame and moves the object against the first finger's drag.
 */
#include "gameplay/build/CameraMoveTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Ruinfield {

void CameraMoveTest::update() {
    const engine::Input& input = engine::Runtime::get().input();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.touch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    const engine::Vec2 d = touch.deltaPosition;
    // A drag of (3, 4) shifts the object by (-3, 0, -4).
    transform().setPosition(transform().position() + engine::Vec3(-d.x, 0, -d.y));
}

}  // namespace Ruinfield
