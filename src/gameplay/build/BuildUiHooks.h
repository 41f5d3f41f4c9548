// Build mode's calls up into the screens: the flight of a building piece from the build page's
// icon to the building, the toast shown when no piece is held, and the completion window.
// Wired once by the application.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace Ruinfield {

struct BuildUiHooks {
    // Flies the picture of `path` from the world point `startPos` of the canvas to where the main
    // camera sees the world point `target`, scaling from `startScale` to `endScale`.
    static inline std::function<void(const std::string& path, engine::Vec3 startPos, engine::Vec3 target,
                                     std::shared_ptr<engine::ui::Sprite> sprite, float startScale,
                                     float endScale)>
        PlayBuildPieceFlimo;
    // The build-mode toast with the text of `textId`; ignored while a toast shows.
    static inline std::function<void(int textId)> ShowUsePropTips;
    // Opens the completion window of the building `buildingId` over the build page.
    static inline std::function<void(int buildingId)> OpenCompleteWindow;
};

}  // namespace Ruinfield
