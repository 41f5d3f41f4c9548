// Every template of the game's content loads with the game's component list, and every
// reference in it resolves: the one place that checks the content as a whole.
#include "app/lib/Game.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const std::filesystem::path root = RUINFIELD_CONTENT;
    int checked = 0;
    for (const char* folder : {"Prefabs", "UI"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string path =
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            engine::GameObject* made = engine::instantiate(path);
            EXPECT_NE(made, nullptr) << path;
            if (made) rt.world().destroy(made);
            ++checked;
        }
    }
    rt.frame(true);
    engine::Log::setListener(previous);
    EXPECT_GT(checked, 10);
    for (const auto& e : errors) ADD_FAILURE() << e;
    engine::Layers::reset();
}

}  // namespace
