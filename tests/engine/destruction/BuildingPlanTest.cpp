/*
 * Checks that building plans read from JSON break into fragments that fill their shapes, know
 * their neighbours and carry the right surface colours. A plan is parsed first and fractured
 * second; only then are its fragments, with their vertices, faces and neighbour indices, there to
 * inspect. Expected volumes and positions are worked out from plain geometry, with small
 * tolerances for float error.
 */
#include "engine/destruction/BuildingPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

using namespace engine;

namespace {

std::shared_ptr<BuildingPlan> planOf(const char* text) {
    auto plan = BuildingPlan::fromJson(nlohmann::json::parse(text), "test");
    plan->fracture();
    return plan;
}

const char* kMixed = R"({
  "seed": 11,
  "materials": { "brick": { "color": "#aa5544", "windows": {} , "trim": {} } },
  "shapes": [
    { "type": "box", "position": [0, 1.5, 0], "size": [4, 3, 3], "material": "brick", "fragments": 60 },
    { "type": "cylinder", "position": [0, 4, 0], "radius": 1.5, "height": 2, "sides": 10, "fragments": 40 },
    { "type": "prism", "position": [0, 5.5, 0], "size": [4, 1, 3], "rotation": [0, 30, 0], "fragments": 25 }
  ] })";

TEST(BuildingPlan, CellsFillEachShapeAndRepeatForTheSameSeed) {
    auto a = planOf(kMixed);
    auto b = planOf(kMixed);
    ASSERT_EQ(a->shapes.size(), 3u);
    // The requested counts add up: 60 + 40 + 25.
    ASSERT_EQ(a->fragments().size(), 125u);
    for (int s = 0; s < 3; ++s) {
        float sum = 0;
        for (const auto& f : a->fragments())
            if (f.shape == s) sum += f.volume;
        // The cells of a shape must add up to its volume within one percent, so gaps and overlaps
        // that do not cancel out show here.
        EXPECT_NEAR(sum, a->shapes[size_t(s)].volume(), 0.01f * a->shapes[size_t(s)].volume())
            << "shape " << s;
    }
    ASSERT_EQ(a->fragments().size(), b->fragments().size());
    for (std::size_t i = 0; i < a->fragments().size(); ++i) {
        EXPECT_EQ(a->fragments()[i].vertices, b->fragments()[i].vertices);
        EXPECT_EQ(a->fragments()[i].neighbours, b->fragments()[i].neighbours);
    }
    // Another seed breaks differently.
    auto other = BuildingPlan::fromJson(nlohmann::json::parse(kMixed), "test");
    // The seed has to change before fracture, which is where the cells are made.
    other->seed = 12;
    other->fracture();
    EXPECT_NE(other->fragments()[0].vertices, a->fragments()[0].vertices);
}

TEST(BuildingPlan, NeighboursAreMutualAndReachAcrossTouchingShapes) {
    auto plan = planOf(kMixed);
    const auto& fs = plan->fragments();
    bool across = false;
    for (std::size_t i = 0; i < fs.size(); ++i) {
        for (int n : fs[i].neighbours) {
            // Neighbours are indices into the same fragment list, so the link back must hold this
            // fragment's own index.
            const auto& back = fs[size_t(n)].neighbours;
            EXPECT_NE(std::find(back.begin(), back.end(), int(i)), back.end());
            across = across || fs[size_t(n)].shape != fs[i].shape;
        }
    }
    EXPECT_TRUE(across);
    // Only the bottom shape stands on the ground.
    for (const auto& f : fs) {
        if (f.grounded) {
            EXPECT_EQ(f.shape, 0);
        }
    }
    EXPECT_TRUE(std::any_of(fs.begin(), fs.end(), [](const auto& f) { return f.grounded; }));

    // A post stands on a face that a wider block has already mostly covered.
    auto shared = planOf(R"({"shapes": [
        { "type": "box", "position": [0, 0.5, 0], "size": [4, 1, 4], "fragments": 1 },
        { "type": "box", "position": [-0.5, 1.5, 0], "size": [3, 1, 4], "fragments": 1 },
        { "type": "box", "position": [1.5, 1.5, 0], "size": [0.5, 1, 0.5], "fragments": 1 } ]})");
    ASSERT_EQ(shared->fragments().size(), 3u);
    // With one fragment per shape, fragment and shape indices agree. The post spans x 1.25 to 1.75
    // and the block ends at x = 1, so the post touches only the slab, on the quarter of its top
    // left uncovered.
    EXPECT_EQ(shared->fragments()[2].neighbours, std::vector<int>{0});

    // A leaning disc, whose corner at 90 degrees grazes its box so that its cell repeats a
    // corner, still holds a post.
    auto disc = planOf(R"({"shapes": [
        { "type": "cylinder", "position": [0.574, 0.2025, 0], "radius": 5.062, "height": 0.405, "sides": 20,
          "shift": [0.034, 0], "fragments": 1 },
        { "type": "box", "position": [0.9, 0.905, 4.568], "size": [0.35, 1, 0.35], "fragments": 1 } ]})");
    ASSERT_EQ(disc->fragments().size(), 2u);
    // The disc's top is at 0.2025 + 0.2025 = 0.405 and the post's foot at 0.905 - 0.5 = 0.405, so
    // the two meet exactly and must be linked.
    EXPECT_EQ(disc->fragments()[1].neighbours, std::vector<int>{0});
}

TEST(BuildingPlan, MeshShowsFacadeOutsideAndInsideColourOnCuts) {
    auto plan = planOf(kMixed);
    const Color brick = plan->materials.at("brick").color;
    const Color inside = plan->materials.at("brick").inside;
    bool sawBrick = false, sawInside = false, sawWindow = false;
    for (std::size_t i = 0; i < plan->fragments().size(); ++i) {
        if (plan->fragments()[i].shape != 0) continue;
        MeshData m;
        plan->appendMesh(m, int(i), Vec3(0));
        EXPECT_EQ(m.indices.size() % 3, 0u);
        EXPECT_EQ(m.colors.size(), m.positions.size());
        // Colours are gathered over all fragments of the box, since a single fragment need not
        // show brick, cut and window together.
        for (const Color& c : m.colors) {
            sawBrick |= c == brick;
            sawInside |= c == inside;
            sawWindow |= c == plan->materials.at("brick").windowColor;
        }
    }
    EXPECT_TRUE(sawBrick && sawInside && sawWindow);
}

TEST(BuildingPlan, BadShapesAreSkipped) {
    auto plan = BuildingPlan::fromJson(nlohmann::json::parse(R"({"shapes": [
        {"type": "blob"}, {"type": "box", "size": [1, 0, 1]}, 5, {"type": "arch", "size": [2, 2, 1], "span": 3},
        {"type": "box", "size": [1, 1, 1], "fragments": 3}]})"),
                                       "test");
    // Only the last entry survives. The others have an unknown type, a zero height, no object at
    // all, and an opening of 3 in a wall 2 wide.
    ASSERT_EQ(plan->shapes.size(), 1u);
    plan->fracture();
    EXPECT_EQ(plan->fragments().size(), 3u);
}

// Every fragment can reach the ground through its neighbours, so nothing stands on air.
bool allHeldUp(const BuildingPlan& plan) {
    const auto& fs = plan.fragments();
    std::vector<bool> seen(fs.size(), false);
    std::queue<int> open;
    for (std::size_t i = 0; i < fs.size(); ++i)
        if (fs[i].grounded) {
            seen[i] = true;
            open.push(int(i));
        }
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        for (int n : fs[std::size_t(at)].neighbours)
            if (!seen[std::size_t(n)]) {
                // Marked when queued, not when taken out, so a fragment with several neighbours
                // enters the queue once.
                seen[std::size_t(n)] = true;
                open.push(n);
            }
    }
    return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

TEST(BuildingPlan, TaperedDomedAndArchedShapesFillWhatTheyDescribe) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The area of a regular 24-gon of radius 1.5, about 6.99. A cone's volume is a third of base
    // times height, and with height 3 that equals the base area.
    const float coneBase = 0.5f * 24 * 1.5f * 1.5f * std::sin(2 * pi / 24);
    struct Case {
        const char* shape;  // standing on the ground
        float volume;
        float tolerance;  // share of the volume
    };
    // For the first frustum A = 4 x 2 = 8, a = 2 x 1 = 2 and h/3 = 1, giving 8 + 2 + 4 = 14.
    // Leaning keeps every level's area, so the volume stays 14. With a top of zero only A is left,
    // 8. The arch loses 4 for its doorway and 4 sin(pi/8), about 1.53, for half a 16-gon, leaving
    // about 24.47.
    const Case cases[] = {
        // A frustum, also leaning: h/3 (A + a + sqrt(A a)).
        {R"({"type": "box", "position": [0, 1.5, 0], "size": [4, 3, 2], "top": [2, 1]})", 14, 0.01f},
        {R"({"type": "box", "position": [0, 1.5, 0], "size": [4, 3, 2], "top": [2, 1], "shift": [1.5, -0.5]})",
         14, 0.01f},
        {R"({"type": "box", "position": [0, 1.5, 0], "size": [4, 3, 2], "top": [0, 0]})", 8, 0.01f},
        {R"({"type": "cylinder", "position": [0, 1.5, 0], "radius": 1.5, "height": 3, "sides": 24,
             "topRadius": 0})",
         coneBase, 0.01f},
        // Faces inscribed in a half ellipsoid fall a little short of it.
        {R"({"type": "dome", "position": [0, 1, 0], "radius": 2, "height": 2, "sides": 24, "rings": 6})",
         2.0f / 3 * pi * 4 * 2, 0.06f},
        // A wall less its opening: a 2 x 2 doorway under an eight-sided half circle of radius 1.
        {R"({"type": "arch", "position": [0, 2.5, 0], "size": [6, 5, 1], "span": 2, "spring": 2, "sides": 8})",
         30 - 4 - 4 * std::sin(pi / 8), 0.01f},
    };
    for (const Case& c : cases) {
        auto json = nlohmann::json::parse(std::string(R"({"seed": 5, "shapes": [)") + c.shape + "]}");
        json["shapes"][0]["fragments"] = 80;
        auto plan = BuildingPlan::fromJson(json, "test");
        plan->fracture();
        SCOPED_TRACE(c.shape);
        // Must come before allHeldUp, which would pass on an empty list.
        ASSERT_FALSE(plan->fragments().empty());
        EXPECT_NEAR(plan->totalVolume(), c.volume, c.tolerance * c.volume);
        // Summed over the list because one JSON entry can become several shapes, as an arch does.
        float shapes = 0;
        for (const auto& s : plan->shapes) shapes += s.volume();
        EXPECT_NEAR(shapes, plan->totalVolume(), 0.01f * c.volume);
        // The count may be off by four, as the requested 80 may have to be shared among several
        // parts.
        EXPECT_NEAR(float(plan->fragments().size()), 80.0f, 4.0f);
        EXPECT_TRUE(allHeldUp(*plan));
        // Every corner of every fragment lies within its shape.
        for (const auto& f : plan->fragments()) {
            const auto& s = plan->shapes[std::size_t(f.shape)];
            for (const Vec3& v : f.vertices) {
                // The planes are in the shape's own frame, so the corner is moved and turned back
                // first. Each plane holds a normal in xyz and its distance in w, and a point
                // inside gives a dot product of at most w.
                const Vec3 local = glm::inverse(s.rotation) * (v - s.position);
                for (const Vec4& p : s.planes()) ASSERT_LE(glm::dot(Vec3(p), local), p.w + 1e-3f);
            }
        }
    }
}

TEST(BuildingPlan, ShapesTaperLeanAndOpenWhereAsked) {
    auto extremes = [](const BuildingPlan& plan, float y, float& lo, float& hi) {
        // If no corner lies at height y, these start values stay and the comparisons that follow
        // fail.
        lo = 1e30f;
        hi = -1e30f;
        for (const auto& f : plan.fragments())
            for (const Vec3& v : f.vertices)
                if (std::abs(v.y - y) < 1e-3f) {
                    lo = std::min(lo, v.x);
                    hi = std::max(hi, v.x);
                }
    };
    // A leg 4 wide at its foot, 1 wide at its head, whose head leans 2 along x.
    auto leg = planOf(R"({"shapes": [{"type": "box", "position": [0, 2, 0], "size": [4, 4, 4], "top": [1, 1],
                                      "shift": [2, 0], "fragments": 40}]})");
    float lo, hi;
    extremes(*leg, 0, lo, hi);
    EXPECT_NEAR(lo, -2, 1e-3f);
    EXPECT_NEAR(hi, 2, 1e-3f);
    extremes(*leg, 4, lo, hi);
    // The head is 1 wide and centred at x = 2, so it runs from 1.5 to 2.5.
    EXPECT_NEAR(lo, 1.5f, 1e-3f);
    EXPECT_NEAR(hi, 2.5f, 1e-3f);

    // An arch: its opening stays empty, its curve reaches the crown, and the faces that line
    // the opening are façade while the cuts between its parts are not.
    auto arch = planOf(R"({"shapes": [{"type": "arch", "position": [0, 2.5, 0], "size": [6, 5, 1], "span": 2,
                                       "spring": 2, "sides": 8, "fragments": 120}]})");
    EXPECT_GT(arch->shapes.size(), 8u);
    bool crown = false;
    for (const auto& f : arch->fragments()) {
        const Vec2 c(f.centroid.x, f.centroid.y);
        // The opening is a doorway of half width 1 up to y = 2 with a half circle of radius 1
        // above. Testing at 0.9 keeps clear of the flat sides, which come as near as 0.98 to the
        // centre.
        const bool inOpening = (std::abs(c.x) < 0.9f && c.y < 2) || glm::length(c - Vec2(0, 2)) < 0.9f;
        EXPECT_FALSE(inOpening) << c.x << " " << c.y;
        for (const Vec3& v : f.vertices)
            crown = crown || (std::abs(v.x) < 1e-3f && std::abs(v.y - 3) < 1e-3f);
        for (const auto& face : f.faces) {
            const Vec3 p = f.vertices[std::size_t(face.vertices[0])];
            const bool onOutline = std::abs(std::abs(p.x) - 3) < 1e-3f && std::abs(face.normal.x) > 0.99f;
            if (onOutline) {
                EXPECT_TRUE(face.outer);
            }
        }
    }
    EXPECT_TRUE(crown);
    // The curve's underside, 0.98 from its centre and facing it, is façade.
    int lining = 0;
    for (const auto& f : arch->fragments())
        for (const auto& face : f.faces) {
            bool onCurve = true;
            for (int v : face.vertices) {
                const Vec3 p = f.vertices[std::size_t(v)];
                const float d = glm::length(Vec2(p.x, p.y - 2));
                // The curve is eight chords of 22.5 degrees. Their ends are at distance 1 and
                // their middles at cos(11.25 degrees), about 0.98, and cuts can put corners
                // anywhere between. All corners of a face must fit this band.
                onCurve = onCurve && p.y >= 2 - 1e-3f && d > 0.97f && d < 1.001f;
            }
            // Drops faces that look along z, which belong to the front and back of the wall or to
            // cuts, not to the lining.
            if (!onCurve || std::abs(face.normal.z) > 0.01f) continue;
            ++lining;
            EXPECT_TRUE(face.outer);
        }
    // Without this the façade check above would pass even if no face matched.
    EXPECT_GT(lining, 0);
}

}  // namespace
