// Whether a screen's layout is in the content, so that a button whose screen this build does
// not have does nothing rather than report a missing resource.
#pragma once

#include "engine/scene/Runtime.h"

#include <string>

namespace Ruinfield {

inline bool hasLayout(const std::string& path) {
    return engine::Runtime::get().assets().exists(path, {".json"});
}

}  // namespace Ruinfield
