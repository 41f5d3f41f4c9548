/*
 * Draws one texture, or a uv part of it, as a single quad. The texture comes from a path, loaded
 * as a sprite through the runtime's assets, or from a GPU texture wrapped in a UiTexture; both
 * ways replace texture_ and mark the vertices dirty. populateMesh then reads the rectangle, uv and
 * color.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine::ui {

void RawImage::describe(Fields<RawImage>& f) {
    f("texture", &RawImage::texturePath_)("uvRect", &RawImage::uvRect_)("repeat", &RawImage::repeat_);
}

void RawImage::awake() {
    // A texture set before awake is kept; the path is loaded only when there is none.
    if (!texture_ && !texturePath_.empty()) setTexture(texturePath_);
}

void RawImage::setTexture(const std::string& path) {
    texturePath_ = path;
    texture_.reset();
    if (!path.empty()) {
        if (auto* rt = Runtime::tryGet())
            if (auto s = Sprite::load(rt->assets(), path)) texture_ = s->texture();
        if (!texture_) Log::warning("raw image '{}' has no texture '{}'", gameObject().name(), path);
    }
    setVerticesDirty();
}

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    texturePath_.clear();
    texture_.reset();
    if (texture) {
        texture_ = std::make_shared<UiTexture>();
        texture_->gpu = std::move(texture);
    }
    setVerticesDirty();
}

void RawImage::setUvRect(Rect r) {
    uvRect_ = Vec4(r.x, r.y, r.width, r.height);
    setVerticesDirty();
}

void RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // A 256 wide texture with a uv width of 0.5 gives a width of 128.
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                  static_cast<float>(texture_->width()) * uvRect_.z);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  static_cast<float>(texture_->height()) * uvRect_.w);
}

void RawImage::populateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    Vec2 lo(uvRect_.x, uvRect_.y), hi(uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w);
    if (texture_ && texture_->topDown()) {
        // The uv origin is at the bottom, so rows stored from the top need v mirrored: 0 to 0.25
        // becomes 1 to 0.75.
        lo.y = 1 - lo.y;
        hi.y = 1 - hi.y;
    }
    vh.addRect(r.min(), r.max(), lo, hi, color_);
}

}  // namespace engine::ui
