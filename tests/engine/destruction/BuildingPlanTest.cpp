#include "engine/destruction/BuildingPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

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
    ASSERT_EQ(a->fragments().size(), 125u);
    for (int s = 0; s < 3; ++s) {
        float sum = 0;
        for (const auto& f : a->fragments())
            if (f.shape == s) sum += f.volume;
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
        {"type": "dome"}, {"type": "box", "size": [1, 0, 1]}, 5, {"type": "box", "size": [1, 1, 1], "fragments": 3}]})"),
                                       "test");
    ASSERT_EQ(plan->shapes.size(), 1u);
    plan->fracture();
    EXPECT_EQ(plan->fragments().size(), 3u);
}

}  // namespace
