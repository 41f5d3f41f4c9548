// The configuration step of start-up: a required table that cannot be read stops it with the
// table's name, before the save file is opened; a guarded one only logs.
#include "app/lib/ConfigStep.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/player/PlayerMgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the configuration step against throwaway copies of the game's tables, with one table
// removed or spoiled on request. Each run gets a new content folder and its own runtime, while the
// data folder is shared by all runs of a test. The tests then look at the returned error, the log
// and whether the save file exists.
class ConfigStepTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart, and the removal clears what
    // an earlier process with the same id left.
    ConfigStepTest() : root_(fs::temp_directory_path() / ("ruinfield-config-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
    }
    ~ConfigStepTest() override {
        Ruinfield::PlayerMgr::Release();
        fs::remove_all(root_);
    }

    // The game's own tables, less `left` (or with `left` replaced by `text`); then the step.
    std::optional<ruinfield::ConfigError> run(const std::string& left = {}, const char* text = nullptr) {
        // The counter gives each run a fresh folder, so damage done to one table does not carry
        // into the next run.
        const fs::path content = root_ / ("content" + std::to_string(runs_++));
        fs::create_directories(content);
        for (const char* folder : {"JsonData", "GameData"})
            fs::copy(fs::path(RUINFIELD_CONTENT) / folder, content / folder, fs::copy_options::recursive);
        if (!left.empty()) {
            const fs::path file = content / (left + ".json");
            // Catches a misspelt or renamed table, which would otherwise leave the content whole
            // and test nothing.
            EXPECT_TRUE(fs::exists(file)) << left;
            if (text)
                std::ofstream(file) << text;
            else
                fs::remove(file);
        }
        // The runtime must be alive while the step runs, and it is destroyed on return, before the
        // next run builds its own.
        engine::Runtime rt(engine::RuntimeOptions{content, root_ / "data"});
        return ruinfield::runConfigStep();
    }
    bool saveTouched() const { return fs::exists(root_ / "data" / "player.esl"); }

    fs::path root_;
    int runs_ = 0;
};

TEST_F(ConfigStepTest, ARequiredTableThatCannotBeReadIsNamed) {
    for (const char* table : {"JsonData/LanguageData", "JsonData/UnitConvert", "GameData/ConstantConfig",
                              "JsonData/SkillConfig", "JsonData/GuideConfig", "JsonData/DailyQuestConfig",
                              "JsonData/TaskProgressConfig", "JsonData/NotificationInfoData"}) {
        // A null text deletes the table and the other replaces it with malformed JSON, so both a
        // missing and an unreadable file are tried.
        for (const char* text : {static_cast<const char*>(nullptr), "{ not json"}) {
            const auto error = run(table, text);
            // An assertion that stops the test, because the next lines read through the optional.
            ASSERT_TRUE(error) << table << (text ? " broken" : " missing");
            EXPECT_EQ(error->table, table);
            EXPECT_FALSE(error->why.empty());
            EXPECT_FALSE(saveTouched()) << table;
        }
    }
}

TEST_F(ConfigStepTest, AGuardedTableOnlyLogs) {
    std::vector<std::string> errors;
    auto previous = engine::Log::setListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // The untouched tables come first, to show that the errors seen later are due to the table
    // removed.
    EXPECT_FALSE(run());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(saveTouched()) << "the player record is opened and saved last";
    for (const char* table : {"JsonData/AttackProperties", "JsonData/SceneConfig", "JsonData/StageConfig",
                              "JsonData/BuildingConfig", "JsonData/WeaponConfig"}) {
        // Emptied for each table, so a message from the previous one cannot satisfy the search.
        errors.clear();
        EXPECT_FALSE(run(table)) << table;
        const std::string expected = std::string("读取配置文件") + table + "失败";
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(expected) != std::string::npos;
        })) << table;
    }
    // The listener holds a reference to the local `errors`, so it has to be replaced before that
    // vector goes.
    engine::Log::setListener(previous);
}

}  // namespace
