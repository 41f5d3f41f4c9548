/*
 * Shoots at a fractured tower and counts which pieces come loose, first on a tower built by hand,
 * then on one loaded from a scene file. With the fixture a test steps physics itself: a click and
 * one frame fire the gun, then plain physics steps let the debris settle. The state of the pieces
 * is the evidence: Dynamic ones have come loose, the others still stand or wait.
 */
#include "app/lib/TowerDemo.h"
#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/ImpactGun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;
using ruinfield::TowerDemo;

namespace {

// The tower of the fixture scene, on its plot, seen from the camera at negative z.
class TowerDemoTest : public ::testing::Test {
protected:
    TowerDemoTest() : rt({RUINFIELD_CONTENT, {}}) {
        physics = &rt.addSystem<Physics>();
        GameObject* cam = rt.world().create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 16, -42});
        cam->transform().setEulerAngles({3, 0, 0});
        camera = cam->addComponent<Camera>();
        camera->setFieldOfView(50);
        plot = rt.world().create("Plot");
        GameObject* ground = rt.world().create("Ground", &plot->transform());
        // Half the box's height of 1 below the plot, so the ground's top lies at y = 0.
        ground->transform().setLocalPosition({0, -0.5f, 0});
        ground->transform().setLocalScale({70, 1, 70});
        ground->addComponent<BoxCollider>();
        GameObject* tower = rt.world().create("Tower", &plot->transform());
        body = tower->addComponent<FracturedBody>();
        body->setBuilding("Buildings/Tower");
        GameObject* demo = rt.world().create("Demo");
        demo->addComponent<ImpactGun>()->setRadius(2.2f);
        this->demo = demo->addComponent<TowerDemo>();
    }

    Runtime rt;
    Physics* physics = nullptr;
    Camera* camera = nullptr;
    GameObject* plot = nullptr;
    FracturedBody* body = nullptr;
    TowerDemo* demo = nullptr;
};

TEST_F(TowerDemoTest, ClickBlastsAHoleAndDebrisSettles) {
    ASSERT_GT(body->fragments().size(), 1800u);
    physics->step(1.0f / 60);
    // The rectangle holds x, y, width and height, so x + z / 2 and y + w / 2 give its centre.
    const Vec4 r = camera->pixelRect();
    // The middle of the screen looks at the tower's shaft.
    rt.input().pointerDown(0, {r.x + r.z / 2, r.y + r.w / 2});
    rt.frame(false);
    EXPECT_EQ(demo->shots(), 1);
    // What the blast knocked, some of it still waiting its turn to come loose.
    const int broken = body->countInState(FragmentState::Dynamic) + body->waitingCount();
    EXPECT_GT(broken, 5);
    EXPECT_LT(broken, 400);
    // 600 steps of 1/60 s are ten seconds, in which the loose pieces must come to rest.
    for (int i = 0; i < 600; ++i) physics->step(1.0f / 60);
    EXPECT_EQ(body->movingCount(), 0);
    // The count now includes the pieces that were waiting, so equality means that all of them came
    // loose and that no further piece followed.
    EXPECT_EQ(body->countInState(FragmentState::Dynamic), broken) << "the rest stands";
    for (Fragment* f : body->fragments()) {
        if (f->state() == FragmentState::Dynamic) {
            // The ground's top is at y = 0; a piece lower than this would have sunk through it.
            EXPECT_GT(f->position().y, -0.3f);
        }
    }
}

TEST_F(TowerDemoTest, WhatAFloorCarriedFallsWhenTheFloorIsGone) {
    body->setReleasePerStep(1 << 20);  // all of it at once, to look at in this step
    for (Fragment* f : body->fragments())
        if (f->geometry().shape == 1) f->activate(false);
    // Looks for the pieces that lost their support when shape 1 went, and sets them loose.
    body->checkConnectivity();
    for (Fragment* f : body->fragments()) {
        const int s = f->geometry().shape;
        // Shapes 0 and 9 do not depend on shape 1 and must stand; the other shapes must be loose,
        // shape 1 itself included.
        if (s == 0 || s == 9) {
            EXPECT_TRUE(f->standing()) << "shape " << s;
        } else {
            EXPECT_EQ(f->state(), FragmentState::Dynamic) << "shape " << s;
        }
    }
}

}  // namespace

#include "app/lib/Game.h"
#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace {

TEST(TowerScene, LoadsWithoutErrorsAndAClickBreaksTheTower) {
    int errors = 0;
    engine::Runtime rt({RUINFIELD_CONTENT, {}});
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));
    auto& physics = rt.addSystem<engine::Physics>();
    engine::registerRenderAssetLoaders(rt.assets());
    ruinfield::registerComponents(rt.registry());
    auto previous = engine::Log::setListener(
        [&errors](engine::LogLevel l, std::string_view) { errors += l == engine::LogLevel::Error ? 1 : 0; });
    const auto scene = rt.assets().loadJson("Scenes/TowerTest");
    ASSERT_TRUE(scene);
    engine::TemplateBuilder builder(rt.assets(), rt.registry());
    const bool built = builder.instantiateScene(*scene, "Scenes/TowerTest.json");
    // Put back before the assertion on built, which leaves the test when it fails; the counting
    // listener holds a reference to the local errors.
    engine::Log::setListener(previous);
    ASSERT_TRUE(built);
    EXPECT_EQ(errors, 0);

    auto* body = rt.world().findObjectOfType<engine::FracturedBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->fragments().size(), 1800u);
    EXPECT_EQ(body->gameObject().layer(), engine::Layers::nameToLayer("Building"));
    auto* demo = rt.world().findObjectOfType<ruinfield::TowerDemo>();
    ASSERT_NE(demo, nullptr);
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    physics.step(1.0f / 60);
    const engine::Vec4 r = cam->pixelRect();
    // Calls the demo directly, with no pointer input and no frame, so the pieces counted next are
    // those loosened by the shot itself.
    EXPECT_TRUE(demo->fireAt({r.x + r.z / 2, r.y + r.w / 2}));
    EXPECT_GT(body->countInState(engine::FragmentState::Dynamic), 0);
    // The layer table is static and outlives the runtime, so it is emptied for the tests that
    // follow.
    engine::Layers::reset();
}

}  // namespace
