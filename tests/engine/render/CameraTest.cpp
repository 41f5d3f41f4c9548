/*
 * Checks the camera's conversions between world and screen, the choice of the main camera, and
 * camera shake. The conversions run over a table of cases mixing projection, viewport and
 * rotation, each with a fresh Runtime. The shake test drives time by hand through a replaced
 * clock, so its frames have exact lengths.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// One camera set-up. The rect is x, y, width and height as fractions of the target, and the name
// labels failures as well as the generated test.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vec4 rect;
    Vec3 position;
    Vec3 euler;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    Runtime rt{{RUINFIELD_TEST_CONTENT, {}}};
};

// Takes away the part of d that lies along the ray and measures the rest, which needs a unit
// direction. For a ray from the origin along z and p = (3, 4, 10), (3, 4, 0) is left, giving 5.
// Points behind the origin are measured to the same line.
float distanceToRay(const Ray& r, Vec3 p) {
    const Vec3 d = p - r.origin;
    return glm::length(d - r.direction * glm::dot(d, r.direction));
}

TEST_P(CameraTest, ScreenPointsRoundTrip) {
    const CameraCase& c = GetParam();
    GameObject* g = rt.world().create("cam");
    g->transform().setPosition(c.position);
    g->transform().setEulerAngles(c.euler);
    auto* cam = g->addComponent<Camera>();
    cam->setOrthographic(c.orthographic);
    cam->setOrthographicSize(6);
    cam->setRect(c.rect);
    const Vec4 px = cam->pixelRect();

    const Vec3 points[] = {{0, 0, 0}, {1.5f, 2, 3}, {-4, 1, 8}, {2, -3, -1}};
    for (Vec3 w : points) {
        const Vec3 s = cam->worldToScreenPoint(w);
        // The round trip has meaning only for points in front of the camera, so a new case or
        // point has to keep every depth positive.
        ASSERT_GT(s.z, 0) << c.name;
        const Ray ray = cam->screenPointToRay({s.x, s.y});
        EXPECT_LT(distanceToRay(ray, w), 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4f);
        // Unlike the ray, this needs the depth in s.z to pick one point along the line of sight.
        const Vec3 back = cam->screenToWorldPoint(s);
        EXPECT_LT(glm::length(back - w), 1e-3f) << c.name;
    }
    // The viewport's centre looks straight ahead, and its corners are the rect's.
    const Vec3 ahead = g->transform().position() + g->transform().forward() * 10.0f;
    // For the rect {0.25, 0.5, 0.5, 0.5} the centre falls at half the target's width and three
    // quarters of its height. The depth is in world units along the view, hence 10.
    const Vec3 centre = cam->worldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, px.x + px.z / 2, 1e-2f);
    EXPECT_NEAR(centre.y, px.y + px.w / 2, 1e-2f);
    EXPECT_NEAR(centre.z, 10, 1e-3f);
    // A point up and to the right lands up and to the right on the screen (left-handed view).
    const Vec3 ur = cam->worldToScreenPoint(ahead + g->transform().right() + g->transform().up());
    EXPECT_GT(ur.x, centre.x);
    EXPECT_GT(ur.y, centre.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraTest,
    ::testing::Values(CameraCase{"perspective", false, {0, 0, 1, 1}, {0, 2, -20}, {5, 0, 0}},
                      CameraCase{"turned", false, {0, 0, 1, 1}, {10, 5, -10}, {15, -40, 10}},
                      CameraCase{"viewport", false, {0.25f, 0.5f, 0.5f, 0.5f}, {0, 1, -15}, {0, 0, 0}},
                      CameraCase{"orthographic", true, {0, 0, 1, 1}, {0, 0, -20}, {0, 0, 0}},
                      CameraCase{"ortho viewport", true, {0.5f, 0, 0.5f, 1}, {3, 4, -12}, {10, 20, 0}}),
    [](const auto& param) {
        std::string n = param.param.name;
        // GoogleTest allows only letters, digits and underscores in these names, so "ortho
        // viewport" becomes "ortho_viewport".
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(CameraMain, IsTheFirstEnabledTaggedCamera) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = rt.world().create("a");
    a->addComponent<Camera>();
    GameObject* b = rt.world().create("b");
    b->setTag("MainCamera");
    auto* cb = b->addComponent<Camera>();
    GameObject* c = rt.world().create("c");
    c->setTag("MainCamera");
    auto* cc = c->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), cb);
    cb->setEnabled(false);
    EXPECT_EQ(Camera::main(), cc);
    rt.world().destroyImmediate(c);
    // The camera on a is still enabled, but without the tag it doesn't count.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraShake, OffsetsTheViewAndDecaysWithoutMovingTheCamera) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    double clock = 0;
    Time::reset();
    // The lambda refers to the local clock, so it must not be called after this test returns.
    Time::setRealClock([&clock] { return clock; });
    GameObject* g = rt.world().create("cam");
    g->transform().setPosition({0, 5, -10});
    auto* cam = g->addComponent<Camera>();
    g->addComponent<CameraShakeListener>();
    GameObject* s = rt.world().create("source");
    auto* source = s->addComponent<CameraShakeSource>();
    source->setSustainTime(0.2f);
    source->setDecayTime(0.3f);
    rt.frame(false);

    source->generateImpulse({0, 0, 0}, {0, -1, 0});
    float most = 0;
    for (int i = 0; i < 6; ++i) {  // 0.2 s: inside the sustain
        clock += 1.0 / 30;
        rt.frame(false);
        // The largest offset is kept because a single frame of a shake may lie close to rest.
        most = std::max(most, glm::length(cam->viewPosition() - g->transform().position()));
        EXPECT_EQ(g->transform().position(), Vec3(0, 5, -10));
    }
    EXPECT_GT(most, 0.05f);
    // Twelve more frames bring the time to 0.6 s, past the 0.5 s of sustain and decay together.
    for (int i = 0; i < 12; ++i) {  // past the decay
        clock += 1.0 / 30;
        rt.frame(false);
    }
    EXPECT_EQ(CameraShakeListener::activeImpulses(), 0);
    EXPECT_LT(glm::length(cam->viewPosition() - g->transform().position()), 1e-6f);
    EXPECT_EQ(g->transform().position(), Vec3(0, 5, -10));
    Time::reset();
}

}  // namespace
