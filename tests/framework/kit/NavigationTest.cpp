/*
 * Checks how tagged ground becomes walkable data and how an agent moves over it. A tag registers
 * its object's mesh with the single builder, the builder turns the registered sources into
 * navigation data when a frame runs, and the agent then finds its way on that data. Tests
 * therefore run a frame after each change to the ground before they look at the data.
 */
#include "framework/kit/nav/DynamicNavMeshBuilder.h"
#include "framework/kit/nav/NavMeshAgentMove.h"
#include "framework/kit/nav/NavMeshSourceTag.h"

#include "../../foundation/Fixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace ViredoVodededod;
using engine::Vec3;

namespace {

// A flat square of ground, `half` units each way from its object.
std::shared_ptr<engine::Mesh> ground(float half) {
    // The two triangles share the diagonal from corner 0 to corner 2, so four corners cover the
    // square.
    auto m = std::make_shared<engine::Mesh>();
    m->positions = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

class Navigation : public ::testing::Test, public foundation::test::Fixture {
protected:
    // Ground with a tag, enabled once its mesh is in place.
    engine::GameObject* tagged(Vec3 at, float half) {
        engine::GameObject* go = world().create("ground");
        // The place is set before the tag is added because the registered source keeps the
        // transform it had when enabled; a later move would not reach it.
        go->transform().setPosition(at);
        go->addComponent<engine::MeshRenderer>()->setMesh(ground(half));
        go->addComponent<NavMeshSourceTag>();
        return go;
    }
    DynamicNavMeshBuilder& builder() { return *DynamicNavMeshBuilder::Instance(); }
};

}  // namespace

TEST_F(Navigation, TheBoxIsSnappedToATenthOfItsSize) {
    builder().gameObject().transform().setPosition({37, 5, -12});
    // The steps are 20, 2 and 20, and the centre is rounded down to them: 37 gives 20, 5 gives 4
    // and -12 gives -20. Rounding toward zero would turn -12 into 0, and rounding to the nearest
    // step would turn 37 into 40.
    const engine::Bounds b = builder().QuantizedBounds();
    EXPECT_EQ(b.center(), Vec3(20, 4, -20));
    EXPECT_EQ(b.size(), Vec3(200, 20, 200));
}

TEST_F(Navigation, TaggedGroundIsWalkedByAnAgentToItsTarget) {
    engine::GameObject* floor = tagged({0, 0, 0}, 10);
    frame();
    ASSERT_NE(builder().Data(), nullptr);
    EXPECT_GT(builder().Data()->polygonCount(), 0);
    EXPECT_EQ(builder().Sources().size(), 1u);

    engine::GameObject* walker = world().create("walker");
    walker->transform().setPosition({-6, 0, -6});
    auto* agent = walker->addComponent<engine::NavMeshAgent>();
    agent->speed = 5;
    NavMeshAgentMove move;
    // Init takes turning away from the agent, which the next two checks and the unchanged rotation
    // after the walk confirm.
    move.Init(agent);
    EXPECT_EQ(agent->angularSpeed, 0);
    EXPECT_FALSE(agent->updateRotation);
    move.SetTarget({6, 0, 6});
    EXPECT_FALSE(move.Arrive());
    const engine::Quat facing = walker->transform().rotation();
    // The walk is 12 * sqrt(2), about 17 units, or some 3.4 s at speed 5. The 200 frames allow 10
    // s, which leaves room for speeding up and slowing down.
    for (int i = 0; i < 200 && !move.Arrive(); ++i) frame(0.05);
    EXPECT_TRUE(move.Arrive());
    EXPECT_NEAR(walker->transform().position().x, 6, 0.2f);
    EXPECT_NEAR(walker->transform().position().z, 6, 0.2f);
    EXPECT_EQ(walker->transform().rotation(), facing) << "the agent does not turn";

    // Off the ground there is nowhere to go.
    floor->setActive(false);
    // Switching the object off withdraws its source; this frame rebuilds the data, which stays in
    // place but holds nothing, so the agent refuses a destination.
    frame();
    EXPECT_TRUE(builder().Sources().empty());
    EXPECT_TRUE(builder().Data()->empty());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
}

TEST_F(Navigation, SourcesRegisterOnceAndFollowTheObjectOnlyWhenReEnabled) {
    engine::GameObject* floor = tagged({0, 0, 0}, 3);
    frame();
    const NavMeshSourceData* data = floor->getComponent<NavMeshSourceTag>()->SourceData();
    ASSERT_NE(data, nullptr);
    // The copy carries the registered state with it, so adding it again must leave the list at one
    // entry.
    NavMeshSourceData copy = *data;
    EXPECT_TRUE(copy.Registered());
    copy.AddToNavMeshBuilder(false);
    EXPECT_EQ(builder().Sources().size(), 1u) << "a registered record is not added twice";

    floor->transform().setPosition({30, 0, 0});
    // Column 3 of the matrix is the translation, so its x is where the ground was when it
    // registered.
    EXPECT_EQ(builder().Sources()[0].transform[3].x, 0) << "moving alone changes nothing";
    floor->setActive(false);
    // Off and on again withdraws the old source and registers a new one at x = 30; the count of
    // one shows that the old entry did not stay behind.
    floor->setActive(true);
    frame();
    ASSERT_EQ(builder().Sources().size(), 1u);
    EXPECT_EQ(builder().Sources()[0].transform[3].x, 30);

    // This record is made for the same object but was never added, so removing it must not take
    // out the entry that the tag owns.
    NavMeshSourceData loose(floor->transform());
    loose.RemoveFromNavMeshBuilder(true);
    EXPECT_EQ(builder().Sources().size(), 1u) << "an unregistered record withdraws nothing";
}
