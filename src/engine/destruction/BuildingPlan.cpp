/*
 * Reads a building from JSON into convex shapes, breaks each shape into Voronoi cells and turns
 * the cells into triangles. A shape is a set of planes (n, d) in its own frame, with dot(n, x) <=
 * d inside; sampling, cutting and volumes all work from those planes, while fragment vertices are
 * stored in the building's frame. fromJson fills the shapes and materials, and fracture then
 * rebuilds fragments_, first within each shape and then with links between shapes. appendMesh and
 * totalVolume read fragments_, so fracture has to run before them.
 */
#include "engine/destruction/BuildingPlan.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <voro++.hh>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace engine {

namespace {

// A small generator of our own, so that fragments come out the same on every machine.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        // The state only steps by an odd constant and wraps at 64 bits; the mixing below works on
        // a copy, so it shapes the output without disturbing the sequence.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // is at least 0 and below 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * unit(); }

private:
    std::uint64_t state_;
};

// Takes '#' with six or eight hex digits. On failure `out` is left alone, which lets callers pass
// a field that already holds its default.
bool readColor(const nlohmann::json& j, Color& out) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end) return false;
    // Six digits are moved up a byte and given ff as the last one: #102030 becomes 0x102030ff.
    const unsigned rgba = s.size() == 7 ? unsigned((v << 8) | 0xff) : unsigned(v);
    out = colorFromHex(rgba);
    return true;
}

// Writes n floats in a row from `out`, so callers pass the address of a vector's first component.
// A wrong length changes nothing, but a non-number partway leaves the components before it already
// written.
bool readVec(const nlohmann::json& j, float* out, int n) {
    if (!j.is_array() || int(j.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!j[std::size_t(i)].is_number()) return false;
        out[i] = j[std::size_t(i)].get<float>();
    }
    return true;
}

// The cross products of successive corners add up to twice the area along the normal, wherever the
// origin lies. A unit square facing z sums to (0, 0, 2), giving 1. The normal must have unit
// length; the winding does not matter, because of the abs.
float areaOf(const std::vector<Vec3>& poly, Vec3 normal) {
    Vec3 sum(0);
    for (std::size_t i = 0; i < poly.size(); ++i) sum += glm::cross(poly[i], poly[(i + 1) % poly.size()]);
    return 0.5f * std::abs(glm::dot(sum, normal));
}

// Keeps the part of a convex polygon where dot(p, n) <= d.
std::vector<Vec3> clip(const std::vector<Vec3>& poly, Vec3 n, float d) {
    // Walks the edges, keeping inner corners and adding a point where an edge crosses the plane. A
    // polygon wholly outside comes back empty, and so does an empty one.
    std::vector<Vec3> out;
    const std::size_t count = poly.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 a = poly[i], b = poly[(i + 1) % count];
        const float da = glm::dot(a, n) - d, db = glm::dot(b, n) - d;
        if (da <= 0) out.push_back(a);
        // With da = -1 and db = 3 the new point lies a quarter of the way from a to b. The strict
        // tests keep a corner exactly on the plane from being added twice.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Each polygon gets corners of its own rather than sharing them with its neighbours, so normals
// and colours stay flat per face.
void appendPolygon(MeshData& mesh, const std::vector<Vec3>& poly, Vec3 normal, Color color) {
    if (poly.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec3& p : poly) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
    }
    // A fan from the first corner, which is valid because the polygons are convex. Four corners
    // give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < poly.size(); ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

}  // namespace

// Returns outward unit normals with their distance from the shape's centre. The shape is what lies
// inside all of them at once, so a new type has to be convex.
std::vector<Vec4> BuildingShape::planes() const {
    const Vec3 h = size * 0.5f;
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<Vec4> out;
    // A side through the bottom edge at apothem `a` along the outward `u`, and the top edge,
    // which is scaled by `scale` and moved by `shift`.
    auto side = [this, h](Vec3 u, float a, float scale) {
        // In the plane of u and up, the side runs from (a, -h.y) to (top, h.y), and n is square to
        // that. With a = 2, h.y = 2 and scale 0.5, top is 1 and n points along (4, 1), leaning
        // upward as the side tapers in; both ends give the same distance.
        const float top = a * scale + glm::dot(Vec3(shift.x, 0, shift.y), u);
        const Vec3 n = glm::normalize(u * (2 * h.y) + kUp * (a - top));
        return Vec4(n, glm::dot(n, u * a - kUp * h.y));
    };
    switch (type) {
        case Type::Box:
            out = {side({1, 0, 0}, h.x, topScale.x),
                   side({-1, 0, 0}, h.x, topScale.x),
                   {0, 1, 0, h.y},
                   {0, -1, 0, h.y},
                   side({0, 0, 1}, h.z, topScale.y),
                   side({0, 0, -1}, h.z, topScale.y)};
            break;
        case Type::Cylinder: {
            const int n = std::max(sides, 3);
            const float r = std::min(h.x, h.z);
            // The corners lie on the radius and the flat sides nearer in: for six sides the
            // apothem is 0.866 r. The half step in the angle below puts corners at multiples of 2
            // pi / n, where the dome has its meridians.
            const float apothem = r * std::cos(pi / float(n));
            for (int i = 0; i < n; ++i) {
                const float a = 2 * pi * (float(i) + 0.5f) / float(n);
                out.push_back(side({std::cos(a), 0, std::sin(a)}, apothem, topScale.x));
            }
            out.push_back({0, 1, 0, h.y});
            out.push_back({0, -1, 0, h.y});
            break;
        }
        case Type::Prism: {
            // Slopes from the eaves (z = +-h.z, y = -h.y) up to the ridge (z = 0, y = h.y).
            const Vec3 n = glm::normalize(Vec3(0, h.z, 2 * h.y));
            // The roof drops 2 * h.y over a depth of h.z, so (h.z, 2 * h.y) in y and z is square
            // to it. Both slopes share d by symmetry.
            const float d = glm::dot(n, Vec3(0, -h.y, h.z));
            out = {{1, 0, 0, h.x}, {-1, 0, 0, h.x}, {0, -1, 0, h.y}, {0, n.y, n.z, d}, {0, n.y, -n.z, d}};
            break;
        }
        case Type::Dome: {
            // Faces through points of the ellipsoid on meridians and parallels, so that the
            // base ring matches a cylinder of the same radius and sides.
            const int n = std::max(sides, 3);
            // Without a given number of rings, twelve sides get three bands, and small counts get
            // at least two.
            const int bands = rings > 0 ? rings : std::max(2, n / 4);
            const Vec3 base(0, -h.y, 0);
            auto at = [&](int ring, int meridian) {
                const float lat = 0.5f * pi * float(ring) / float(bands);
                const float lon = 2 * pi * float(meridian) / float(n);
                return base + Vec3(h.x * std::cos(lat) * std::cos(lon), size.y * std::sin(lat),
                                   h.z * std::cos(lat) * std::sin(lon));
            };
            for (int k = 0; k < bands; ++k) {
                for (int i = 0; i < n; ++i) {
                    const Vec3 p0 = at(k, i), p1 = at(k, i + 1), p2 = at(k + 1, i), p3 = at(k + 1, i + 1);
                    // Three corners fix the face's plane. In the last band p2 and p3 meet at the
                    // pole and the face is a triangle, so p2 serves there.
                    Vec3 normal = glm::cross(p1 - p0, (k + 1 < bands ? p3 : p2) - p0);
                    normal = glm::normalize(normal);
                    // The order of the corners does not settle which way the normal points, so it
                    // is turned away from the middle of the base.
                    if (glm::dot(normal, (p0 + p1) * 0.5f - base) < 0) normal = -normal;
                    out.push_back({normal, glm::dot(normal, p0)});
                }
            }
            out.push_back({0, -1, 0, h.y});
            break;
        }
    }
    // Cuts have the same form as the faces, so the callers treat them alike. The parts of an arch
    // get their slanted outlines this way.
    out.insert(out.end(), cuts.begin(), cuts.end());
    return out;
}

// Gives a box that holds the whole shape, though cuts may leave part of it empty. Only boxes and
// cylinders use topScale and shift in planes(), so only they can reach past `size`: with h.x = 1,
// scale 1.5 and shift 0.5, x runs from -1 to 2.
void BuildingShape::bounds(Vec3& lo, Vec3& hi) const {
    const Vec3 h = size * 0.5f;
    lo = -h;
    hi = h;
    if (type != Type::Box && type != Type::Cylinder) return;
    const Vec2 top = Vec2(h.x, h.z) * topScale;
    lo.x = std::min(lo.x, shift.x - top.x);
    hi.x = std::max(hi.x, shift.x + top.x);
    lo.z = std::min(lo.z, shift.y - top.y);
    hi.z = std::max(hi.z, shift.y + top.y);
}

// Starts from the bounding box and slices it by each plane in turn. Cuts that leave nothing give
// 0.
float BuildingShape::volume() const {
    Vec3 lo, hi;
    bounds(lo, hi);
    voro::voronoicell cell;
    cell.init(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
    // A cell keeps n . x < rsq / 2 of each cut.
    for (const Vec4& p : planes())
        if (!cell.plane(p.x, p.y, p.z, 2.0 * double(p.w))) return 0;
    return float(cell.volume());
}

namespace {

// The convex parts of an arch: two piers beside the opening and the wedges above it, each a
// box trimmed by the planes of its wedge and the flat underside of its segment.
std::vector<BuildingShape> archParts(const BuildingShape& arch, float span, float spring) {
    // Works in the arch's frame, seen from the front. It relies on fromJson having checked that
    // the opening is narrower than the arch and that its crown stays below the top.
    const Vec3 h = arch.size * 0.5f;
    const float r = span * 0.5f;
    const float yc = -h.y + spring;  // the centre of the curve
    const int n = std::clamp(arch.sides, 1, 32);
    constexpr float pi = std::numbers::pi_v<float>;
    struct Part {
        std::vector<Vec4> planes;  // in the arch's frame, z free
    };
    std::vector<Part> parts;
    // With no spring the curve starts at the bottom and there are no piers. Otherwise one pier
    // keeps x <= -r, the other x >= r, and both end at the height of the curve's centre.
    if (spring > 0) {
        parts.push_back({{{1, 0, 0, -r}}});
        parts.push_back({{{-1, 0, 0, -r}}});
        for (auto& p : parts) p.planes.push_back({0, 1, 0, yc});
    }
    for (int j = 0; j < n; ++j) {
        const float a = pi * float(j) / float(n), b = pi * float(j + 1) / float(n);
        const Vec3 c(0, yc, 0);
        // These two planes pass through the curve's centre and keep the angles from a to b. The
        // third, along mid, keeps what lies beyond the chord. With four segments the first covers
        // 0 to 45 degrees and its chord is r * cos(22.5 degrees), about 0.924 r, from the centre.
        const Vec3 lower(std::sin(a), -std::cos(a), 0), upper(-std::sin(b), std::cos(b), 0);
        const Vec3 mid(std::cos(0.5f * (a + b)), std::sin(0.5f * (a + b)), 0);
        parts.push_back({{{lower, glm::dot(lower, c)},
                          {upper, glm::dot(upper, c)},
                          {-mid, -(r * std::cos(0.5f * (b - a)) + glm::dot(mid, c))}}});
    }
    std::vector<BuildingShape> out;
    float total = 0;
    for (const Part& part : parts) {
        // Clips the front outline to find how large the part really is, so that its box fits
        // tightly. Slivers are dropped before they become shapes.
        std::vector<Vec3> poly = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
        for (const Vec4& p : part.planes) poly = clip(poly, Vec3(p), p.w);
        if (poly.size() < 3 || areaOf(poly, {0, 0, 1}) < 1e-4f) continue;
        Vec3 lo(1e30f), hi(-1e30f);
        for (const Vec3& p : poly) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Vec3 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0);
        // The copy carries over the material and rotation; size, position and cuts are then
        // replaced.
        BuildingShape s = arch;
        s.type = BuildingShape::Type::Box;
        s.size = Vec3(hi.x - lo.x, hi.y - lo.y, arch.size.z);
        s.position = arch.position + arch.rotation * centre;
        s.cuts.clear();
        // Moving the origin to the part's centre shortens each distance by dot(n, centre), while
        // the normals stay, since the part turns with the arch.
        for (const Vec4& p : part.planes) s.cuts.push_back({Vec3(p), p.w - glm::dot(Vec3(p), centre)});
        total += s.volume();
        out.push_back(std::move(s));
    }
    // Shares the arch's fragments out by volume: a part with 30% of an arch of 20 gets 6. Rounding
    // and the minimum of one mean that the sum can differ from the arch's own count.
    for (auto& s : out)
        s.fragments = std::max(1, int(std::lround(float(arch.fragments) * s.volume() / total)));
    return out;
}

}  // namespace

// Fills in shapes and materials but makes no fragments. If the root is not an object or the list
// of shapes is missing, the plan still comes back, without shapes.
std::shared_ptr<BuildingPlan> BuildingPlan::fromJson(const nlohmann::json& j, const std::string& source) {
    auto plan = std::make_shared<BuildingPlan>();
    if (!j.is_object()) {
        Log::error("{}: a building is an object", source);
        return plan;
    }
    if (j.contains("seed") && j["seed"].is_number_integer()) plan->seed = j["seed"].get<std::uint64_t>();
    // Read before the materials, because each of them starts as a copy of the fallback and so
    // inherits this colour unless it names its own.
    if (j.contains("inside")) readColor(j["inside"], plan->fallback.inside);
    if (j.contains("materials") && j["materials"].is_object()) {
        for (const auto& [name, m] : j["materials"].items()) {
            BuildingMaterial mat = plan->fallback;
            if (m.contains("color") && !readColor(m["color"], mat.color))
                Log::error("{}: material '{}' has a bad colour", source, name);
            if (m.contains("inside")) readColor(m["inside"], mat.inside);
            if (m.contains("density") && m["density"].is_number())
                mat.density = std::max(m["density"].get<float>(), 1e-3f);
            if (m.contains("windows") && m["windows"].is_object()) {
                const auto& w = m["windows"];
                // The presence of the object turns windows on, even if it is empty. The spacing is
                // held to at least 0.1 once it has been read, because appendMesh divides by it.
                mat.windows = true;
                if (w.contains("spacing")) readVec(w["spacing"], &mat.windowSpacing.x, 2);
                if (w.contains("size")) readVec(w["size"], &mat.windowSize.x, 2);
                if (w.contains("color")) readColor(w["color"], mat.windowColor);
                mat.windowSpacing = glm::max(mat.windowSpacing, Vec2(0.1f));
            }
            if (m.contains("trim") && m["trim"].is_object()) {
                const auto& t = m["trim"];
                // As with the windows, an empty object is enough, and the interval gets a lower
                // limit because it is a divisor later.
                mat.trim = true;
                if (t.contains("every") && t["every"].is_number())
                    mat.trimEvery = std::max(t["every"].get<float>(), 0.1f);
                if (t.contains("height") && t["height"].is_number())
                    mat.trimHeight = t["height"].get<float>();
                if (t.contains("color")) readColor(t["color"], mat.trimColor);
            }
            plan->materials[name] = mat;
        }
    }
    if (!j.contains("shapes") || !j["shapes"].is_array()) {
        Log::error("{}: a building needs a list of shapes", source);
        return plan;
    }
    int index = 0;
    for (const auto& s : j["shapes"]) {
        // Counts from 0 and includes skipped shapes, so the number in a message matches the
        // position in the list.
        const std::string where = source + ": shape " + std::to_string(index++);
        if (!s.is_object()) {
            Log::error("{} is not an object", where);
            continue;
        }
        BuildingShape shape;
        const std::string type = s.value("type", std::string("box"));
        if (type == "box") {
            shape.type = BuildingShape::Type::Box;
        } else if (type == "cylinder") {
            shape.type = BuildingShape::Type::Cylinder;
        } else if (type == "prism") {
            shape.type = BuildingShape::Type::Prism;
        } else if (type == "dome") {
            shape.type = BuildingShape::Type::Dome;
        } else if (type == "arch") {
            // An arch is read as its enclosing box, and the type string is looked at again below
            // to split it.
            shape.type = BuildingShape::Type::Box;
        } else {
            Log::error("{} has the unknown type '{}'", where, type);
            continue;
        }
        if (s.contains("position") && !readVec(s["position"], &shape.position.x, 3))
            Log::error("{} has a bad position", where);
        Vec3 euler(0);
        if (s.contains("rotation") && readVec(s["rotation"], &euler.x, 3))
            shape.rotation = quatFromEuler(euler);
        if (shape.type == BuildingShape::Type::Cylinder || shape.type == BuildingShape::Type::Dome) {
            const float r = s.value("radius", 1.0f);
            // A dome without a height gets its radius, which makes it a half sphere.
            const float h = s.value("height", shape.type == BuildingShape::Type::Dome ? r : 1.0f);
            shape.size = Vec3(2 * r, h, 2 * r);
            shape.sides = std::clamp(s.value("sides", 12), 3, 64);
            // Zero is kept as it is and leaves the number of bands to planes().
            shape.rings = std::clamp(s.value("rings", 0), 0, 32);
            // The top radius becomes a fraction of the lower one: 1 over 2 gives 0.5, and 0 makes
            // a cone.
            if (shape.type == BuildingShape::Type::Cylinder && s.contains("topRadius") &&
                s["topRadius"].is_number() && r > 0)
                shape.topScale = Vec2(std::max(s["topRadius"].get<float>(), 0.0f) / r);
        } else if (s.contains("size") && !readVec(s["size"], &shape.size.x, 3)) {
            Log::error("{} has a bad size", where);
        }
        // The top is given as lengths and stored as a fraction of the footprint: 2 by 3 on a base
        // of 4 by 6 gives 0.5 both ways. This has to follow the reading of `size`, which it
        // divides by.
        if (shape.type == BuildingShape::Type::Box && s.contains("top")) {
            Vec2 top(0);
            if (readVec(s["top"], &top.x, 2) && top.x >= 0 && top.y >= 0 && shape.size.x > 0 &&
                shape.size.z > 0)
                shape.topScale = top / Vec2(shape.size.x, shape.size.z);
            else
                Log::error("{} has a bad top", where);
        }
        if (s.contains("shift") && !readVec(s["shift"], &shape.shift.x, 2))
            Log::error("{} has a bad shift", where);
        // Written as a negated test so that NaN is turned away too. fractureShape divides by a
        // length derived from this volume.
        if (!(shape.size.x > 0 && shape.size.y > 0 && shape.size.z > 0)) {
            Log::error("{} has no volume", where);
            continue;
        }
        shape.material = s.value("material", std::string());
        // The shape is kept all the same, and materialOf gives it the fallback.
        if (!shape.material.empty() && !plan->materials.count(shape.material))
            Log::error("{} names the unknown material '{}'", where, shape.material);
        shape.fragments = std::clamp(s.value("fragments", 20), 1, 5000);
        if (type == "arch") {
            const float span = s.value("span", shape.size.x * 0.5f);
            // An arch 6 wide and 5 high gets a span of 3 and a spring of 2 by default. Its crown
            // is then at 2 + 1.5 = 3.5, below the top.
            const float spring = s.value("spring", shape.size.y - span);
            if (!(span > 0 && span < shape.size.x && spring >= 0 && spring + span * 0.5f < shape.size.y)) {
                Log::error("{}: the opening does not fit in the arch", where);
                continue;
            }
            shape.sides = std::clamp(s.value("sides", 8), 1, 32);
            // archParts copies these fields into every part, and its boxes need straight sides
            // before they are cut.
            shape.topScale = Vec2(1);
            shape.shift = Vec2(0);
            for (auto& part : archParts(shape, span, spring)) plan->shapes.push_back(std::move(part));
            continue;
        }
        plan->shapes.push_back(shape);
    }
    return plan;
}

// A missing or unknown name gives the fallback. The reference points into the plan, and the
// fragment's shape index has to match the current list of shapes.
const BuildingMaterial& BuildingPlan::materialOf(const FragmentGeometry& f) const {
    const auto& name = shapes[std::size_t(f.shape)].material;
    auto it = materials.find(name);
    return it == materials.end() ? fallback : it->second;
}

float BuildingPlan::totalVolume() const {
    float v = 0;
    for (const auto& f : fragments_) v += f.volume;
    return v;
}

// Can be run again, since it starts from an empty list. Linking has to wait for every shape, as it
// compares fragments of different shapes and stores their indices.
void BuildingPlan::fracture() {
    fragments_.clear();
    for (int i = 0; i < int(shapes.size()); ++i) fractureShape(i);
    linkAcrossShapes();
    for (auto& f : fragments_) {
        f.boundsMin = Vec3(1e30f);
        f.boundsMax = Vec3(-1e30f);
        for (const Vec3& p : f.vertices) {
            f.boundsMin = glm::min(f.boundsMin, p);
            f.boundsMax = glm::max(f.boundsMax, p);
        }
        // Tested in the building's frame, where the ground is y = 0: a fragment whose lowest point
        // is at 0.01 stands on it, one at 0.05 does not.
        f.grounded = f.boundsMin.y <= 0.02f;
    }
}

// Scatters points inside the shape and makes one fragment from the Voronoi cell of each. This is
// done in the shape's own frame, and vertices are moved into the building's frame as the cells are
// read out.
void BuildingPlan::fractureShape(int shapeIndex) {
    const BuildingShape& shape = shapes[std::size_t(shapeIndex)];
    Vec3 lo, hi;
    shape.bounds(lo, hi);
    const Vec3 extent = hi - lo;
    const auto planes = shape.planes();
    const int count = std::max(shape.fragments, 1);
    const double cellVolume = double(extent.x) * extent.y * extent.z / count;
    // Blocks twice as wide as an average cell hold about eight points each, in line with the 8
    // reserved below. An extent of 4 by 4 by 4 with 64 fragments has cells of volume 1 and two
    // blocks along each axis.
    const double edge = std::cbrt(cellVolume) * 2;
    auto blocks = [edge](float length) { return std::clamp(int(std::ceil(length / edge)), 1, 64); };
    voro::container con(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, blocks(extent.x), blocks(extent.y),
                        blocks(extent.z), false, false, false, 8);
    // The box of the container already bounds the shape; other faces become walls.
    const float tolerance = 1e-5f * std::max(extent.x, std::max(extent.y, extent.z));
    auto onBox = [tolerance](Vec4 p, int axis, float low, float high) {
        // The normal must run along the axis and the plane must lie on that side of the box. On
        // the low side the distance is -low: a face at x = -1 has p = (-1, 0, 0, 1).
        if (std::abs(std::abs(p[axis]) - 1) > 1e-6f) return false;
        return std::abs(p.w - (p[axis] > 0 ? high : -low)) <= tolerance;
    };
    std::vector<std::unique_ptr<voro::wall_plane>> walls;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Vec4 p = planes[i];
        const bool boxFace = onBox(p, 0, lo.x, hi.x) || onBox(p, 1, lo.y, hi.y) || onBox(p, 2, lo.z, hi.z);
        if (boxFace) continue;
        // The container keeps only pointers to the walls, so `walls` must hold them until the last
        // cell is computed. Ids from -7 down stay clear of -1 to -6, which voro++ uses for the
        // sides of its box.
        walls.push_back(std::make_unique<voro::wall_plane>(p.x, p.y, p.z, p.w, -7 - int(i)));
        con.add_wall(walls.back().get());
    }
    // Mixing in the index gives each shape its own sequence, so a change to one shape's fragment
    // count does not move the points of the others.
    SplitMix rng(seed * 0x2545F4914F6CDD1Dull + std::uint64_t(shapeIndex + 1) * 0x9E3779B97F4A7C15ull);
    const float inset = 5e-4f * std::min(extent.x, std::min(extent.y, extent.z));
    std::vector<Vec3> points;
    // Points are drawn in the box and kept only if they are inside every plane by a small margin.
    // The limit on tries ends the loop for shapes that fill little of their box; such a shape may
    // get fewer fragments than it asked for.
    for (int tries = 0; int(points.size()) < count && tries < count * 200; ++tries) {
        const Vec3 p(float(rng.range(lo.x, hi.x)), float(rng.range(lo.y, hi.y)),
                     float(rng.range(lo.z, hi.z)));
        bool inside = true;
        for (const Vec4& pl : planes) inside = inside && glm::dot(Vec3(pl), p) < pl.w - inset;
        if (!inside) continue;
        // The particle's id is its index in `points`, which fragmentOfPoint relies on.
        con.put(int(points.size()), p.x, p.y, p.z);
        points.push_back(p);
    }

    const int first = int(fragments_.size());
    // The loop visits particles block by block, not by id, and may skip some, so this records
    // which fragment each one became; -1 means none.
    std::vector<int> fragmentOfPoint(points.size(), -1);
    std::vector<std::vector<int>> rawNeighbours;
    voro::c_loop_all loop(con);
    voro::voronoicell_neighbor cell;
    std::vector<double> verts;
    std::vector<int> faceVerts, neighbours;
    if (loop.start()) do {
            // No cell is left for this particle. In a do-while loop, continue still runs
            // loop.inc(), so the walk goes on.
            if (!con.compute_cell(cell, loop)) continue;
            double x, y, z;
            loop.pos(x, y, z);
            const int id = loop.pid();
            cell.vertices(x, y, z, verts);
            cell.face_vertices(faceVerts);
            cell.neighbors(neighbours);
            double cx, cy, cz;
            cell.centroid(cx, cy, cz);

            FragmentGeometry f;
            f.shape = shapeIndex;
            f.volume = float(cell.volume());
            // The centroid comes relative to the particle, unlike the vertices, which were asked
            // for at x, y, z.
            f.centroid = shape.position + shape.rotation * Vec3(float(x + cx), float(y + cy), float(z + cz));
            for (std::size_t v = 0; v + 2 < verts.size(); v += 3)
                f.vertices.push_back(shape.position + shape.rotation * Vec3(float(verts[v]),
                                                                            float(verts[v + 1]),
                                                                            float(verts[v + 2])));
            std::vector<int> nb;
            std::size_t at = 0;
            for (std::size_t face = 0; at < faceVerts.size(); ++face) {
                // faceVerts is one flat list: a count, then that many vertex indices, then the
                // next face.
                const int n = faceVerts[at++];
                FragmentFace ff;
                for (int k = 0; k < n; ++k) ff.vertices.push_back(faceVerts[at++]);
                // Summing over all edges gives a dependable normal even if some corners repeat or
                // lie in line.
                Vec3 newell(0);
                for (int k = 0; k < n; ++k) {
                    const Vec3 a = f.vertices[std::size_t(ff.vertices[std::size_t(k)])];
                    const Vec3 b = f.vertices[std::size_t(ff.vertices[std::size_t((k + 1) % n)])];
                    newell += glm::cross(a, b);
                }
                // A face without area is dropped together with its link. `at` has already passed
                // it and `face` still advances, so the later faces keep their matching neighbour
                // ids.
                if (glm::length(newell) < 1e-9f) continue;
                ff.normal = glm::normalize(newell);
                const Vec3 onFace = f.vertices[std::size_t(ff.vertices[0])];
                // The cell is convex, so an outward normal points away from the centroid. The
                // corners are reversed along with it, to keep them counter-clockwise about the
                // normal for clipping and drawing.
                if (glm::dot(ff.normal, onFace - f.centroid) < 0) {
                    std::reverse(ff.vertices.begin(), ff.vertices.end());
                    ff.normal = -ff.normal;
                }
                const int other = face < neighbours.size() ? neighbours[face] : -1;
                // Negative ids are sides of the box or walls, which means the surface of the
                // shape.
                ff.outer = other < 0;
                ff.neighbour = other;  // a particle here; its fragment once every cell is made
                if (other >= 0) nb.push_back(other);
                f.faces.push_back(std::move(ff));
            }
            fragmentOfPoint[std::size_t(id)] = int(fragments_.size());
            rawNeighbours.push_back(std::move(nb));
            fragments_.push_back(std::move(f));
        } while (loop.inc());

    // Swaps particle ids for fragment indices, now that every cell has one: if particle 3 became
    // fragment 12, faces that named 3 now name 12. A neighbour whose cell was not made becomes -1,
    // and its face still counts as an inner one.
    for (std::size_t i = 0; i < rawNeighbours.size(); ++i) {
        auto& f = fragments_[std::size_t(first) + i];
        for (FragmentFace& face : f.faces) {
            const int p = face.neighbour;
            face.neighbour =
                p >= 0 && std::size_t(p) < fragmentOfPoint.size() ? fragmentOfPoint[std::size_t(p)] : -1;
        }
        for (int p : rawNeighbours[i]) {
            if (p < 0 || std::size_t(p) >= fragmentOfPoint.size()) continue;
            const int other = fragmentOfPoint[std::size_t(p)];
            if (other >= 0 &&
                std::find(f.neighbours.begin(), f.neighbours.end(), other) == f.neighbours.end())
                f.neighbours.push_back(other);
        }
    }
}

void BuildingPlan::linkAcrossShapes() {
    const float eps = 0.01f;
    std::vector<Vec3> lo(fragments_.size()), hi(fragments_.size());
    // Worked out here because fracture fills in the fragments' own bounds only after this call.
    for (std::size_t i = 0; i < fragments_.size(); ++i) {
        lo[i] = Vec3(1e30f);
        hi[i] = Vec3(-1e30f);
        for (const Vec3& p : fragments_[i].vertices) {
            lo[i] = glm::min(lo[i], p);
            hi[i] = glm::max(hi[i], p);
        }
    }
    // Sorted along x so that only boxes that can touch are compared.
    std::vector<std::size_t> order(fragments_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&lo](std::size_t a, std::size_t b) { return lo[a].x < lo[b].x; });
    // Faces on a shape's outside may touch other shapes, even once one of them has covered the face.
    std::vector<std::vector<bool>> onHull(fragments_.size());
    for (std::size_t i = 0; i < fragments_.size(); ++i)
        for (const auto& face : fragments_[i].faces) onHull[i].push_back(face.outer);
    auto polygon = [this](std::size_t f, const FragmentFace& face) {
        std::vector<Vec3> p;
        for (int v : face.vertices) p.push_back(fragments_[f].vertices[std::size_t(v)]);
        return p;
    };
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
        const std::size_t a = order[oi];
        for (std::size_t oj = oi + 1; oj < order.size(); ++oj) {
            const std::size_t b = order[oj];
            // The order is by lower x, so every later fragment starts at least as far along and
            // can be passed over too.
            if (lo[b].x > hi[a].x + eps) break;
            auto& fa = fragments_[a];
            auto& fb = fragments_[b];
            // Fragments of one shape already have their links from the Voronoi cells.
            if (fa.shape == fb.shape) continue;
            if (lo[b].y > hi[a].y + eps || lo[a].y > hi[b].y + eps || lo[b].z > hi[a].z + eps ||
                lo[a].z > hi[b].z + eps)
                continue;
            bool linked = false;
            for (std::size_t ia = 0; ia < fa.faces.size(); ++ia) {
                auto& faceA = fa.faces[ia];
                if (!onHull[a][ia]) continue;
                const Vec3 n = faceA.normal;
                const float da = glm::dot(n, fa.vertices[std::size_t(faceA.vertices[0])]);
                for (std::size_t ib = 0; ib < fb.faces.size(); ++ib) {
                    auto& faceB = fb.faces[ib];
                    // Touching faces look at each other, so their normals must be opposite to
                    // within about 2.6 degrees.
                    if (!onHull[b][ib] || glm::dot(n, faceB.normal) > -0.999f) continue;
                    const float db = glm::dot(n, fb.vertices[std::size_t(faceB.vertices[0])]);
                    if (std::abs(da - db) > eps) continue;
                    // The common part: B's polygon clipped by every edge of A's.
                    auto pa = polygon(a, faceA);
                    auto common = polygon(b, faceB);
                    for (std::size_t e = 0; e < pa.size() && common.size() >= 3; ++e) {
                        const Vec3 edge = pa[(e + 1) % pa.size()] - pa[e];
                        // Cells can repeat a corner where a wall grazes their box.
                        if (glm::dot(edge, edge) < 1e-12f) continue;
                        // The corners run counter-clockwise about n, so edge x n points out of the
                        // polygon. The small slack in the distance keeps edges that coincide from
                        // being shaved off.
                        const Vec3 out = glm::normalize(glm::cross(edge, n));
                        common = clip(common, out, glm::dot(out, pa[e]) + 1e-4f);
                    }
                    if (common.size() < 3) continue;
                    const float area = areaOf(common, n);
                    // Contact along an edge or at a corner has next to no area and makes no link.
                    if (area < 1e-3f) continue;
                    linked = true;
                    // A face more than half covered by one other face counts as inner, which costs
                    // it the outer colour and the façade. Each pair is judged alone, so covers are
                    // not added up: on a face of area 4, a contact of 2.5 is enough, two of 1.5
                    // are not.
                    if (area > 0.5f * areaOf(pa, n)) faceA.outer = false;
                    if (area > 0.5f * areaOf(polygon(b, faceB), n)) faceB.outer = false;
                }
            }
            // One link per pair, however many faces touch. The faces' own `neighbour` stays -1, so
            // appendMesh draws them even when both fragments are in the mesh.
            if (linked) {
                fa.neighbours.push_back(int(b));
                fb.neighbours.push_back(int(a));
            }
        }
    }
}

void BuildingPlan::appendMesh(MeshData& mesh, int fragment, Vec3 offset,
                              const std::function<bool(int)>& covers) const {
    const FragmentGeometry& f = fragments_[std::size_t(fragment)];
    const BuildingMaterial& m = materialOf(f);
    for (const FragmentFace& face : f.faces) {
        // `covers` tells which neighbours hide the face they share. Without it every face is
        // drawn.
        if (covers && face.neighbour >= 0 && covers(face.neighbour)) continue;
        std::vector<Vec3> poly;
        for (int v : face.vertices) poly.push_back(f.vertices[std::size_t(v)]);
        appendPolygon(
            mesh,
            [&] {
                auto moved = poly;
                // The offset goes on a copy. The pattern below is laid out from the unmoved
                // corners, so it does not slide when the mesh is built about another origin.
                for (Vec3& p : moved) p += offset;
                return moved;
            }(),
            face.normal, face.outer ? m.color : m.inside);
        // Façades may lean up to about 27 degrees, as on tapered towers and splayed legs.
        if (!face.outer || std::abs(face.normal.y) > 0.45f || (!m.windows && !m.trim)) continue;
        // The façade pattern, laid a little in front of the face.
        const Vec3 t = glm::normalize(glm::cross(kUp, face.normal));
        // The face's extent along the horizontal t and in height. Both are measured from the
        // building's origin, so fragments on the same wall share one grid and the pattern runs on
        // across the cracks.
        float u0 = 1e30f, u1 = -1e30f, v0 = 1e30f, v1 = -1e30f;
        for (const Vec3& p : poly) {
            u0 = std::min(u0, glm::dot(p, t));
            u1 = std::max(u1, glm::dot(p, t));
            v0 = std::min(v0, p.y);
            v1 = std::max(v1, p.y);
        }
        // Windows are lifted by 0.015 and trim by 0.01, so both clear the wall and windows lie
        // over trim where they meet.
        auto emit = [&](std::vector<Vec3> part, float lift, Color color) {
            if (part.size() < 3 || areaOf(part, face.normal) < 1e-4f) return;
            for (Vec3& p : part) p += face.normal * lift + offset;
            appendPolygon(mesh, part, face.normal, color);
        };
        if (m.windows) {
            const Vec2 s = m.windowSpacing, w = m.windowSize;
            const Vec2 margin = (s - w) * 0.5f;
            for (int i = int(std::floor(u0 / s.x)); i <= int(std::floor(u1 / s.x)); ++i) {
                // Rows start at 0, so there are no windows below the ground.
                for (int j = std::max(0, int(std::floor(v0 / s.y))); j <= int(std::floor(v1 / s.y)); ++j) {
                    // With a spacing of 2 and a width of 1 the margin is 0.5, and column 3 runs
                    // from 6.5 to 7.5.
                    const float a = float(i) * s.x + margin.x, b = a + w.x;
                    const float c = float(j) * s.y + margin.y, d = c + w.y;
                    if (b < u0 || a > u1 || d < v0 || c > v1) continue;
                    // The window is what remains of the face after clipping to its four sides, so
                    // one that straddles a crack is shared between the fragments. The first clip
                    // keeps dot(p, t) >= a, written with both signs turned.
                    auto part = clip(poly, -t, -a);
                    part = clip(part, t, b);
                    part = clip(part, -kUp, -c);
                    part = clip(part, kUp, d);
                    emit(std::move(part), 0.015f, m.windowColor);
                }
            }
        }
        if (m.trim) {
            // Bands are centred on multiples of the interval, from the first one up, so there is
            // none at the ground. One extra step is needed at the top, as half a band hangs below
            // its line: with an interval of 3 and a height of 0.4, the band at 6 starts at 5.8 and
            // reaches a fragment that ends at 5.9.
            for (int j = std::max(1, int(std::floor(v0 / m.trimEvery)));
                 j <= int(std::floor(v1 / m.trimEvery)) + 1; ++j) {
                const float c = float(j) * m.trimEvery - m.trimHeight * 0.5f, d = c + m.trimHeight;
                if (d < v0 || c > v1) continue;
                auto part = clip(poly, -kUp, -c);
                part = clip(part, kUp, d);
                emit(std::move(part), 0.01f, m.trimColor);
            }
        }
    }
}

}  // namespace engine
