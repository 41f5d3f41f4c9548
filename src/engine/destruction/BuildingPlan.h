// A building as data, and the fragments it breaks into.
//
// A building is a few dozen convex shapes with materials, read from JSON:
//   { "seed": 7, "inside": "#8c8279",
//     "materials": { "concrete": { "color": "#e3dccf", "density": 1.0,
//                                  "windows": { "spacing": [2, 2.6], "size": [1, 1.3], "color": "#4d6b8a" },
//                                  "trim": { "every": 2.6, "height": 0.18, "color": "#b8afa2" } } },
//     "shapes": [ { "type": "box", "position": [0, 2, 0], "size": [6, 4, 6], "rotation": [0, 0, 0],
//                   "material": "concrete", "fragments": 120 },
//                 { "type": "cylinder", "position": [0, 9, 0], "radius": 2, "height": 2, "sides": 12, ... },
//                 { "type": "prism", "position": [0, 13, 0], "size": [6, 2, 6], ... } ] }
// Positions are the centres of the shapes' boxes, in the building's frame, whose y = 0 is the
// ground; rotations are Euler angles in degrees. The types:
//   box       "size" [x, y, z]. "top": [x, z] sizes the top face (default: the bottom's), so a box
//             tapers into a frustum or, with [0, 0], a pyramid.
//   cylinder  "radius", "height", "sides". "topRadius" tapers it; 0 makes a cone.
//             A box or cylinder may also take "shift": [x, z], which moves its top face sideways
//             (a leaning or splayed leg); the position is then the middle of the bottom face's
//             axis at half height.
//   prism     "size": a gable roof whose ridge runs along x at the top of its box.
//   dome      "radius", "height" (default: the radius), "sides", "rings": the upper half of an
//             ellipsoid on a flat base, as flat faces; turned over it is a bowl.
//   arch      "size": a wall with a round-headed opening "span" wide through z, whose curve
//             starts "spring" above the wall's foot and is made of "sides" segments. It is not
//             convex, so it is read as several convex parts (piers and wedges) that share the
//             "fragments" by volume. "span" defaults to half the width, "spring" to what leaves
//             half a span of wall above the crown.
//
// Fracturing splits each shape into irregular convex cells around seeded random points, so the
// same data and seed always give the same fragments. Cells that share a face are neighbours,
// also across shapes that touch, and faces shared with another shape count as inside faces.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangles with flat normals and colours, the form fragments are drawn from.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    void clear() {
        positions.clear();
        normals.clear();
        colors.clear();
        indices.clear();
    }
};

struct BuildingMaterial {
    Color color{0.85f, 0.82f, 0.78f, 1};
    Color inside{0.55f, 0.51f, 0.48f, 1};
    float density = 1;  // mass per cubic unit
    // Windows on outer faces that stand within about 27 degrees of upright: a grid of panes.
    bool windows = false;
    Vec2 windowSpacing{2, 2.6f};
    Vec2 windowSize{1, 1.3f};
    Color windowColor{0.3f, 0.42f, 0.55f, 1};
    // Horizontal bands of trim every so high.
    bool trim = false;
    float trimEvery = 2.6f;
    float trimHeight = 0.18f;
    Color trimColor{0.7f, 0.68f, 0.64f, 1};
};

// One convex shape. An arch in the data becomes several of these.
struct BuildingShape {
    enum class Type { Box, Cylinder, Prism, Dome };
    Type type = Type::Box;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 size{1};            // box and prism; a cylinder's and a dome's is (2r, height, 2r)
    Vec2 topScale{1, 1};     // box and cylinder: the top face's size over the bottom's, along x and z
    Vec2 shift{0, 0};        // box and cylinder: how far the top face's centre sits from the bottom's
    int sides = 12;          // cylinder and dome
    int rings = 0;           // dome: bands from base to pole; 0 picks one for the sides
    std::vector<Vec4> cuts;  // further planes n . x <= d that trim the shape, in its frame
    std::string material;
    int fragments = 20;

    // The faces as unit planes n . x <= d, in the shape's own frame about its centre.
    std::vector<Vec4> planes() const;
    // The shape's box in its own frame; it holds every face.
    void bounds(Vec3& lo, Vec3& hi) const;
    float volume() const;
};

struct FragmentFace {
    std::vector<int> vertices;  // into FragmentGeometry::vertices, counter-clockwise from outside
    Vec3 normal{0};
    bool outer = false;  // on the building's outside: façade, not broken material
    int neighbour = -1;  // the fragment whose face lies exactly on this one, back to back
};

struct FragmentGeometry {
    std::vector<Vec3> vertices;  // the building's frame
    std::vector<FragmentFace> faces;
    Vec3 centroid{0};
    float volume = 0;
    int shape = 0;
    bool grounded = false;
    std::vector<int> neighbours;  // indices of fragments sharing a face
    Vec3 boundsMin{0}, boundsMax{0};
};

class BuildingPlan {
public:
    // Reads the description; problems are logged with `source` and skipped.
    static std::shared_ptr<BuildingPlan> fromJson(const nlohmann::json& j, const std::string& source);

    std::uint64_t seed = 1;
    std::vector<BuildingShape> shapes;
    std::map<std::string, BuildingMaterial> materials;
    BuildingMaterial fallback;

    // Breaks every shape into fragments; repeatable for the same plan.
    void fracture();
    const std::vector<FragmentGeometry>& fragments() const { return fragments_; }
    const BuildingMaterial& materialOf(const FragmentGeometry& f) const;
    float totalVolume() const;

    // Appends a fragment's faces to `mesh`, moved by `offset`, coloured by its material. Faces
    // toward a neighbour for which `covers` is true are left out: that neighbour hides them.
    void appendMesh(MeshData& mesh, int fragment, Vec3 offset,
                    const std::function<bool(int)>& covers = {}) const;

private:
    void fractureShape(int shapeIndex);
    void linkAcrossShapes();
    std::vector<FragmentGeometry> fragments_;
};

}  // namespace engine
