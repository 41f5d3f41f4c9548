// Loads pictures from web addresses or local paths into textures and UI images, keeping the
// downloaded ones in a disk cache under the data folder ("ImageCache/", one PNG per address,
// named by the address's 32-bit FNV-1a hash in decimal). Only a picture that decoded is cached.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/texture/Texture2D.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AsyncLoadImage : public Singleton<AsyncLoadImage> {
public:
    // The data folder followed by "/ImageCache/".
    const std::string& ImageCachePath();
    void Init() override;

    // Routines for the caller to run on a component of its own (startRoutine).
    // Fills `image` with the picture at `url`, then calls back once.
    engine::Routine Load(engine::Component& host, std::string url, engine::Ref<engine::ui::Image> image,
                         engine::Action<> callback);
    // Fills `texture` through the cache; on failure it stays as it was. Calls back in any case.
    engine::Routine LoadTexture2D(engine::Component& host, std::string url,
                                  std::shared_ptr<engine::Texture2D> texture, engine::Action<> callback);
    // Decodes PNG or JPEG bytes into `texture`; without bytes or texture, ends at once.
    engine::Routine LoadTexture2D(engine::Component& host, std::vector<std::uint8_t> bytes,
                                  std::shared_ptr<engine::Texture2D> texture, engine::Action<> callback);

    // The cache file's name for an address.
    static std::string CacheName(const std::string& url);
    // The address a path is fetched from: "file:///" before a path without a scheme.
    static std::string FetchAddress(std::string path);

private:
    std::string imageCachePath;
};
