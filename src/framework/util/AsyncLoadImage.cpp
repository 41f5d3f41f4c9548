/*
 * A load looks for the address in the disk cache, fetches the cached file or the address itself
 * through one web request, decodes it into the texture and, if it was not cached, writes it there.
 * Load builds on this for UI images: it runs the texture routine on the host, waits for a shared
 * flag and then makes a sprite. The routines wait frame by frame and don't block.
 */
#include "framework/util/AsyncLoadImage.h"

#include "engine/canvas/Sprite.h"
#include "engine/net/WebRequest.h"
#include "foundation/DebugUtil.h"
#include "foundation/Utils.h"
#include "framework/util/FileHelper.h"

using engine::Texture2D;

const std::string& AsyncLoadImage::ImageCachePath() {
    if (imageCachePath.empty()) imageCachePath = Utils::GetDefaultFilePath() + "ImageCache/";
    return imageCachePath;
}

void AsyncLoadImage::Init() {
    Foundation::FileHelper::Mkdir(ImageCachePath(), false);
}

std::string AsyncLoadImage::CacheName(const std::string& url) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : url) {
        h ^= c;
        h *= 16777619u;
    }
    // The hash is written as a signed number, so names can begin with a minus: 4294967295 becomes
    // "-1". Dropping the cast would orphan such files in existing caches.
    return std::to_string(static_cast<std::int32_t>(h));
}

std::string AsyncLoadImage::FetchAddress(std::string path) {
    if (path.find("file://") != std::string::npos || path.find("http://") != std::string::npos ||
        path.find("https://") != std::string::npos)
        return path;
    path.erase(0, path.find_first_not_of('/'));
    return "file:///" + engine::net::escapeUrlPath(path);  // a space or "#" names the same file
}

engine::Routine AsyncLoadImage::LoadTexture2D(engine::Component& /*host*/, std::string url,
                                              std::shared_ptr<Texture2D> texture, engine::Action<> callback) {
    // This exit makes no callback. Load checks the address and creates the texture beforehand, so
    // its wait for the flag doesn't get stuck here.
    if (url.empty() || !texture) co_return;
    // The name comes from the address as given, before FetchAddress changes it, so local paths are
    // cached as well.
    const std::string cacheFile = ImageCachePath() + CacheName(url);
    const bool fromCache = Foundation::FileHelper::IsFileExist(cacheFile);
    const std::string path = FetchAddress(fromCache ? cacheFile : url);
    DebugUtil::Info("filePath:" + path);
    {
        const auto request = std::make_shared<engine::net::WebRequest>(path);
        while (!request->isDone()) co_await engine::NextFrame{};
        if (request->failed()) {
            DebugUtil::Error("LoadFileError:" + request->error() + ", URL:" + path);
        } else if (!texture->loadImage(request->bytes())) {
            DebugUtil::Error("LoadFileError:not a PNG or JPEG picture, URL:" + path);
        } else if (!fromCache) {
            // The folder may have been deleted since Init. The picture is encoded anew, so a JPEG
            // is also stored as PNG.
            Foundation::FileHelper::Mkdir(ImageCachePath(), false);
            Foundation::FileHelper::WriteBytes(cacheFile, texture->encodeToPNG());
        }
    }
    co_await engine::NextFrame{};
    // Reached after a failure too; the callback isn't told which it was.
    callback();
}

engine::Routine AsyncLoadImage::LoadTexture2D(engine::Component& /*host*/, std::vector<std::uint8_t> bytes,
                                              std::shared_ptr<Texture2D> texture, engine::Action<> callback) {
    if (bytes.empty() || !texture) co_return;
    // The callback follows whether or not the bytes decode.
    texture->loadImage(bytes);
    co_await engine::NextFrame{};
    callback();
}

engine::Routine AsyncLoadImage::Load(engine::Component& host, std::string url,
                                     engine::Ref<engine::ui::Image> image, engine::Action<> callback) {
    if (url.empty() || !image) co_return;
    // A placeholder of one pixel, which the image is given if the load fails.
    auto texture = std::make_shared<Texture2D>(1, 1);
    // The callback is told once, when the image shows the picture; the load only says it ended.
    const auto loaded = std::make_shared<bool>(false);
    // The flag is shared because either routine may end before the other.
    host.startRoutine(
        LoadTexture2D(host, std::move(url), texture, engine::Action<>([loaded] { *loaded = true; })));
    while (!*loaded) co_await engine::NextFrame{};
    // The image may have been destroyed during the wait; the callback is made even then.
    if (image)
        image->setSprite(
            engine::ui::Sprite::fromImage(std::make_shared<const engine::Image>(texture->toImage())));
    co_await engine::NextFrame{};
    callback();
}
