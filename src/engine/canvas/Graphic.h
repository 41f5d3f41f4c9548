// The base of what the canvas draws: a coloured mesh in a rectangle, with a texture, that
// pointer rays may hit.
//
// The mesh is made again only when something that shapes it changes (fields, rectangle,
// texture); components implementing IMeshModifier on the object then get to change it.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiTexture.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/scene/ComponentType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class Canvas;

// What a graphic's colour is finished with: one of the canvas's shaders, found by name.
struct UiMaterial {
    enum class Shader { Default, Grey };
    // The material of a shader ("UI/Default", "UI/UIGrey"); null for a shader the canvas lacks.
    static std::shared_ptr<UiMaterial> create(std::string_view shaderName);
    std::string shaderName;
    Shader shader = Shader::Default;
    // Named vector properties for shaders that read them ("_Area": a clip rectangle).
    std::map<std::string, Vec4> vectors;
    void setVector(const std::string& name, Vec4 v) { vectors[name] = v; }
    Vec4 getVector(const std::string& name) const {
        auto it = vectors.find(name);
        return it == vectors.end() ? Vec4(0) : it->second;
    }
};

class Graphic : public Component, public RectSizeListener {
    RF_COMPONENT(Graphic, Component)
public:
    static void describe(Fields<Graphic>& f);

    Color color() const { return color_; }
    void setColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

    // Fades the tint that multiplies the colour, over real seconds when `ignoreTimeScale`.
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    Color tint() const { return tint_; }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    Canvas* canvas() const;

    // The mesh, made again when out of date.
    const VertexHelper& mesh();
    void setVerticesDirty() { dirty_ = true; }
    // Null draws with the default shader.
    const std::shared_ptr<UiMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<UiMaterial> material) { material_ = std::move(material); }

    // What the mesh is drawn with; null is plain white.
    virtual UiTexture* mainTexture() const { return nullptr; }
    // Whether texture coordinates beyond 0 to 1 repeat the texture, rather than stretch its edge.
    virtual bool repeatsTexture() const { return false; }

    // The rectangle changed size: the mesh is made again.
    void onRectTransformDimensionsChange() override { setVerticesDirty(); }

    // Whether a screen point hits this graphic; the rectangle test is already passed.
    virtual bool raycastHit(Vec2 localPoint) const;

protected:
    void update() override;
    void onEnable() override { dirty_ = true; }
    // Fills `vh` in the rectangle's space. The default is a quad over the rectangle.
    virtual void populateMesh(VertexHelper& vh);
    // A key of what else the mesh depends on (texture versions, canvas scale); a change rebuilds.
    virtual unsigned long meshKey() const { return 0; }

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    std::shared_ptr<UiMaterial> material_;

private:
    VertexHelper mesh_;
    bool dirty_ = true;
    Rect lastRect_{};
    unsigned long lastKey_ = 0;
    Color tint_{1, 1, 1, 1};
    Color fadeFrom_{1}, fadeTo_{1};
    float fadeTime_ = 0, fadeDuration_ = 0;
    bool fadeRealTime_ = true;
};

}  // namespace engine::ui
