// The application's life and the device it runs on, as the game sees them.
#pragma once

#include "engine/core/Delegate.h"

#include <filesystem>
#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class Application {
public:
    // Folder for the save and other files of the player.
    std::filesystem::path persistentDataPath;
    // Device language as a tag: "en", "zh-Hans", "ja", ...
    std::string systemLanguage = "en";
    Reachability reachability = Reachability::ViaLocalArea;
    int targetFrameRate = 30;
    bool screenSleep = true;

    bool paused() const { return paused_; }
    bool quitRequested() const { return quit_; }

    // Raised with true as the application goes to the background, false as it returns.
    Event<bool> onPause;
    Event<> onQuit;

    void quit() { quit_ = true; }
    // Called by the host; tells every live component and the listeners. While paused the game
    // gets no frames, and the time away is not the game's: only the wall and real clocks see it.
    void setPaused(bool paused);
    void notifyQuit();

private:
    bool paused_ = false;
    bool quit_ = false;
};

// The device language as a tag, from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::string detectSystemLanguage();

}  // namespace engine
