// The triangles of one graphic, in its rectangle's space, as effects may change them.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

struct UIVertex {
    Vec3 position{0};
    Color color{1};
    Vec2 uv{0};
};

class VertexHelper {
public:
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t addVert(Vec3 p, Color c, Vec2 uv) {
        vertices.push_back({p, c, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners in order around the quad.
    void addQuad(const UIVertex (&q)[4]) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const auto& v : q) vertices.push_back(v);
        addTriangle(base, base + 1, base + 2);
        addTriangle(base + 2, base + 3, base);
    }
    // An axis-aligned quad from `lo` to `hi` with texture coordinates `uvLo` to `uvHi`.
    void addRect(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color c) {
        const UIVertex q[4] = {{Vec3(lo.x, lo.y, 0), c, {uvLo.x, uvLo.y}},
                               {Vec3(lo.x, hi.y, 0), c, {uvLo.x, uvHi.y}},
                               {Vec3(hi.x, hi.y, 0), c, {uvHi.x, uvHi.y}},
                               {Vec3(hi.x, lo.y, 0), c, {uvHi.x, uvLo.y}}};
        addQuad(q);
    }
    std::size_t triangleCount() const { return indices.size() / 3; }
};

// Implemented by components beside a graphic that change its triangles after it made them
// (gradients, outlines, bends). They run in the order they sit on the object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void modifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine::ui
