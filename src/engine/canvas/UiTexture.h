// Pixels the UI draws with: CPU pixels that the canvas renderer uploads when first drawn (and
// again after a change), or a texture already on the GPU such as a render target.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine::ui {

struct UiTexture {
    std::shared_ptr<const engine::Image> pixels;  // rows from the top
    std::shared_ptr<Texture> gpu;                 // made from `pixels`, or given
    unsigned version = 1;                         // bumped when `pixels` change
    unsigned uploaded = 0;                        // the version `gpu` holds
    // Rows changed since the last upload, when only some did; an empty range means all.
    int dirtyTop = 0, dirtyBottom = 0;

    // Texture coordinates: 0 is the first row, which is the top for `pixels`.
    bool topDown() const { return pixels != nullptr; }
    int width() const { return pixels ? pixels->width : (gpu ? gpu->width() : 1); }
    int height() const { return pixels ? pixels->height : (gpu ? gpu->height() : 1); }
};

}  // namespace engine::ui
