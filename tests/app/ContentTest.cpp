// Every template of the game's content loads with the game's component list, and every
// reference in it resolves: the one place that checks the content as a whole.
#include "app/lib/Game.h"
#include "engine/core/Log.h"
#include "engine/destruction/BuildingPlan.h"
#include "engine/host/Host.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <queue>

namespace {

// Opens a headless host, attaches the game to it and instantiates each JSON template under Prefabs
// and UI by its content path. Two things count as failure: a null result, and an error line logged
// while the listener is in place. Log errors are gathered first and turned into test failures at
// the end, so one run reports all the broken templates it meets.
TEST(Content, EveryTemplateLoadsWithoutAnError) {
    engine::Host host;
    engine::HostOptions o;
    o.headless = true;
    ASSERT_EQ(host.open(o), "");
    ruinfield::Options options;
    options.contentDir = RUINFIELD_CONTENT;
    ruinfield::Game game(options);
    game.attach(host);
    auto& rt = game.runtime();
    const auto settings = rt.assets().loadJson("ProjectSettings");
    ASSERT_TRUE(settings && engine::Layers::load(*settings, "ProjectSettings.json"));

    UIFramework::LanguageCtrl::Instance()->Init();  // the texts of the layouts come from its table
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        // The line arrives as a view, so it is copied into a string that is still valid when the
        // failures are reported.
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const std::filesystem::path root = RUINFIELD_CONTENT;
    int checked = 0;
    for (const char* folder : {"Prefabs", "UI"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            // The template name is relative to the content root, without extension and with
            // forward slashes on every platform: root/UI/Menu/Main.json becomes UI/Menu/Main.
            std::string path =
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            engine::GameObject* made = engine::instantiate(path);
            EXPECT_NE(made, nullptr) << path;
            if (made) rt.world().destroy(made);
            ++checked;
        }
    }
    // The frame runs while the listener is still set, so errors logged during it count as well.
    rt.frame(true);
    engine::Log::setListener(previous);
    // Empty folders would otherwise pass with nothing checked; at least 11 templates must have
    // been tried.
    EXPECT_GT(checked, 10);
    for (const auto& e : errors) ADD_FAILURE() << e;
    engine::Layers::reset();
}

// Every building reads without a complaint, and every fragment of it has a path to the ground
// through its neighbours: a part that only looks attached would drop the moment the stage starts.
TEST(Content, EveryBuildingReadsAndStandsOnTheGround) {
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(RUINFIELD_CONTENT) / "Buildings")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path());
        auto plan = engine::BuildingPlan::fromJson(nlohmann::json::parse(in), name);
        // The fragments and their neighbour lists are read only after this call.
        plan->fracture();
        const auto& fs = plan->fragments();
        ASSERT_FALSE(fs.empty());
        std::vector<bool> held(fs.size(), false);
        std::queue<std::size_t> open;
        for (std::size_t i = 0; i < fs.size(); ++i)
            if (fs[i].grounded) {
                held[i] = true;
                open.push(i);
            }
        // A breadth-first walk from the grounded fragments. With 0 grounded, 0 next to 1 and 1
        // next to 2, it marks 0, 1, 2; a fragment 3 that none of them lists stays unmarked and
        // fails below.
        while (!open.empty()) {
            const std::size_t at = open.front();
            open.pop();
            for (int n : fs[at].neighbours)
                if (!held[std::size_t(n)]) {
                    // Marked when queued, not when taken out, so a fragment enters the queue at
                    // most once and cycles of neighbours end.
                    held[std::size_t(n)] = true;
                    open.push(std::size_t(n));
                }
        }
        for (std::size_t i = 0; i < fs.size(); ++i)
            EXPECT_TRUE(held[i]) << "fragment " << i << " of shape " << fs[i].shape << " at "
                                 << fs[i].centroid.x << ", " << fs[i].centroid.y << ", " << fs[i].centroid.z
                                 << " hangs in the air";
        ++checked;
    }
    engine::Log::setListener(previous);
    EXPECT_GT(checked, 1);
    for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
