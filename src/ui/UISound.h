// How the UI plays its click sounds: through a player that the application wires to the
// game's audio manager. Until then a sound asked for goes nowhere.
#pragma once

#include <functional>
#include <string>

namespace UIFramework {

class UISound {
public:
    using Player = std::function<void(const std::string& clipName)>;
    // Plays `clipName` once as a 2D sound at normal speed.
    static void Play(const std::string& clipName);
    static void SetPlayer(Player player);
};

}  // namespace UIFramework
