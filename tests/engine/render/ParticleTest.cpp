/*
 * Steps particle systems by hand and counts what is alive, then checks the ribbon mesh a line
 * builds. A particle test takes a quiet system from the fixture, sets the fields it is about,
 * calls play() and advances it with run(), so no frame loop or window is needed. The counts depend
 * on step boundaries: a burst goes out in the step that begins at its time, and its particles have
 * age 0 when that step ends.
 */
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class ParticleTest : public ::testing::Test {
protected:
    // A fixed seed makes random draws repeat from run to run.
    void SetUp() override { Random::seed(7); }
    ParticleSystem* system() {
        GameObject* g = rt.world().create("fx");
        auto* ps = g->addComponent<ParticleSystem>();
        // Stopped before the fields change, so nothing is emitted under the defaults; the test
        // must call play() once its own values are set.
        ps->stop(true);
        ps->rateOverTime = 0;
        ps->startLifetime = {1, 1};
        ps->startSpeed = {0, 0};
        ps->looping = false;
        ps->duration = 1;
        return ps;
    }
    // Steps of 1/8 s keep the sums exact.
    static void run(ParticleSystem* ps, int steps) {
        for (int i = 0; i < steps; ++i) ps->simulate(0.125f);
    }
    Runtime rt{{RUINFIELD_TEST_CONTENT, {}}};
};

TEST_F(ParticleTest, BurstLivesItsLifetimeThenTheSystemStops) {
    ParticleSystem* ps = system();
    // One burst at time 0: 25 particles, one cycle, no interval.
    ps->bursts = {{0, 25, 1, 0}};
    ps->play();
    run(ps, 1);
    EXPECT_EQ(ps->particleCount(), 25);
    run(ps, 7);  // 1 s: the duration is over; the burst, born at 0.125 s, lives on
    EXPECT_EQ(ps->particleCount(), 25);
    // A system whose emission has ended by itself still counts as playing while particles live.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    run(ps, 1);  // its lifetime is up
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, RateEmitsSteadilyAndParticlesExpire) {
    ParticleSystem* ps = system();
    ps->rateOverTime = 8;  // one a step
    ps->startLifetime = {0.6f, 0.6f};
    ps->looping = true;
    ps->play();
    run(ps, 3);
    EXPECT_EQ(ps->particleCount(), 3);
    run(ps, 20);
    // Five ages are below 0.6: 0, 0.125, 0.25, 0.375 and 0.5. The next, 0.625, is past it.
    EXPECT_EQ(ps->particleCount(), 5);  // ages 0 .. 0.5 are alive
    ps->stop();
    // An explicit stop() ends playing at once, though five particles are still alive.
    EXPECT_FALSE(ps->isPlaying());
    run(ps, 2);
    // Two steps on, the ages are 0.25 to 0.75, and three of them are below 0.6.
    EXPECT_EQ(ps->particleCount(), 3);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, LoopingRepeatsBurstsAndSpeedScalesTime) {
    struct Case {
        float speed;
        int steps;
        int bursts;
    };
    // Steps * 0.125 * speed is the system's own time. Eight steps at speed 1 reach 1 s with bursts
    // at 0 and 0.5; the burst at 1 s needs the ninth step. Four steps at speed 2 and sixteen at
    // 0.5 also reach 1 s.
    for (const Case c : {Case{1, 8, 2}, Case{1, 9, 3}, Case{2, 4, 2}, Case{0.5f, 16, 2}}) {
        ParticleSystem* ps = system();
        ps->looping = true;
        ps->duration = 0.5f;
        // Long enough that nothing expires, so the count tells how many bursts went out.
        ps->startLifetime = {100, 100};
        ps->simulationSpeed = c.speed;
        ps->bursts = {{0, 10, 1, 0}};
        ps->play();
        run(ps, c.steps);
        EXPECT_EQ(ps->particleCount(), 10 * c.bursts) << "speed " << c.speed << " steps " << c.steps;
    }
}

TEST_F(ParticleTest, DelayBurstCyclesCapAndGravity) {
    ParticleSystem* ps = system();
    ps->startDelay = 0.25f;
    ps->duration = 2;
    ps->bursts = {{0, 4, 3, 0.25f}};  // at 0, 0.25 and 0.5 after the delay
    ps->maxParticles = 10;
    ps->gravityModifier = 1;
    ps->play();
    run(ps, 2);
    EXPECT_EQ(ps->particleCount(), 0);
    run(ps, 1);
    EXPECT_EQ(ps->particleCount(), 4);
    run(ps, 4);
    // Seven steps less the delay are 0.625 s, so all three bursts are due: 4 + 4 + 4 = 12, of
    // which 10 fit.
    EXPECT_EQ(ps->particleCount(), 10);  // the third burst is cut to the cap
    // The first burst has been falling for half a second.
    for (int i = 0; i < 4; ++i) EXPECT_LT(ps->particles()[static_cast<std::size_t>(i)].position.y, -0.5f);
}

TEST_F(ParticleTest, ColourAndSizeCurvesInterpolate) {
    const std::vector<FloatKey> size{{0, 0}, {0.5f, 2}, {1, 1}};
    EXPECT_FLOAT_EQ(ParticleSystem::evaluate(size, 0.25f), 1);
    EXPECT_FLOAT_EQ(ParticleSystem::evaluate(size, 0.75f), 1.5f);
    // Past the last key its value holds.
    EXPECT_FLOAT_EQ(ParticleSystem::evaluate(size, 2), 1);
    // A curve without keys gives 1, which leaves a multiplied size unchanged.
    EXPECT_FLOAT_EQ(ParticleSystem::evaluate(std::vector<FloatKey>{}, 0.3f), 1);
    const std::vector<ColorKey> fade{{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    EXPECT_FLOAT_EQ(ParticleSystem::evaluate(fade, 0.5f).w, 0.5f);
}

TEST(LineRenderer, BuildsTwoVerticesAPointFacingTheViewer) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    GameObject* g = rt.world().create("line");
    auto* line = g->addComponent<LineRenderer>();
    line->setWidth(0.5f);
    EXPECT_EQ(line->buildMesh({0, 0, -10}).positions.size(), 0u);
    const Vec3 pts[] = {{0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {2, 10, 0}};
    line->setPositions(pts);
    const Mesh& m = line->buildMesh({0, 0, -10});
    EXPECT_EQ(m.positions.size(), 8u);
    // Three segments between four points, two triangles each: 3 * 2 * 3 = 18.
    EXPECT_EQ(m.indices.size(), 18u);
    EXPECT_EQ(m.uvs.size(), 8u);
    // Across the line and across the view: the ribbon is flat to the viewer, as wide as asked.
    EXPECT_NEAR(glm::length(m.positions[1] - m.positions[0]), 0.5f, 1e-5f);
    EXPECT_NEAR(m.positions[0].z, 0, 1e-5f);
    EXPECT_FLOAT_EQ(m.uvs[0].x, 0);
    // Vertex 6 is the first of the last point's pair, so u runs from 0 to 1 along the line.
    EXPECT_FLOAT_EQ(m.uvs[6].x, 1);

    // Local points follow the object.
    line->setUseWorldSpace(false);
    g->transform().setPosition({5, 0, 0});
    // The viewer moves along with the object. The checks on the first mesh are done by now, so
    // they hold even if this call rebuilds the same one.
    const Mesh& moved = line->buildMesh({5, 0, -10});
    EXPECT_NEAR((moved.positions[0].x + moved.positions[1].x) / 2, 5, 1e-5f);
}

}  // namespace
