#include "../render/RenderFixture.h"

#include "engine/destruction/FracturedBody.h"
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

}  // namespace
