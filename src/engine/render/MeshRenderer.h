// Draws a mesh with a material at its object's transform, every frame while it is enabled.
//
// The mesh comes from an asset path ("Builtin/Cube", or a mesh file) or is set in code; the
// material is built from the fields (renderers with equal fields share one, and a renderer that
// changes its own takes a copy), or shared with other renderers when set in code.
#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/RenderSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>

namespace engine {

class MeshRenderer : public Component, public RenderSource {
    RF_COMPONENT(MeshRenderer, Component)
public:
    static void describe(Fields<MeshRenderer>& f);

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // The material shared with whoever else holds it.
    const std::shared_ptr<Material>& sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: the shared one is copied the first time it is asked for.
    Material& material();

    void setColor(Color c) { material().color = c; }
    Color color() { return sharedMaterial()->color; }

    void collect(Renderer& renderer) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void build();

    std::string meshPath_;
    Color color_{1, 1, 1, 1};
    Shading shading_ = Shading::Lit;
    std::string texturePath_;
    float emission_ = 0;
    bool castShadows_ = true;
    bool doubleSided_ = false;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    bool built_ = false;
};

}  // namespace engine
