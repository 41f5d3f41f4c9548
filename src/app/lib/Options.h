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
// The content folder to load when none is given: the installed one beside the running
// executable, else this checkout's.
std::filesystem::path defaultContentDir();
// The choice itself: for PREFIX/bin/ruinfield, the folder PREFIX/share/ruinfield/content when it
// exists, else `checkout`. An empty `executable` (its path unknown) chooses `checkout`.
std::filesystem::path contentDirFor(const std::filesystem::path& executable,
                                    const std::filesystem::path& checkout);

}  // namespace ruinfield
