// The configuration step of start-up: a required table that cannot be read stops it with the
// table's name, before the save file is opened; a guarded one only logs.
#include "app/lib/ConfigStep.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The smallest readable form of every table the step reads.
const std::map<std::string, std::string>& tables() {
    static const std::map<std::string, std::string> t = {
        {"JsonData/LanguageData", R"([{"Id":1,"English":"Play"}])"},
        {"JsonData/UnitConvert", R"([{"x":0,"y":""},{"x":1,"y":"K"}])"},
        {"GameData/ConstantConfig", R"({"normalAttackId":1,"defaultWeaponId":1,"boxMoneyNum":"100,0"})"},
        {"JsonData/AttackProperties", R"([{"id":1,"radius":1}])"},
        {"JsonData/SceneConfig", R"([{"sceneName":"TowerTest","targetPercent":0.5}])"},
        {"JsonData/GuideConfig", R"([{"id":101},{"id":102},{"id":103}])"},
        {"JsonData/NotificationInfoData", R"([{"Id":1,"titleId":1,"tipsLangId":1,"type":1}])"},
        {"JsonData/AdjustContentData", R"([])"},
    };
    return t;
}

class ConfigStepTest : public ::testing::Test {
protected:
    ConfigStepTest() : root_(fs::temp_directory_path() / ("ruinfield-config-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
    }
    ~ConfigStepTest() override { fs::remove_all(root_); }

    // Writes every table but `left` (or `left` as `text` when given), then runs the step.
    std::optional<ruinfield::ConfigError> run(const std::string& left = {}, const char* text = nullptr) {
        const fs::path content = root_ / ("content" + std::to_string(runs_++));
        for (const auto& [path, body] : tables()) {
            if (path == left && !text) continue;
            const fs::path file = content / (path + ".json");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << (path == left ? text : body);
        }
        engine::Runtime rt(engine::RuntimeOptions{content, root_ / "data"});
        return ruinfield::runConfigStep();
    }
    bool saveTouched() const { return fs::exists(root_ / "data" / "player.esl"); }

    fs::path root_;
    int runs_ = 0;
};

TEST_F(ConfigStepTest, ARequiredTableThatCannotBeReadIsNamed) {
    for (const char* table : {"JsonData/LanguageData", "JsonData/UnitConvert", "GameData/ConstantConfig",
                              "JsonData/GuideConfig", "JsonData/NotificationInfoData"}) {
        for (const char* text : {static_cast<const char*>(nullptr), "{ not json"}) {
            const auto error = run(table, text);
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
    EXPECT_FALSE(run());
    EXPECT_TRUE(errors.empty());
    for (const char* table : {"JsonData/AttackProperties", "JsonData/SceneConfig"}) {
        errors.clear();
        EXPECT_FALSE(run(table)) << table;
        const std::string expected = std::string("读取配置文件") + table + "失败";
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(expected) != std::string::npos;
        })) << table;
    }
    engine::Log::setListener(previous);
}

}  // namespace
