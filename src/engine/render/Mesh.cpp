/*
 * Builds triangle meshes on the CPU and derives bounds and smoothed normals from them. The cube,
 * quad and sphere builders each return a fresh mesh with positions, normals, uvs and indices
 * filled in, so editing one result leaves the next untouched. They wind triangles clockwise seen
 * from the front, the same convention computeNormals uses to decide which way a face points.
 * Destroying a mesh also drops it from the GPU cache.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuCache.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace engine {

Mesh::~Mesh() {
    gpu::forgetMesh(this);
}

Bounds Mesh::bounds() const {
    // No positions gives a zero box at the origin. Otherwise the first position seeds both
    // corners, because starting from zero would stretch the box of an off-centre mesh back to the
    // origin. Positions that no index uses still count.
    if (positions.empty()) return {};
    Bounds b{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::computeNormals() {
    // Positions that coincide share one averaged normal, so a sphere built with seams is
    // still smooth. Faces are weighted by their area through the unnormalised cross product.
    std::map<std::tuple<float, float, float>, Vec3> sums;
    // Coordinates are compared exactly: 0.5 and 0.5000001 are two points and do not share a
    // normal.
    auto key = [](Vec3 p) { return std::make_tuple(p.x, p.y, p.z); };
    // Leftover indices that do not fill a triangle are ignored, so seven indices give two faces.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left-handed: a clockwise triangle seen from the front faces the viewer.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (std::uint32_t v : {a, b, c}) sums[key(positions[v])] += n;
    }
    // Up is the fallback for a position no valid triangle touches, or whose faces cancel out;
    // normalising a zero sum would give NaN.
    normals.assign(positions.size(), Vec3{0, 1, 0});
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto it = sums.find(key(positions[i]));
        if (it != sums.end() && glm::length(it->second) > 0) normals[i] = glm::normalize(it->second);
    }
    markChanged();
}

std::shared_ptr<Mesh> Mesh::cube() {
    auto m = std::make_shared<Mesh>();
    // Six faces of four corners each, so every face has its own flat normal.
    struct Face {
        Vec3 normal, u, v;
    };
    // In each row v cross u equals the normal, which makes the corner order below clockwise from
    // outside. For the first, (0, 1, 0) cross (0, 0, 1) is (1, 0, 0). Keep that relation when
    // changing a row, or the face turns inside out.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        const auto base = static_cast<std::uint32_t>(m->positions.size());
        const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (Vec2 c : corners) {
            // Corner (-1, 1) of the first face lands at (0.5, 0.5, -0.5) with uv (0, 1).
            m->positions.push_back(f.normal * 0.5f + f.u * (c.x * 0.5f) + f.v * (c.y * 0.5f));
            m->normals.push_back(f.normal);
            m->uvs.push_back(c * 0.5f + 0.5f);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::quad() {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->normals.assign(4, Vec3{0, 0, -1});
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

std::shared_ptr<Mesh> Mesh::sphere(int segments) {
    auto m = std::make_shared<Mesh>();
    // Small or negative counts are raised to the least that encloses a volume: sphere(1) gets 3
    // slices and 2 stacks. The default 16 gives 16 slices and 8 stacks, so 9 rows of 17 vertices.
    const int slices = std::max(segments, 3);
    const int stacks = std::max(segments / 2, 2);
    const float pi = std::numbers::pi_v<float>;
    for (int s = 0; s <= stacks; ++s) {
        const float v = static_cast<float>(s) / static_cast<float>(stacks);
        const float phi = v * pi;  // from the bottom pole up
        // The last column repeats the first one's place with u = 1 instead of 0; sharing the
        // vertices would squeeze the whole texture backwards into the last slice.
        for (int i = 0; i <= slices; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(slices);
            const float theta = u * 2 * pi;
            const Vec3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
            m->positions.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({u, v});
        }
    }
    const auto row = static_cast<std::uint32_t>(slices + 1);
    for (int s = 0; s < stacks; ++s) {
        for (int i = 0; i < slices; ++i) {
            const auto a = static_cast<std::uint32_t>(s) * row + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + row;
            // The rows at the poles collapse to a point: one triangle a quad there.
            if (s != stacks - 1) m->indices.insert(m->indices.end(), {a, b, b + 1});
            if (s != 0) m->indices.insert(m->indices.end(), {a, b + 1, a + 1});
        }
    }
    return m;
}

}  // namespace engine
