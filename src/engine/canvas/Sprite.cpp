/*
 * Builds sprites from a shared texture and a pixel region, and turns fractions of that region into
 * texture coordinates or alpha. Loading by path makes an image into a texture, then a sprite. A
 * weak pointer kept per path lets callers share that sprite while one of them still holds it.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::fromImage(std::shared_ptr<const engine::Image> pixels, Vec4 border) {
    if (!pixels) return nullptr;
    auto t = std::make_shared<UiTexture>();
    // The size is read here because the move below leaves `pixels` null.
    const Rect r{0, 0, static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    t->pixels = std::move(pixels);
    return fromTexture(std::move(t), r, border);
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<UiTexture> texture, Rect region, Vec4 border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = region;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::load(Assets& assets, std::string_view path) {
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> cache;
    // An entry whose sprite has died fails to lock and falls through to a fresh load, which
    // overwrites it.
    if (auto it = cache.find(path); it != cache.end())
        if (auto s = it->second.lock()) return s;
    auto image = assets.load<engine::Image>(path);
    if (!image) return nullptr;
    auto s = fromImage(std::move(image));
    s->path_ = std::string(path);
    cache[s->path_] = s;
    return s;
}

Vec2 Sprite::uvAt(Vec2 f) const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    const Vec2 px = rect_.min() + f * rect_.size();
    Vec2 uv(px.x / w, px.y / h);
    if (texture_->topDown()) uv.y = 1 - uv.y;
    return uv;
}

float Sprite::alphaAt(Vec2 f) const {
    const engine::Image* img = texture_->pixels.get();
    if (!img || img->width <= 0 || img->height <= 0) return 1;
    const Vec2 px = rect_.min() + glm::clamp(f, Vec2(0), Vec2(1)) * rect_.size();
    const int x = std::clamp(static_cast<int>(px.x), 0, img->width - 1);
    // Row 0 of the pixels is the top, while px.y counts from the bottom: with height 100, px.y 0
    // reads row 99, and px.y 100 gives -1, clamped to row 0.
    const int y = std::clamp(img->height - 1 - static_cast<int>(px.y), 0, img->height - 1);
    return img->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img->width) +
                      static_cast<std::size_t>(x)) *
                         4 +
                     3] /
           255.0f;
}

}  // namespace engine::ui
