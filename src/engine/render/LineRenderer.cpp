/*
 * Draws a line through points as a flat ribbon turned towards the camera. While enabled it is
 * registered as a render source, and collect() rebuilds the mesh for the current viewer and
 * submits it. The vertices are already in world space, hence the identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SharedMaterial.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

void LineRenderer::describe(Fields<LineRenderer>& f) {
    f("positions", &LineRenderer::positions_);
    f("width", &LineRenderer::width_);
    f("color", &LineRenderer::color_);
    f("shading", &LineRenderer::shading_);
    f("texture", &LineRenderer::texturePath_);
    f("uvScroll", &LineRenderer::uvScroll_);
    f("useWorldSpace", &LineRenderer::useWorldSpace_);
    f("textureScale", &LineRenderer::textureScale_);
    f("textureOffset", &LineRenderer::textureOffset_);
}

const std::shared_ptr<Material>& LineRenderer::sharedMaterial() {
    // Built on first use from the current fields, then reused for as long as material_ stays set.
    if (!material_) {
        Material m;
        m.color = color_;
        m.shading = shading_;
        m.uvScroll = uvScroll_;
        m.castShadows = false;
        m.doubleSided = true;
        if (!texturePath_.empty())
            if (Runtime* rt = Runtime::tryGet()) m.texture = rt->assets().load<Texture>(texturePath_);
        material_ = shareMaterial(m);
    }
    return material_;
}

const Mesh& LineRenderer::buildMesh(Vec3 viewer) {
    Mesh& m = *mesh_;
    m.positions.clear();
    m.uvs.clear();
    m.indices.clear();
    m.normals.clear();
    m.colors.clear();
    const std::size_t n = positions_.size();
    if (n >= 2) {
        std::vector<Vec3> pts(positions_);
        if (!useWorldSpace_)
            for (Vec3& p : pts) p = transform().transformPoint(p);
        // The total length comes first so that u follows distance, not point count: points at 0, 1
        // and 4 along a line get u 0, 0.25 and 1 before scale and offset.
        float total = 0;
        for (std::size_t i = 1; i < n; ++i) total += glm::length(pts[i] - pts[i - 1]);
        float along = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) along += glm::length(pts[i] - pts[i - 1]);
            // Inner points take the direction between their two neighbours; the end points have
            // only one segment to follow.
            const Vec3 tangent = safeNormalize(pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]);
            Vec3 side = safeNormalize(glm::cross(tangent, viewer - pts[i]));
            // A line aimed straight at the viewer leaves no sideways direction, so up is tried,
            // then right for a vertical line.
            if (side == Vec3{0}) side = safeNormalize(glm::cross(tangent, kUp));
            if (side == Vec3{0}) side = kRight;
            side *= width_ * 0.5f;
            const float u = (total > 0 ? along / total : 0) * textureScale_.x + textureOffset_.x;
            m.positions.push_back(pts[i] - side);
            m.positions.push_back(pts[i] + side);
            m.uvs.push_back({u, textureOffset_.y});
            m.uvs.push_back({u, textureScale_.y + textureOffset_.y});
        }
        for (std::uint32_t i = 0; i + 1 < n; ++i) {
            // Each point owns two vertices, so segment 1 starts at a = 2 and gives triangles 2, 3,
            // 5 and 2, 5, 4.
            const std::uint32_t a = 2 * i;
            m.indices.insert(m.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    // The GPU cache uploads again only when the mesh's version differs.
    m.markChanged();
    return m;
}

void LineRenderer::collect(Renderer& renderer) {
    if (positions_.size() < 2) return;
    Camera* cam = Camera::main();
    // Without a main camera the first enabled one is faced, and without any, a point high above.
    if (!cam && !Camera::all().empty()) cam = Camera::all().front();
    const Vec3 viewer = cam ? cam->viewPosition() : Vec3{0, 1000, 0};
    buildMesh(viewer);
    renderer.submit({mesh_, sharedMaterial(), Mat4{1}, gameObject().layer()});
}

void LineRenderer::onEnable() {
    addRenderSource(this);
}

void LineRenderer::onDisable() {
    removeRenderSource(this);
}

}  // namespace engine
