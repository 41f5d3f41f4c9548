/*
 * Builds an offscreen framebuffer from a colour texture and a depth-stencil buffer, and reads
 * framebuffers back into images. create returns a complete object or null, and the destructor
 * frees the framebuffer and depth buffer while color_ goes with its shared pointer. readPixels
 * passes its own framebuffer to readFramebuffer, which turns the rows over.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"

#include <cstring>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    if (!gpu::hasContext()) {
        Log::error("cannot make a {}x{} render texture: no GL context", width, height);
        return nullptr;
    }
    auto color = Texture::fromImage(Image{width, height, {}}, Texture::Filter::Linear, Texture::Wrap::Clamp);
    if (!color) return nullptr;
    // From here on rt owns the GL names as they are made, so the failure return below frees them
    // through the destructor.
    std::shared_ptr<RenderTexture> rt(new RenderTexture());
    rt->width_ = width;
    rt->height_ = height;
    rt->color_ = std::move(color);
    glGenFramebuffers(1, &rt->fbo_);
    glGenRenderbuffers(1, &rt->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, rt->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color_->glId(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rt->depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is looked at, so a failed create leaves the default framebuffer
    // bound as well.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("render texture {}x{} incomplete (0x{:x})", width, height, status);
        return nullptr;
    }
    return rt;
}

RenderTexture::~RenderTexture() {
    if (!gpu::hasContext()) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

Image RenderTexture::readPixels() const {
    return readFramebuffer(fbo_, width_, height_);
}

Image readFramebuffer(unsigned framebuffer, int width, int height) {
    Image img;
    if (!gpu::hasContext() || width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    // Widened before multiplying, so a large picture does not overflow int.
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL gives the bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows in pairs: of 5 rows, 0 changes with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = &img.rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &img.rgba[static_cast<std::size_t>(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return img;
}

}  // namespace engine
