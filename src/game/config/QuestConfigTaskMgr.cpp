/*
 * Loads the quest and chest tables and serves the daily quests as a sorted list or singly by id.
 * GetDailyTaskList returns copies, so callers may change them freely, while GetDailyConfigById
 * points into the stored table.
 */
#include "game/config/QuestConfigTaskMgr.h"

#include "game/config/Files.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

void DailyQuestConfig::describe(engine::Fields<DailyQuestConfig>& f) {
    // Registers the fields inherited from QuestConfig, bound to the derived type, before the one
    // added here.
    describeRow(f);
    f("rewardPro", &DailyQuestConfig::rewardPro);
}

void TaskProgressConfig::describe(engine::Fields<TaskProgressConfig>& f) {
    f("num", &TaskProgressConfig::num)("rewardType", &TaskProgressConfig::rewardType)(
        "rewardNum", &TaskProgressConfig::rewardNum)("icon", &TaskProgressConfig::icon);
}

void QuestConfigTaskMgr::ReadFile() {
    _dailyQuestConfigs = TableReader::ReadRows<DailyQuestConfig>(Files::dailyQuestConfig);
    _taskProgressConfigs = TableReader::ReadRows<TaskProgressConfig>(Files::taskProgressConfig);
}

std::vector<DailyQuestConfig> QuestConfigTaskMgr::GetDailyTaskList(int count) const {
    std::vector<DailyQuestConfig> list;
    // With 5 rows, a count of 3 takes the first three and a count of 6 gives an empty list, not
    // the five there are.
    if (count == -1)
        list = _dailyQuestConfigs;
    else if (count > 0 && static_cast<std::size_t>(count) <= _dailyQuestConfigs.size())
        list.assign(_dailyQuestConfigs.begin(), _dailyQuestConfigs.begin() + count);
    // Sorting follows the selection, so it never changes which rows are taken. Being stable, it
    // keeps table order within a type: types 1, 3, 1 become 3, 1, 1 with the two 1s in their old
    // order.
    std::stable_sort(list.begin(), list.end(), [](const DailyQuestConfig& a, const DailyQuestConfig& b) {
        return a.questType > b.questType;
    });
    return list;
}

const DailyQuestConfig* QuestConfigTaskMgr::GetDailyConfigById(int id) const {
    auto it = std::find_if(_dailyQuestConfigs.begin(), _dailyQuestConfigs.end(),
                           [id](const DailyQuestConfig& q) { return q.id == id; });
    return it == _dailyQuestConfigs.end() ? nullptr : &*it;
}

}  // namespace Ruinfield
