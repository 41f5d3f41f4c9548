/*
 * Reshapes and tints the mesh of a UI image: one component swaps it for a rounded rectangle, the
 * other multiplies its vertex colours by a two-colour ramp. Each makes its material in awake; the
 * setters also keep the value in a field, so one set earlier still reaches the material. A change
 * marks the graphic's vertices dirty, and modifyMesh reads the properties back from the material.
 * Without a material, or for a mesh that covers no area, the mesh stays as it was.
 */
#include "ui/GradientRampBg.h"
#include "ui/RoundedCornerRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

struct Bounds {
    Vec2 lo{0}, hi{0};
    Vec2 uvLo{0}, uvHi{0};
    engine::Color color{1};
};

// The rectangle the mesh covers and the texture coordinates at its corners.
bool boundsOf(const VertexHelper& mesh, Bounds& b) {
    if (mesh.vertices.empty()) return false;
    b.lo = b.hi = Vec2(mesh.vertices[0].position);
    b.uvLo = b.uvHi = mesh.vertices[0].uv;
    // The first vertex's colour stands for the whole mesh; the rounded shape is drawn in it
    // throughout.
    b.color = mesh.vertices[0].color;
    for (const UIVertex& v : mesh.vertices) {
        const Vec2 p(v.position);
        // These tests run before lo and hi move and include equality, so a vertex on the current
        // edge or beyond it supplies that edge's texture coordinate.
        if (p.x <= b.lo.x) b.uvLo.x = v.uv.x;
        if (p.y <= b.lo.y) b.uvLo.y = v.uv.y;
        if (p.x >= b.hi.x) b.uvHi.x = v.uv.x;
        if (p.y >= b.hi.y) b.uvHi.y = v.uv.y;
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    // Requiring a positive width and height lets callers divide by the size.
    return b.hi.x > b.lo.x && b.hi.y > b.lo.y;
}

}  // namespace

void RoundedCornerRect::awake() {
    _BgRawImg = getComponent<engine::ui::RawImage>();
    _BgImg = getComponent<engine::ui::Image>();
    _Material = std::make_shared<ruinfield::ui::UIMaterial>("Custom/RoundedRect");
    _Material->SetFloat("_RoundedRadius", _RoundedRadius);
    UpdateMaterial();
}

engine::ui::Graphic* RoundedCornerRect::graphic() const {
    // With both kinds of image present the raw image wins; with neither the result is null, which
    // UpdateMaterial checks.
    if (auto* r = _BgRawImg.get()) return r;
    return _BgImg.get();
}

void RoundedCornerRect::SetRoundedRadius(float r) {
    _RoundedRadius = r;
    if (_Material) _Material->SetFloat("_RoundedRadius", r);
    UpdateMaterial();
}

void RoundedCornerRect::UpdateMaterial() {
    if (engine::ui::Graphic* g = graphic()) g->setVerticesDirty();
}

void RoundedCornerRect::modifyMesh(VertexHelper& mesh) {
    Bounds b;
    if (!_Material || !boundsOf(mesh, b)) return;
    const Vec2 size = b.hi - b.lo;
    // Beyond half the shorter side the corner centres would cross: on a 100 by 40 mesh a radius of
    // 30 becomes 20.
    const float radius =
        std::clamp(_Material->GetFloat("_RoundedRadius"), 0.0f, std::min(size.x, size.y) * 0.5f);
    const auto vertexAt = [&b, size](Vec2 p, float alpha) {
        const Vec2 f = (p - b.lo) / size;
        UIVertex v;
        v.position = Vec3(p, 0);
        // Outer points can lie half a unit outside the rectangle, where f passes 0 or 1 and the
        // texture coordinate is extrapolated.
        v.uv = b.uvLo + (b.uvHi - b.uvLo) * f;
        v.color = b.color;
        v.color.w *= alpha;
        return v;
    };
    // The outline, corner arcs counter-clockwise from the lower right; an outer ring one unit
    // further out fades to nothing, which smooths the edge.
    constexpr int kSegments = 10;
    const Vec2 centres[4] = {{b.hi.x - radius, b.lo.y + radius},
                             {b.hi.x - radius, b.hi.y - radius},
                             {b.lo.x + radius, b.hi.y - radius},
                             {b.lo.x + radius, b.lo.y + radius}};
    std::vector<Vec2> rim, dirs;
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= kSegments; ++s) {
            // Each corner sweeps a quarter turn, the first from -90 to 0 degrees; c = 1, s = 5
            // gives 45 degrees.
            const float a = (static_cast<float>(c) - 1 + static_cast<float>(s) / kSegments) *
                            std::numbers::pi_v<float> * 0.5f;
            const Vec2 d(std::cos(a), std::sin(a));
            rim.push_back(centres[c] + d * radius);
            dirs.push_back(d);
        }
    }
    VertexHelper out;
    const std::uint32_t centre =
        out.addVert(Vec3((b.lo + b.hi) * 0.5f, 0), b.color, (b.uvLo + b.uvHi) * 0.5f);
    const auto n = static_cast<std::uint32_t>(rim.size());
    // Inner and outer vertices alternate after the centre: point i has its inner vertex at 1 + 2i
    // and its outer at 2 + 2i. The index arithmetic below relies on this order.
    for (std::uint32_t i = 0; i < n; ++i) {
        const UIVertex inner = vertexAt(rim[i] - dirs[i] * 0.5f, 1);
        const UIVertex outer = vertexAt(rim[i] + dirs[i] * 0.5f, 0);
        out.vertices.push_back(inner);
        out.vertices.push_back(outer);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        // The modulo closes the ring: with 44 points, the last one (i = 43) has a = 87 and joins
        // back to b2 = 1.
        const std::uint32_t a = 1 + 2 * i, b2 = 1 + 2 * ((i + 1) % n);
        out.addTriangle(centre, a, b2);
        out.addTriangle(a, a + 1, b2 + 1);
        out.addTriangle(b2 + 1, b2, a);
    }
    mesh = std::move(out);
}

void GradientRampBg::awake() {
    _BgImg = getComponent<engine::ui::Image>();
    _Material = std::make_shared<ruinfield::ui::UIMaterial>("Custom/GradientRamp");
    UpdateMaterial();
}

void GradientRampBg::SetBgTexture(std::string path) {
    _BgTexture = std::move(path);
    if (_Material) _Material->SetTexture("_Texture", _BgTexture);
    UpdateMaterial();
}
void GradientRampBg::SetColor1(engine::Color c) {
    _Color1 = c;
    if (_Material) _Material->SetColor("_Color1", c);
    UpdateMaterial();
}
void GradientRampBg::SetColor2(engine::Color c) {
    _Color2 = c;
    if (_Material) _Material->SetColor("_Color2", c);
    UpdateMaterial();
}
void GradientRampBg::SetAngle(float degrees) {
    _Angle = degrees;
    if (_Material) _Material->SetFloat("_Angle", degrees);
    UpdateMaterial();
}

void GradientRampBg::UpdateMaterial() {
    if (!_Material) return;
    _Material->SetColor("_Color1", _Color1);
    _Material->SetColor("_Color2", _Color2);
    _Material->SetFloat("_Angle", _Angle);
    _Material->SetTexture("_MainTex", _BgTexture);
    engine::ui::Image* img = _BgImg.get();
    if (!img) return;
    // An empty path keeps the image's present sprite, and a sprite already in place is not set
    // again.
    if (!_BgTexture.empty() && img->spritePath() != _BgTexture) img->setSprite(_BgTexture);
    img->setVerticesDirty();
}

void GradientRampBg::modifyMesh(VertexHelper& mesh) {
    Bounds b;
    if (!_Material || !boundsOf(mesh, b)) return;
    const float a = _Material->GetFloat("_Angle") * std::numbers::pi_v<float> / 180.0f;
    const Vec2 dir(std::cos(a), std::sin(a));
    // The gradient runs from the corner furthest back along the direction to the one furthest on.
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 c : {b.lo, b.hi, Vec2(b.lo.x, b.hi.y), Vec2(b.hi.x, b.lo.y)}) {
        lo = std::min(lo, glm::dot(c, dir));
        hi = std::max(hi, glm::dot(c, dir));
    }
    const engine::Color c1 = _Material->GetColor("_Color1"), c2 = _Material->GetColor("_Color2");
    for (UIVertex& v : mesh.vertices) {
        // The position along the direction becomes 0 to 1: at 90 degrees on a mesh from y = 0 to
        // 50, a vertex at y = 50 gets t = 1, the second colour. The test avoids dividing by zero.
        const float t = hi > lo ? (glm::dot(Vec2(v.position), dir) - lo) / (hi - lo) : 0;
        v.color *= glm::mix(c1, c2, t);
    }
}
