/*
 * Loads render components from JSON by their registered names and checks that the values reach the
 * live objects. Every component goes through one helper, which finds the type, creates it, reads
 * its fields and then hands it to a new object in the world. The types must be registered with the
 * runtime before the helper can find them.
 */
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// Makes a component by its registered name and reads its fields, as content loading does.
template <class T>
T* fromJson(Runtime& rt, const char* type, const char* json) {
    const ComponentType* t = rt.registry().find(type);
    EXPECT_NE(t, nullptr) << type;
    // ASSERT macros can't be used in a function that returns a value, so the check above only
    // records the failure and this return stops the null from being used.
    if (!t) return nullptr;
    auto c = t->create();
    FieldContext ctx;
    EXPECT_TRUE(t->fields.read(nlohmann::json::parse(json), t->self(c.get()), ctx)) << type;
    EXPECT_EQ(ctx.errors, 0);
    // The cast is unchecked: T has to be the class registered under this name. Ownership moves to
    // the new object, so the returned pointer is only borrowed.
    return static_cast<T*>(rt.world().create(type)->addComponent(std::move(c)));
}

TEST(RenderFields, ComponentsLoadFromContent) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    registerRenderAssetLoaders(rt.assets());
    registerRenderComponents(rt.registry());

    auto* mr = fromJson<MeshRenderer>(rt, "MeshRenderer",
                                      R"({"mesh": "Builtin/Cube", "color": "#ff8000", "shading": 1,
                                          "emission": 0.5, "castShadows": false})");
    ASSERT_TRUE(mr->mesh());
    // Six faces with four corners each: corners are not shared between faces, or there would be 8.
    EXPECT_EQ(mr->mesh()->positions.size(), 24u);
    const Material& m = *mr->sharedMaterial();
    EXPECT_EQ(m.shading, Shading::Unlit);
    // Green is 0x80, or 128 of 255, and arrives as that plain fraction.
    EXPECT_NEAR(m.color.y, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m.emission, 0.5f);
    EXPECT_FALSE(m.castShadows);

    auto* ps = fromJson<ParticleSystem>(rt, "ParticleSystem",
                                        R"({"duration": 2, "looping": false, "shape": 2, "blend": 1,
                                            "startColor": {"min": "#ff0000", "max": "#00ff00"},
                                            "bursts": [{"time": 0.5, "count": 12}],
                                            "sizeOverLifetime": [{"time": 0, "value": 0}, {"time": 1, "value": 3}]})");
    EXPECT_FLOAT_EQ(ps->duration, 2);
    EXPECT_FALSE(ps->looping);
    EXPECT_EQ(ps->shape, ParticleShape::Box);
    EXPECT_EQ(ps->blend, ParticleBlend::Additive);
    EXPECT_EQ(ps->startColor.max, Color(0, 1, 0, 1));
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 12);
    // The blend field was read as a number, and has to show up in the material's shading too.
    EXPECT_EQ(ps->material()->shading, Shading::Additive);

    auto* cam = fromJson<Camera>(rt, "Camera",
                                 R"({"orthographic": true, "orthographicSize": 960, "clearFlags": 2,
                                     "cullingMask": 32, "rect": [0, 0.25, 1, 0.5]})");
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->clearFlags(), ClearFlags::DepthOnly);
    // 32 is bit 5 alone, so the mask selects a single layer.
    EXPECT_EQ(cam->cullingMask(), 32u);
    EXPECT_EQ(cam->rect(), Vec4(0, 0.25f, 1, 0.5f));

    // These are checked only for being registered; none is created or read here.
    for (const char* name : {"Light", "Sky", "LineRenderer", "CameraShakeSource", "CameraShakeListener"})
        EXPECT_NE(rt.registry().find(name), nullptr) << name;
}

}  // namespace
