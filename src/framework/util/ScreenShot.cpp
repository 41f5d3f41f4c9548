/*
 * Captures run as coroutines that first wait for the end of a frame, so the pixels they read
 * belong to a finished picture. Pixels come from the renderer's screen or from an off-screen
 * target that one camera draws into, then go through WritePicture, which picks the encoder from
 * the path. Callbacks run after the file is written. The running engine is looked up at each use,
 * and each capture copes with there being none.
 */
#include "framework/util/ScreenShot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "foundation/Utils.h"
#include "framework/util/FileHelper.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

using engine::Texture2D;

namespace {

engine::Renderer* renderer() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return rt ? rt->system<engine::Renderer>() : nullptr;
}

// "Shot.JPG" gives "jpg"; a path without a dot gives an empty string, which WritePicture then
// treats as PNG.
std::string lowerExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// The camera's view at the screen's size times ImageScale, as RGB; null without a renderer.
std::shared_ptr<Texture2D> renderCamera(engine::Camera& camera) {
    engine::Renderer* r = renderer();
    if (!r) return nullptr;
    // A 1920 by 1080 screen at scale 0.5 gives 960 by 540. The floor of 1 keeps a tiny or zero
    // scale from asking for an empty target.
    const int w = std::max(1, static_cast<int>(ScreenShot::ImageScale.x * float(r->screenWidth())));
    const int h = std::max(1, static_cast<int>(ScreenShot::ImageScale.y * float(r->screenHeight())));
    auto target = engine::RenderTexture::create(w, h);
    if (!target) return nullptr;
    // The camera borrows the new target for one draw only; its former target is put back before
    // the pixels are read, so later frames go where they went before.
    auto previous = camera.targetTexture();
    camera.setTargetTexture(target);
    r->renderCamera(camera);
    camera.setTargetTexture(previous);
    return std::make_shared<Texture2D>(
        Texture2D::fromImage(target->readPixels(), Texture2D::Format::RGB24, false));
}

// Set once the current frame has been drawn and ended.
std::shared_ptr<bool> frameEnd() {
    // The flag is shared because the engine's end-of-frame callback may run after the waiting
    // routine is gone. Without a runtime it is set at once, or the caller's loop would never end.
    auto ended = std::make_shared<bool>(false);
    if (engine::Runtime* rt = engine::Runtime::tryGet())
        rt->atEndOfFrame([ended] { *ended = true; });
    else
        *ended = true;
    return ended;
}

}  // namespace

void ScreenShot::WritePicture(const Texture2D& picture, const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == "jpg" || ext == "jpeg")
        Foundation::FileHelper::WriteBytes(path, picture.encodeToJPG(80));
    else
        Foundation::FileHelper::WriteBytes(path, picture.encodeToPNG());
}

std::string ScreenShot::ZentoFileName() {
    // UTC and eight hours, whatever the machine's time zone.
    const auto t = engine::Time::now() + std::chrono::hours(8);
    // gmtime adds no zone of its own, so the eight hours count once: 20:30:05 UTC is named
    // 04-30-05 of the next day.
    return fmt::format("{:%Y-%m-%d %H-%M-%S}.png", fmt::gmtime(engine::Time::WallClock::to_time_t(t)));
}

engine::Routine ScreenShot::CaptureByReadPixels(PathTextureCallback callback) {
    for (auto ended = frameEnd(); !*ended;) co_await engine::NextFrame{};
    engine::Renderer* r = renderer();
    // Ends without calling the callback, so a caller can't count on being called back.
    if (!r) {
        engine::Log::error("ScreenShot: no renderer to read");
        co_return;
    }
    auto picture =
        std::make_shared<Texture2D>(Texture2D::fromImage(r->readPixels(), Texture2D::Format::ARGB32, false));
    picture->apply();
    const std::string path = Utils::GetDefaultFilePath() + GenerateFilename("jpg");
    WritePicture(*picture, path);
    callback(path, picture);
}

engine::Routine ScreenShot::CaptureByCamera(engine::Ref<engine::Camera> camera, TextureCallback callback,
                                            std::string savePath) {
    for (auto ended = frameEnd(); !*ended;) co_await engine::NextFrame{};
    // Checked after the wait, since the camera may have been destroyed meanwhile.
    if (!camera) co_return;
    auto picture = renderCamera(*camera);
    if (!picture) {
        engine::Log::error("ScreenShot: the camera could not be drawn");
        co_return;
    }
    picture->apply();
    for (auto ended = frameEnd(); !*ended;) co_await engine::NextFrame{};
    if (!savePath.empty()) WritePicture(*picture, savePath);
    callback(picture);
}

engine::Routine ScreenShot::CaptureByCamera(engine::Ref<engine::Camera> camera,
                                            PathTextureCallback callback) {
    // The path is fixed when the capture is requested and goes both to the writer and into the
    // wrapped callback, so the two name the same file.
    std::string path = Utils::GetDefaultFilePath() + GenerateFilename("png");
    return CaptureByCamera(
        camera,
        [callback = std::move(callback), path](std::shared_ptr<Texture2D> picture) {
            callback(path, std::move(picture));
        },
        path);
}

engine::Routine ScreenShot::CaptureByZento(std::string fullPath,
                                           engine::Action<const std::string&> callback) {
    if (fullPath.empty()) fullPath = Utils::GetDefaultFilePath() + ZentoFileName();
    const float started = engine::Time::realtimeSinceStartup();
    // The capture writes at the end of the frame; only its own write counts as done.
    auto written = std::make_shared<bool>(false);
    if (engine::Runtime* rt = engine::Runtime::tryGet()) {
        // Captures by value, since this may run after the routine has timed out and ended. A
        // missing renderer or a failed write leaves the flag false, and the caller then learns of
        // it through the time-out.
        rt->atEndOfFrame([fullPath, written] {
            engine::Renderer* r = renderer();
            if (!r) return;
            try {
                WritePicture(Texture2D::fromImage(r->readPixels()), fullPath);
                *written = true;
            } catch (const std::exception& e) {
                engine::Log::error("ScreenCapture: {}", e.what());
            }
        });
    }
    for (;;) {
        const float elapsed = engine::Time::realtimeSinceStartup() - started;
        // Tested before the time-out, so a write that finishes just as 5 s pass still counts. The
        // flag keeps an older file at the same path from passing as this capture.
        if (*written && Utils::IsFileExistByPath(fullPath)) {
            engine::Log::info("ScreenCapture done，total time：{}s  Path==={}", elapsed, fullPath);
            callback(fullPath);
            co_return;
        }
        if (elapsed >= 5.0f) {
            const std::string message = "ScreenCapture timeout!!!Path===" + fullPath;
            engine::Log::error("{}", message);
            // The message arrives through the same parameter as a path, so the receiver has to
            // tell them apart by the text.
            callback(message);
            co_return;
        }
        co_await engine::WaitRealSeconds{0.05f};
    }
}
