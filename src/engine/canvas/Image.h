// A sprite drawn in a rectangle: stretched, 9-sliced (corners kept, edges and centre
// stretched) or filled part way (across, up, or around like a clock hand).
//
// In content the kind is the field "imageType", since "type" names the component.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/Sprite.h"

#include <memory>
#include <string>

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
    RF_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.

    static void describe(Fields<Image>& f);

    // The sprite by resource path; the empty path shows plain colour.
    const std::string& spritePath() const { return spritePath_; }
    void setSprite(const std::string& path);
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& sprite() const;
    // Shown instead of the sprite while set (sprite swap transitions use it).
    void setOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& activeSprite() const;

    Type type() const { return type_; }
    void setType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a);
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o);
    bool fillClockwise() const { return fillClockwise_; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool v);
    // Borders in sprite pixels (left, bottom, right, top); zero takes the sprite's own.
    Vec4 border() const;
    void setBorder(Vec4 b);
    float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void setAlphaHitTestMinimumThreshold(float t) { alphaThreshold_ = t; }
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    UiTexture* mainTexture() const override;
    bool raycastHit(Vec2 localPoint) const override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

protected:
    void awake() override;
    void populateMesh(VertexHelper& vh) override;
    unsigned long meshKey() const override;

private:
    Rect drawRect() const;
    void simple(VertexHelper& vh, Rect r) const;
    void sliced(VertexHelper& vh, Rect r) const;
    void filled(VertexHelper& vh, Rect r) const;
    void radial(VertexHelper& vh, Rect r) const;
    // Where in the sprite (as fractions) a local point falls, or false outside the drawing.
    bool spriteFraction(Vec2 local, Vec2& out) const;

    std::string spritePath_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    Vec4 border_{0};
    float pixelsPerUnitMultiplier_ = 1;
    float alphaThreshold_ = 0;
    bool loaded_ = false;
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Image::Type, "Simple", "Sliced", "Filled");
RF_NAMED_ENUM(engine::ui::Image::FillMethod, "Horizontal", "Vertical", "Radial360");
