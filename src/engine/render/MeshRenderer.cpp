/*
 * Turns a renderer's fields into a mesh and a material, and submits both with the object's
 * transform whenever it is collected. The work sits in build, which runs once from whichever comes
 * first of awake, enabling or a request for the material. A material starts out shared and is
 * copied only when this renderer asks for its own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

void MeshRenderer::describe(Fields<MeshRenderer>& f) {
    f("mesh", &MeshRenderer::meshPath_);
    f("color", &MeshRenderer::color_);
    f("shading", &MeshRenderer::shading_);
    f("texture", &MeshRenderer::texturePath_);
    f("emission", &MeshRenderer::emission_);
    f("castShadows", &MeshRenderer::castShadows_);
    f("doubleSided", &MeshRenderer::doubleSided_);
}

void MeshRenderer::build() {
    if (built_) return;
    // Set before loading, so a mesh that fails to load is not tried again on every call.
    built_ = true;
    Runtime* rt = Runtime::tryGet();
    if (!mesh_ && !meshPath_.empty() && rt) mesh_ = rt->assets().load<Mesh>(meshPath_);
    // A material set in code wins, and the fields are then not read.
    if (!material_) {
        Material m;
        m.color = color_;
        m.shading = shading_;
        m.emission = emission_;
        m.castShadows = castShadows_;
        m.doubleSided = doubleSided_;
        if (!texturePath_.empty() && rt) m.texture = rt->assets().load<Texture>(texturePath_);
        material_ = shareMaterial(m);
        ownsMaterial_ = false;
    }
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() {
    build();
    return material_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    // Reopens build so that passing null falls back to a material made from the fields.
    built_ = false;
    material_ = std::move(m);
    ownsMaterial_ = false;
    build();
}

Material& MeshRenderer::material() {
    build();
    // Writing to the shared material would recolour every renderer holding it. After the first
    // copy, later calls return the same object until setSharedMaterial replaces it.
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::collect(Renderer& renderer) {
    if (!mesh_) return;
    renderer.submit({mesh_, material_, transform().localToWorld(), gameObject().layer()});
}

void MeshRenderer::awake() {
    build();
}

void MeshRenderer::onEnable() {
    // Built before registering, so collect finds the material in place.
    build();
    addRenderSource(this);
}

void MeshRenderer::onDisable() {
    removeRenderSource(this);
}

}  // namespace engine
