// The client framework's components are the game's too: a layout that carries them loads.
#include "app/lib/Game.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/kit/triggers/GridBloodImage.h"
#include "framework/util/ClusterTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Registers the game's components on a bare runtime, with no host or game object, then builds a
// small layout from inline JSON and looks into the resulting tree. The names are looked up in the
// registry first, so a missing registration is reported by its type name, apart from any trouble
// in building the layout.
TEST(FrameworkComponents, ALayoutCarryingTheFrameworksComponentsLoadsInTheGame) {
    engine::Runtime rt({RUINFIELD_CONTENT, {}});
    ruinfield::registerComponents(rt.registry());
    for (const char* type : {"GridBloodImage", "NavMeshAgent", "NavMeshSourceTag", "DynamicNavMeshBuilder",
                             "ClusterTest", "AsyncAction", "CoroutineTaskManager", "MainCameraCtrl",
                             "VuxiEventListener", "InputField", "Animator"})
        EXPECT_NE(rt.registry().find(type), nullptr) << type;

    std::vector<std::string> errors;
    const auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // The numbers matter below: value 4 differs from maxValue 10, so the width check can tell
    // which of the two the image took.
    const auto layout = nlohmann::json::parse(R"({ "name": "Bar", "transform": { "type": "RectTransform" },
        "components": [ { "type": "Slider", "maxValue": 10, "value": 4 } ],
        "children": [ { "name": "Fill Area", "transform": { "type": "RectTransform" }, "children": [
            { "name": "Cells", "transform": { "type": "RectTransform" },
              "components": [ { "type": "GridBloodImage", "repeat": true } ] } ] },
          { "name": "Walker", "components": [ { "type": "NavMeshAgent" }, { "type": "ClusterTest" } ] } ] })");
    engine::GameObject* bar =
        engine::TemplateBuilder(rt.assets(), rt.registry()).instantiate(layout, "layout");
    // The listener refers to the local error list, so it is taken out before an assertion can
    // leave the test early.
    engine::Log::setListener(previous);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(bar, nullptr);
    // The path starts below the bar, so its own name is not part of it.
    auto* cells = bar->transform()
                      .find("Fill Area/Cells")
                      ->gameObject()
                      .getComponent<ViredoVodededod::GridBloodImage>();
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->repeatsTexture());
    EXPECT_EQ(cells->uvRect().width, 4.0f) << "it found the bar's slider";
    engine::GameObject& walker = bar->transform().find("Walker")->gameObject();
    EXPECT_NE(walker.getComponent<engine::NavMeshAgent>(), nullptr);
    EXPECT_NE(walker.getComponent<ClusterTest>(), nullptr);
}
