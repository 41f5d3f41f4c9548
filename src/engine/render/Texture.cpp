/*
 * Uploads RGBA pixels into a GL texture and owns its name until destruction. fromImage checks the
 * context and the sizes before it creates anything, so a refusal leaves no GL object behind, and
 * update later overwrites a rectangle within the size fixed then. Both leave the texture bound.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromImage(const Image& image, Filter filter, Wrap wrap) {
    if (!gpu::hasContext()) {
        Log::error("cannot make a {}x{} texture: no GL context", image.width, image.height);
        return nullptr;
    }
    if (image.width <= 0 || image.height <= 0) {
        Log::error("cannot make a texture of {}x{} pixels", image.width, image.height);
        return nullptr;
    }
    // Widened before multiplying, so a large image does not overflow int.
    const std::size_t need =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // No pixels make an uninitialised texture (a render target); short pixels are refused.
    if (!image.rgba.empty() && image.rgba.size() < need) {
        Log::error("texture pixels too short: {} bytes for {}x{}", image.rgba.size(), image.width,
                   image.height);
        return nullptr;
    }
    // The constructor is private, out of reach of make_shared.
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = image.width;
    t->height_ = image.height;
    glGenTextures(1, &t->id_);
    glBindTexture(GL_TEXTURE_2D, t->id_);
    // The alignment is context state that other uploads may have changed. At 8, a row of 3 pixels
    // (12 bytes) would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Image rows run from the top; GL's from the bottom. Texture coordinate v = 0 therefore
    // reads the top row, which is what meshes with image-space uvs and the UI expect.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.empty() ? nullptr : image.rgba.data());
    const GLint f = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint w = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    return t;
}

Texture::~Texture() {
    // Without a context no GL call may be made, so the name is simply dropped.
    if (id_ && gpu::hasContext()) glDeleteTextures(1, &id_);
}

void Texture::update(int x, int y, const Image& part) {
    if (!id_ || !gpu::hasContext() || part.width <= 0 || part.height <= 0) return;
    // Touching the far edge is allowed: in a width of 256, 16 pixels at x = 240 fit and 17 do not.
    // A misfit is refused whole, not clipped.
    if (x < 0 || y < 0 || x + part.width > width_ || y + part.height > height_ ||
        part.rgba.size() < static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height) * 4) {
        Log::error("texture update {}x{} at {},{} does not fit {}x{}", part.width, part.height, x, y, width_,
                   height_);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.rgba.data());
}

}  // namespace engine
