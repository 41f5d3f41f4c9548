#include "app/lib/Options.h"

#include <cstdlib>

namespace ruinfield {

const char* version() {
    return RUINFIELD_VERSION;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ruinfield";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ruinfield";
    return std::filesystem::current_path() / "ruinfield-data";
}

std::filesystem::path defaultContentDir() {
    return RUINFIELD_CONTENT_DIR;
}

}  // namespace ruinfield
