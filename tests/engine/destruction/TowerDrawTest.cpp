#include "../render/RenderFixture.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace rendertest;

class TowerDrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        physics_ = &rt_->addSystem<Physics>();
        std::ifstream in(std::string(RUINFIELD_CONTENT) + "/Buildings/Tower.json");
        plan_ = BuildingPlan::fromJson(nlohmann::json::parse(in), "Tower");
        camera({0, 16, -42}, {0, 15, 0});
        sun({48, -35, 0});
        rt_->world().create("Sky")->addComponent<Sky>();
        box({0, -0.5f, 0}, {70, 1, 70}, Color(0.6f, 0.72f, 0.48f, 1));
        body_ = rt_->world().create("Tower")->addComponent<FracturedBody>();
        body_->setPlan(plan_);
    }
    Physics* physics_ = nullptr;
    std::shared_ptr<BuildingPlan> plan_;
    FracturedBody* body_ = nullptr;
};

TEST_F(TowerDrawTest, TwoThousandFragmentsDrawInFewCalls) {
    ASSERT_GT(body_->fragments().size(), 1800u);
    frame();
    const int standing = renderer_->drawCalls();
    EXPECT_LT(standing, 60);
    // The shaft stands where the middle of the screen looks, lit, not sky.
    const Image shot = renderer_->readPixels();
    const Vec4 mid = pixel(shot, kWidth / 2, kHeight / 2);
    const Vec4 sky = pixel(shot, 4, kHeight - 4);
    EXPECT_GT(glm::length(Vec3(mid) - Vec3(sky)), 0.1f);

    body_->activate(true);
    for (int i = 0; i < 20; ++i) {
        physics_->step(1.0f / 60);
    }
    frame();
    EXPECT_LE(renderer_->drawCalls(), standing + 4) << "moving debris goes out merged";
}

// A frame is drawn while its first step simulates; the debris is then drawn as that step found
// it: the same picture as before the frame, not one of bodies half stepped.
TEST_F(TowerDrawTest, DebrisDrawnWhileAStepSimulatesIsWhereTheStepFoundIt) {
    const auto& fragments = body_->fragments();
    for (std::size_t i = 0; i < fragments.size(); i += 40) body_->knock(*fragments[i], {2, 3, -4}, false);
    for (int i = 0; i < 20; ++i) physics_->step(1.0f / 60);
    ASSERT_GT(body_->movingCount(), 30);
    ASSERT_EQ(body_->waitingCount(), 0);
    renderer_->drawFrame();
    const Image before = renderer_->readPixels();
    frame();
    const Image during = renderer_->readPixels();
    renderer_->drawFrame();
    const Image after = renderer_->readPixels();
    EXPECT_TRUE(during.rgba == before.rgba);
    EXPECT_FALSE(after.rgba == before.rgba) << "the debris moved in the frame's steps";
}

// While the tower falls and its pieces come to rest one by one, every piece that is not standing
// draws all its faces exactly once, the rubble's as the moving ones'.
TEST_F(TowerDrawTest, EveryFallenPieceDrawsOnceWhileTheRubbleGrows) {
    const int n = int(body_->fragments().size());
    std::vector<long> faces(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        MeshData m;
        plan_->appendMesh(m, i, Vec3(0));
        faces[std::size_t(i)] = long(m.indices.size() / 3);
    }
    box({0, -0.5f, 0}, {400, 1, 400}, Color(0.6f, 0.72f, 0.48f, 1));  // nothing falls off the edge
    frame();
    const long standing = renderer_->triangles();
    body_->activate(true);
    int grown = 0, lastRubble = 0;
    for (int f = 0; f < 40 && grown < 5; ++f) {
        for (int i = 0; i < 8; ++i) physics_->step(1.0f / 60);
        frame();
        ASSERT_EQ(body_->movingCount() + body_->rubbleCount() + body_->standingCount(), n);
        long fallen = 0;
        for (int i = 0; i < n; ++i)
            if (!body_->fragments()[std::size_t(i)]->standing()) fallen += faces[std::size_t(i)];
        ASSERT_EQ(body_->standingCount(), 0);
        EXPECT_EQ(renderer_->triangles(), fallen + 24) << "frame " << f;  // and the two grounds
        if (body_->rubbleCount() > lastRubble && lastRubble > 0) ++grown;
        lastRubble = body_->rubbleCount();
    }
    EXPECT_GE(grown, 5) << "the rubble grew in that many frames";
    EXPECT_NE(standing, 0);
}

TEST_F(TowerDrawTest, AStandingTowerDrawsOnlyTheFacesItsFragmentsDoNotHideFromEachOther) {
    const int n = int(body_->fragments().size());
    // Every face that no standing fragment covers, with fragment `gone` taken away.
    auto visibleFaces = [&](int gone) {
        long tris = 0;
        for (int i = 0; i < n; ++i) {
            if (i == gone) continue;
            MeshData m;
            plan_->appendMesh(m, i, Vec3(0), [gone](int j) { return j != gone; });
            tris += long(m.indices.size() / 3);
        }
        return tris + 12;  // and the ground
    };
    long allFaces = 0;
    for (int i = 0; i < n; ++i) {
        MeshData m;
        plan_->appendMesh(m, i, Vec3(0));
        allFaces += long(m.indices.size() / 3);
    }
    frame();
    const Vec4 sky = pixel(renderer_->readPixels(), 4, kHeight - 4);
    EXPECT_EQ(renderer_->triangles(), visibleFaces(-1));
    EXPECT_LT(renderer_->triangles(), allFaces / 2) << "of " << allFaces;

    // A fragment with a neighbour far from it in the list: its hidden faces are drawn again.
    int far = -1, farthest = 0;
    for (int i = 0; i < n; ++i)
        for (int j : plan_->fragments()[std::size_t(i)].neighbours)
            if (std::abs(j - i) > farthest) {
                farthest = std::abs(j - i);
                far = i;
            }
    ASSERT_GE(far, 0);
    body_->fragments()[std::size_t(far)]->gameObject().setActive(false);
    frame();
    EXPECT_EQ(renderer_->triangles(), visibleFaces(far)) << "neighbours " << farthest << " apart";

    // Open the façade where the middle of the screen looks: the hole shows the broken inside.
    const Vec3 eye{0, 16, -42};
    RaycastHit hit;
    ASSERT_TRUE(physics_->raycast(Ray{eye, glm::normalize(Vec3{0, 15, 0} - eye)}, hit));
    Fragment* front = hit.collider ? Fragment::of(*hit.collider) : nullptr;
    ASSERT_NE(front, nullptr);
    front->gameObject().setActive(false);
    frame();
    const Vec4 hole = pixel(renderer_->readPixels(), kWidth / 2, kHeight / 2);
    EXPECT_GT(glm::length(Vec3(hole) - Vec3(sky)), 0.3f);
}

}  // namespace
