// The daily quest table and the progress chest table.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace Ruinfield {

// What a quest counts.
enum class QuestType : std::int32_t { None = 0, AttackBoom = 1, FinishGame = 2, UseSkill = 3, Building = 4 };

enum class RewardType : std::int32_t { None = 0, money = 1, diamond = 2, buildPiece = 3 };

struct QuestConfig {
    std::int32_t id = 0;
    std::int32_t questType = 0;   // a QuestType value
    std::int32_t questNum = 0;    // the count that finishes the task
    std::int32_t rewardType = 0;  // a RewardType value
    std::int32_t rewardNum = 0;
    std::int32_t questName = 0;
    std::int32_t questContent = 0;  // text id of the description; {0} is questNum
    std::int32_t jumpto = 0;

    template <class T>
    static void describeRow(engine::Fields<T>& f) {
        using I = std::int32_t;
        f.template field<I>("id", &T::id)
            .template field<I>("questType", &T::questType)
            .template field<I>("questNum", &T::questNum)
            .template field<I>("rewardType", &T::rewardType)
            .template field<I>("rewardNum", &T::rewardNum)
            .template field<I>("questName", &T::questName)
            .template field<I>("questContent", &T::questContent)
            .template field<I>("jumpto", &T::jumpto);
    }
    static void describe(engine::Fields<QuestConfig>& f) { describeRow(f); }
};

struct DailyQuestConfig : QuestConfig {
    std::int32_t rewardPro = 0;  // progress points that claiming the task adds

    static void describe(engine::Fields<DailyQuestConfig>& f);
};

// A progress chest.
struct TaskProgressConfig {
    std::int32_t num = 0;         // points needed; the chest's key among the opened ones
    std::int32_t rewardType = 0;  // a RewardType value
    std::int32_t rewardNum = 0;
    std::string icon;

    static void describe(engine::Fields<TaskProgressConfig>& f);
};

class QuestConfigTaskMgr : public Singleton<QuestConfigTaskMgr> {
public:
    // Throws TableReadError: start-up cannot go on without the tasks.
    void Init() override { ReadFile(); }
    void ReadFile();

    const std::vector<DailyQuestConfig>& DailyQuestConfigs() const { return _dailyQuestConfigs; }
    const std::vector<TaskProgressConfig>& TaskProgressConfigs() const { return _taskProgressConfigs; }
    // All rows for -1, else the first `count` rows when there are that many (none for 0 or
    // less), sorted by quest type, highest first.
    std::vector<DailyQuestConfig> GetDailyTaskList(int count) const;
    // The first row with the id, or null.
    const DailyQuestConfig* GetDailyConfigById(int id) const;
    // The points of the last chest; the chest table must not be empty.
    int GetMaxProNum() const { return _taskProgressConfigs.back().num; }

private:
    std::vector<DailyQuestConfig> _dailyQuestConfigs;
    std::vector<TaskProgressConfig> _taskProgressConfigs;
};

}  // namespace Ruinfield
