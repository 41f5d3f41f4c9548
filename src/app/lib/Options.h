// How the game was asked to start: folders, log and device settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ruinfield {

struct Options {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    bool verbose = false;
    std::optional<std::string> language;  // device language tag; the system's when unset
    std::string firstScene = "Scenes/Launcher";
};

const char* version();
// The folder the game keeps its files in when none is given: $XDG_DATA_HOME/ruinfield,
// else ~/.local/share/ruinfield.
std::filesystem::path defaultDataDir();
std::filesystem::path defaultContentDir();

}  // namespace ruinfield
