// Rounds the corners of the image or raw image on its object, with a soft one-unit edge.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "ui/UIMaterial.h"

#include <memory>

// Holds a corner radius, 24 unless set, beside a shared UIMaterial and references to a raw image
// and an image, and joins in mesh building through modifyMesh. Only the radius is listed in
// describe, so neither the two references nor the material can be filled from the described
// fields.
class RoundedCornerRect : public engine::Component, public engine::ui::IMeshModifier {
    RF_COMPONENT(RoundedCornerRect, engine::Component)
public:
    static void describe(engine::Fields<RoundedCornerRect>& f) {
        f("_RoundedRadius", &RoundedCornerRect::_RoundedRadius);
    }
    float RoundedRadius() const { return _RoundedRadius; }
    void SetRoundedRadius(float r);
    void UpdateMaterial();
    const std::shared_ptr<ruinfield::ui::UIMaterial>& Material() const { return _Material; }

    void modifyMesh(engine::ui::VertexHelper& mesh) override;

    float _RoundedRadius = 24;
    engine::Ref<engine::ui::RawImage> _BgRawImg;
    engine::Ref<engine::ui::Image> _BgImg;

protected:
    void awake() override;

private:
    engine::ui::Graphic* graphic() const;
    std::shared_ptr<ruinfield::ui::UIMaterial> _Material;
};
