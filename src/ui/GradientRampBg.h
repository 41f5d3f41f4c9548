// A two-colour gradient along an angle over the image on its object, tinting its texture.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "ui/UIMaterial.h"

#include <memory>
#include <string>

// Combines a texture path, two colours and an angle in one shared UI material and takes part in
// building the image's mesh through modifyMesh. The four settings are the described fields, each
// with a getter and a setter, while the image reference and the material are not described.
class GradientRampBg : public engine::Component, public engine::ui::IMeshModifier {
    RF_COMPONENT(GradientRampBg, engine::Component)
public:
    static void describe(engine::Fields<GradientRampBg>& f) {
        f("_BgTexture", &GradientRampBg::_BgTexture)("_Color1", &GradientRampBg::_Color1)(
            "_Color2", &GradientRampBg::_Color2)("_Angle", &GradientRampBg::_Angle);
    }
    const std::string& BgTexture() const { return _BgTexture; }
    void SetBgTexture(std::string path);
    engine::Color Color1() const { return _Color1; }
    void SetColor1(engine::Color c);
    engine::Color Color2() const { return _Color2; }
    void SetColor2(engine::Color c);
    float Angle() const { return _Angle; }
    void SetAngle(float degrees);
    void UpdateMaterial();
    // Returns a reference to the member itself; copy the pointer to keep the material beyond this
    // component's life.
    const std::shared_ptr<ruinfield::ui::UIMaterial>& Material() const { return _Material; }

    void modifyMesh(engine::ui::VertexHelper& mesh) override;

    // These fields are public, and writing one directly runs none of its setter's code.
    std::string _BgTexture;  // resource path
    engine::Color _Color1{1, 1, 1, 1};
    engine::Color _Color2{0, 0, 0, 1};
    float _Angle = 90;  // degrees from +x: 90 runs from bottom (colour 1) to top (colour 2)
    engine::Ref<engine::ui::Image> _BgImg;

protected:
    void awake() override;

private:
    std::shared_ptr<ruinfield::ui::UIMaterial> _Material;
};
