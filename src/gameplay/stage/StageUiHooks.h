// The stage's calls up into the screens: the UI effects controller plays the touch aim mark,
// and the mark jumps (with its pulse) or moves to a finger. Wired once by the application.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Ruinfield {

struct StageUiHooks {
    // Plays the UI effect of `path` with its arguments; the effect's object, or null when it
    // is not a touch aim mark.
    static inline std::function<engine::GameObject*(const std::string& path,
                                                    const std::vector<std::any>& args)>
        PlayTouchAim;
    // Places a live aim mark: with `animate` it jumps and pulses, otherwise it only moves.
    static inline std::function<void(engine::GameObject& mark, const std::vector<std::any>& args,
                                     bool animate)>
        AimAt;
};

}  // namespace Ruinfield
