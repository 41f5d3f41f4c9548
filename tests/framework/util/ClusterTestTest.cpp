/*
 * Knocks every fragment of a small building loose, then checks that pressing A, and not another
 * key, puts them all back.
 */
#include "framework/util/ClusterTest.h"

#include "../../foundation/Fixture.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

// The A key sets the fractured body on the same object up anew: what was knocked loose stands again.
TEST(ClusterKey, TheAKeyInitialisesTheFracturedBodyOnItsObject) {
    foundation::test::Fixture fixture;
    fixture.rt->addSystem<Physics>();
    GameObject* o = fixture.world().create("tower");
    auto* body = o->addComponent<FracturedBody>();
    body->setPlan(BuildingPlan::fromJson(nlohmann::json::parse(R"({ "seed": 1, "shapes": [
        { "type": "box", "position": [0, 1, 0], "size": [1, 2, 1], "fragments": 8 } ] })"),
                                         "tower"));
    o->addComponent<ClusterTest>();
    fixture.frame();
    // The fragment count is taken from the body itself, since the plan's "fragments" value need
    // not be the exact number of pieces.
    const int whole = static_cast<int>(body->fragments().size());
    ASSERT_GT(whole, 0);
    body->activate(false);
    fixture.frames(3);
    ASSERT_EQ(body->countInState(FragmentState::Dynamic), whole);

    // The control case: the same press, frame and release with another key. The frame must fall
    // between press and release so that the component sees the key down.
    fixture.rt->input().keyDown("B");
    fixture.frame();
    fixture.rt->input().keyUp("B");
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), whole) << "another key does nothing";

    fixture.rt->input().keyDown("A");
    fixture.frame();
    fixture.rt->input().keyUp("A");
    // No fragment is loose any more, and the unchanged total shows that the old set was replaced,
    // not added to.
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), 0);
    EXPECT_EQ(static_cast<int>(body->fragments().size()), whole);
}
