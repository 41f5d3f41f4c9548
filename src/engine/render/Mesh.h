// Triangle meshes as the CPU sees them; the renderer uploads them when first drawn and
// again after markChanged().
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Mesh {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;           // one per position, or empty for flat shading
    std::vector<Color> colors;           // one per position, or empty for white
    std::vector<Vec2> uvs;               // one per position, or empty
    std::vector<std::uint32_t> indices;  // triangles, three per face

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    // Call after editing the arrays; the next draw uploads them again.
    void markChanged() { ++version_; }
    unsigned version() const { return version_; }
    Bounds bounds() const;
    // Fills `normals` from the faces; shared positions get averaged normals.
    void computeNormals();

    // Unit primitives, centred on the origin.
    static std::shared_ptr<Mesh> cube();
    static std::shared_ptr<Mesh> quad();  // in the xy plane, facing -z
    static std::shared_ptr<Mesh> sphere(int segments = 16);

private:
    unsigned version_ = 1;
};

}  // namespace engine
