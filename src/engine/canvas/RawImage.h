// A whole texture, or a part of it given by a uv rectangle, drawn in a rectangle: pictures
// loaded by path, or what a camera rendered into a texture.
#pragma once

#include "engine/canvas/Graphic.h"

#include <memory>
#include <string>

namespace engine::ui {

class RawImage : public Graphic {
    RF_COMPONENT(RawImage, Graphic)
public:
    static void describe(Fields<RawImage>& f);

    const std::string& texturePath() const { return texturePath_; }
    void setTexture(const std::string& path);
    // A texture on the GPU, such as a render target; rows from the bottom.
    void setTexture(std::shared_ptr<Texture> texture);
    // In fractions of the texture, origin bottom left: x, y, width, height.
    Rect uvRect() const { return {uvRect_.x, uvRect_.y, uvRect_.z, uvRect_.w}; }
    void setUvRect(Rect r);
    void setNativeSize();
    // A texture that repeats fills a uv rectangle wider than 1 with copies side by side.
    void setRepeat(bool v) { repeat_ = v; }
    bool repeatsTexture() const override { return repeat_; }

    UiTexture* mainTexture() const override { return texture_.get(); }

protected:
    void awake() override;
    void populateMesh(VertexHelper& vh) override;
    unsigned long meshKey() const override { return reinterpret_cast<std::uintptr_t>(texture_.get()); }

private:
    std::string texturePath_;
    Vec4 uvRect_{0, 0, 1, 1};
    bool repeat_ = false;
    std::shared_ptr<UiTexture> texture_;
};

}  // namespace engine::ui
