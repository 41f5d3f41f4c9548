// A picture for images: a region of a texture with optional 9-slice borders.
#pragma once

#include "engine/canvas/Screen.h"
#include "engine/canvas/UiTexture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace engine::ui {

class Sprite {
public:
    // The whole of `pixels`.
    static std::shared_ptr<Sprite> fromImage(std::shared_ptr<const engine::Image> pixels,
                                             Vec4 border = Vec4(0));
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<UiTexture> texture, Rect region,
                                               Vec4 border = Vec4(0));
    // A picture by resource path, through the assets' loader of Image; cached while held.
    static std::shared_ptr<Sprite> load(Assets& assets, std::string_view path);

    const std::shared_ptr<UiTexture>& texture() const { return texture_; }
    // The region in texture pixels, origin bottom left.
    Rect rect() const { return rect_; }
    // Left, bottom, right, top in pixels.
    Vec4 border() const { return border_; }
    void setBorder(Vec4 b) { border_ = b; }
    Vec2 size() const { return rect_.size(); }
    const std::string& path() const { return path_; }

    // Texture coordinates of a point given as fractions of the region.
    Vec2 uvAt(Vec2 fraction) const;
    // The alpha at fractions of the region, 1 where the pixels are not on the CPU.
    float alphaAt(Vec2 fraction) const;

private:
    std::shared_ptr<UiTexture> texture_;
    Rect rect_;
    Vec4 border_{0};
    std::string path_;
};

}  // namespace engine::ui
