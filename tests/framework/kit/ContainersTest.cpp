/*
 * Checks the kit's helpers for handing out places: a grid that grows in layers, a fixed set of
 * markers, and a line of evenly spaced positions. The two containers share one cycle: set the
 * fields, call Init(), then take places with UsePoint() and give them back with ReturnPoint().
 * They differ in which free place comes next and in what happens when none is left. The line queue
 * lends nothing and only computes a position from an index.
 */
#include "framework/kit/containers/ConstantContainer.h"
#include "framework/kit/containers/LineQueue.h"
#include "framework/kit/containers/NormalContainer.h"

#include "../../foundation/Fixture.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace ViredoVodededod;
using engine::Vec3;

namespace {
class Containers : public ::testing::Test, public foundation::test::Fixture {
protected:
    engine::Transform* make(const char* name, Vec3 at, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world().create(name, parent);
        // The position is local, so a marker made under a parent moves with it, while one without
        // a parent stands at `at` in the world.
        go->transform().setLocalPosition(at);
        return &go->transform();
    }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST_F(Containers, AGridFillsFromItsCornerAndGrowsUpwards) {
    NormalContainer c;
    c.SetRoot(make("shelf", {10, 0, 0}));
    c._cellCount = {2, 2};
    c._cellSize = Vec3(1);
    c.Init();
    // Two cells of size 1 on each axis have their centres at -0.5 and 0.5, and a height of 0.5 is
    // the middle of the first layer. z runs first, from positive to negative, then x steps on.
    const Vec3 expected[] = {
        {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        const ContainerPoint p = c.UsePoint();
        EXPECT_EQ(p.index, i);
        expectNear(p.offset, expected[i]);
        expectNear(p.Position(), expected[i] + Vec3(10, 0, 0));
    }
    // The four cells of the first layer are out, so the fifth point opens layer 1 above the
    // starting corner, one cell higher: 0.5 + 1 = 1.5.
    const ContainerPoint fifth = c.UsePoint();
    EXPECT_EQ(fifth.layer, 1);
    expectNear(fifth.offset, {-0.5f, 1.5f, 0.5f});

    NormalContainer lower;
    lower._cellCount = {2, 1};
    lower._cellSize = Vec3(1);
    // A padding of 1 on cells of size 1 puts the centres 2 apart, at x = 1 and x = -1. LowerRight
    // begins at the positive end. The single row keeps z at 0.
    lower._padding = Vec3(1, 0, 0);
    lower._startCorner = ContainerCorner::LowerRight;
    lower.Init();
    expectNear(lower.UsePoint().offset, {1, 0.5f, 0});
    expectNear(lower.UsePoint().offset, {-1, 0.5f, 0});
}

TEST_F(Containers, AGridHandsOutTheLastReturnedFirstAndIgnoresStrangers) {
    NormalContainer c;
    c.SetRoot(make("shelf", {}));
    c._cellCount = {2, 2};
    c._cellSize = Vec3(1);
    c.Init();
    const ContainerPoint p0 = c.UsePoint(), p1 = c.UsePoint();
    c.UsePoint();
    c.ReturnPoint(p1);
    c.ReturnPoint(p0);
    c.ReturnPoint(p0);                // free already
    c.ReturnPoint(ContainerPoint{});  // empty
    ContainerPoint stranger = p1;
    stranger.index = 99;
    c.ReturnPoint(stranger);
    // Slot 0 came back last, so it goes out first, followed by 1. Slot 3 was never used, and after
    // it the first layer is exhausted. Had the double return of 0 been accepted, 0 would show up a
    // second time.
    EXPECT_EQ(c.UsePoint().index, 0);
    EXPECT_EQ(c.UsePoint().index, 1);
    EXPECT_EQ(c.UsePoint().index, 3);
    EXPECT_EQ(c.UsePoint().index, 4) << "a new layer, not a second copy of a returned slot";
    // Two layers of four cells; the points given back and the stranger added none.
    EXPECT_EQ(c.PointCount(), 8u);
}

TEST_F(Containers, MarkersHandOutTheLowestFreeSlot) {
    engine::Transform* root = make("spots", {0, 0, 5});
    ConstantContainer c;
    c.SetRoot(root);
    for (int i = 0; i < 3; ++i) c._posTransList.push_back(make("m", {float(i), 0, 0}, root));
    c.Init();
    EXPECT_EQ(c.MaxPointCount(), 3);
    std::vector<ContainerPoint> out;
    for (int i = 0; i < 3; ++i) out.push_back(c.UsePoint());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i].index, i);
    // The marker's local (2, 0, 0) is added to the root at z = 5, which gives the world position
    // (2, 0, 5).
    expectNear(out[2].Position(), {2, 0, 5});
    EXPECT_FALSE(c.UsePoint().root) << "an empty point once all are out";
    c.ReturnPoint(out[2]);
    // Slot 0 is returned after slot 2, and twice. Order of return does not matter here, as the
    // lowest index goes out first, and the repeated return adds no copy, so the third request
    // comes back empty.
    c.ReturnPoint(out[0]);
    c.ReturnPoint(out[0]);
    c.ReturnPoint(ContainerPoint{});
    EXPECT_EQ(c.UsePoint().index, 0);
    EXPECT_EQ(c.UsePoint().index, 2);
    EXPECT_FALSE(c.UsePoint().root);
}

TEST_F(Containers, ALineQueueSpacesPlacesFromTheFirstMarkerOnwards) {
    LineQueue q;
    q._posTrans1 = make("a", {1, 0, 0});
    q._posTrans2 = make("b", {1, 0, 2});
    q._spacing = 1.5f;
    q.Init();
    expectNear(q.GetPos(0), {1, 0, 0});
    // The second marker gives only the direction, not the step: the markers are 2 apart, yet place
    // 3 lies 3 * 1.5 = 4.5 along z from the first.
    expectNear(q.GetPos(3), {1, 0, 4.5f});
}
