// An offscreen picture that a camera can draw into: a colour texture with a depth buffer.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class RenderTexture {
public:
    // Needs a current GL context; null (with an error in the log) without one.
    static std::shared_ptr<RenderTexture> create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The colour the camera drew, for use as a material or UI texture.
    const std::shared_ptr<Texture>& color() const { return color_; }
    unsigned framebuffer() const { return fbo_; }
    // What was drawn, rows from the top.
    Image readPixels() const;

private:
    RenderTexture() = default;
    std::shared_ptr<Texture> color_;
    unsigned fbo_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Reads the colour of the bound read framebuffer into an image with rows from the top.
Image readFramebuffer(unsigned framebuffer, int width, int height);

}  // namespace engine
