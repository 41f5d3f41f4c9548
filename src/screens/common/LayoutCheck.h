// Whether a screen's layout is in the content, so that a button whose screen this build does
// not have does nothing; the missing layout is reported as a missing resource.
#pragma once

#include "ui/UIController.h"

#include <string>

namespace Ruinfield {

inline bool hasLayout(const std::string& path) {
    return UIFramework::UIController::LoadTemplate(path) != nullptr;
}

}  // namespace Ruinfield
