// Captures of the screen, or of what one camera sees, into a texture and a file in the data
// folder. Each capture is a routine for the caller to run; the drawn frame comes from the
// running engine's renderer. A capture reports a path only once its own file is written
// there, encoded as its name's extension says.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handles.h"
#include "engine/texture/Texture2D.h"

#include <memory>
#include <string>

class ScreenShot {
public:
    using TextureCallback = engine::Action<std::shared_ptr<engine::Texture2D>>;
    using PathTextureCallback = engine::Action<const std::string&, std::shared_ptr<engine::Texture2D>>;

    static inline engine::Vec2 ImageScale{1, 1};  // applied to the screen's size by the camera captures

    // The whole screen, as JPEG at quality 80 to "LastScreenShot.jpg".
    static engine::Routine CaptureByReadPixels(PathTextureCallback callback);
    // One camera; written to `savePath` when one is given.
    static engine::Routine CaptureByCamera(engine::Ref<engine::Camera> camera, TextureCallback callback,
                                           std::string savePath);
    // One camera, written to "LastScreenShot.png".
    static engine::Routine CaptureByCamera(engine::Ref<engine::Camera> camera, PathTextureCallback callback);
    // The engine's own capture to a PNG file; without a path, named by the time at UTC+8.
    // The callback gets the path, or after 5 s of real time the time-out message.
    static engine::Routine CaptureByZento(std::string fullPath, engine::Action<const std::string&> callback);

    static std::string GenerateFilename(const std::string& suffix) { return "LastScreenShot." + suffix; }
    // "yyyy-MM-dd HH-mm-ss.png" of the wall clock at UTC+8.
    static std::string ZentoFileName();
    // Writes the picture as PNG or JPEG (quality 80) by the path's extension.
    static void WritePicture(const engine::Texture2D& picture, const std::string& path);
};
