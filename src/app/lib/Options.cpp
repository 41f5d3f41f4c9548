/*
 * Works out the default folders from the environment and from the running executable's path. main
 * calls these functions before it parses the command line, so its options can still replace either
 * folder.
 */
#include "app/lib/Options.h"

#include <cstdlib>
#include <system_error>

namespace ruinfield {

const char* version() {
    return RUINFIELD_VERSION;
}

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset, which avoids a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ruinfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ruinfield";
    return std::filesystem::current_path() / "ruinfield-data";
}

std::filesystem::path contentDirFor(const std::filesystem::path& executable,
                                    const std::filesystem::path& checkout) {
    if (executable.empty()) return checkout;
    // The install rules put the content at this path from the executable's folder.
    const std::filesystem::path installed =
        (executable.parent_path() / RUINFIELD_INSTALLED_CONTENT_DIR).lexically_normal();
    std::error_code error;
    // With an error code the check does not throw: a folder that cannot be examined counts as
    // absent and gives `checkout`.
    return std::filesystem::is_directory(installed, error) ? installed : checkout;
}

std::filesystem::path defaultContentDir() {
    std::error_code error;
    // On Linux this link names the running binary. If it cannot be read, an empty path goes on,
    // which selects the checkout's content.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return contentDirFor(error ? std::filesystem::path() : executable, RUINFIELD_CONTENT_DIR);
}

}  // namespace ruinfield
