// A polyline drawn as a flat ribbon that turns to face the viewer, with an optional texture
// stretched along it (tiled by `textureScale`, shifted by `textureOffset`, and scrolled by the
// material's uvScroll).
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class LineRenderer : public Component, public RenderSource {
    RF_COMPONENT(LineRenderer, Component)
public:
    static void describe(Fields<LineRenderer>& f);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(n, 0))); }
    Vec3 position(int i) const { return positions_.at(static_cast<std::size_t>(i)); }
    void setPosition(int i, Vec3 p) { positions_.at(static_cast<std::size_t>(i)) = p; }
    void setPositions(std::span<const Vec3> points) { positions_.assign(points.begin(), points.end()); }
    const std::vector<Vec3>& positions() const { return positions_; }

    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
    Vec2 textureScale() const { return textureScale_; }
    void setTextureScale(Vec2 s) { textureScale_ = s; }
    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) { textureOffset_ = o; }

    // Shared with whoever else holds it; built from the fields on first use.
    const std::shared_ptr<Material>& sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Rebuilds the ribbon in world space, facing `viewer`: two vertices a point.
    const Mesh& buildMesh(Vec3 viewer);
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    void collect(Renderer& renderer) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Vec3> positions_;
    float width_ = 0.1f;
    Color color_{1, 1, 1, 1};
    Shading shading_ = Shading::Transparent;
    std::string texturePath_;
    Vec2 uvScroll_{0};
    bool useWorldSpace_ = true;
    Vec2 textureScale_{1, 1};
    Vec2 textureOffset_{0, 0};

    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
