// Daily tasks: one counter per quest type, the day's task records following them, progress
// points and the chests they open.
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "platform/PlatformFactory.h"

#include <algorithm>

namespace Ruinfield {

namespace {

// Looks the row up anew at each call, since a record stores only its config id; null means the
// table has no row for that id, and callers must test for it.
const DailyQuestConfig* rowOf(const DailyTaskData& t) {
    return QuestConfigTaskMgr::Instance().GetDailyConfigById(t.taskConfigId);
}

}  // namespace

// Returns a pointer into the player record, so writing through it changes the record itself.
// QuestType::None, or a value outside the enum, gives null.
std::int32_t* PlayerMgr::DailyCounter(QuestType type) {
    switch (type) {
        case QuestType::AttackBoom:
            return &_player->attackBoom_daily;
        case QuestType::FinishGame:
            return &_player->finishGame_daily;
        case QuestType::UseSkill:
            return &_player->useProp_daily;
        case QuestType::Building:
            return &_player->building_daily;
        case QuestType::None:
            break;
    }
    return nullptr;
}

// The counter is raised before the list is refreshed, because the tasks take their progress from
// its new value. A type without a counter changes nothing.
void PlayerMgr::OnTaskDataChanged(QuestType questType, int changedNum) {
    std::int32_t* counter = DailyCounter(questType);
    if (!counter) return;
    *counter = CountPlus(*counter, changedNum);
    RefreshTaskListData(questType, *counter);
}

// Gives each task of the type the same absolute count. With dailyNum 3, tasks that need 3 and 5
// both show 3, and just the first one finishes.
void PlayerMgr::RefreshTaskListData(QuestType questType, int dailyNum) {
    auto& list = _player->dailyTaskList;
    // Goes by index and takes the reference afresh in each pass, because SortTasks may put another
    // record into the slot that `task` refers to.
    for (std::size_t i = 0; i < list.size(); ++i) {
        DailyTaskData& task = list[i];
        const DailyQuestConfig* row = rowOf(task);
        if (!row || row->questType != static_cast<int>(questType)) continue;
        // Assigned, not added: dailyNum is already the day's total. A finished task goes on
        // following the counter.
        task.curNum = dailyNum;
        // The isFinish test makes finishing a one-time step, so further progress neither reports
        // the quest nor raises its event again.
        if (dailyNum < row->questNum || task.isFinish) continue;
        // Set before the event, so that listeners already find the task finished; the list is
        // re-sorted only after they have run.
        task.isFinish = true;
        PlatformFactory::Instance().TAEventPropertie("quest", Properties{{"daily", std::to_string(row->id)}});
        EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Task_Finish));
        // Only the finished task moves, and only forward: the walk misses nothing.
        SortTasks();
    }
}

// Adds a blank record for each daily row that has none. Records already there keep their progress
// and flags, unless isNewPlayer empties the list first.
void PlayerMgr::RefreshDailyDataList(bool isNewPlayer) {
    auto& list = _player->dailyTaskList;
    if (isNewPlayer) list.clear();
    for (const DailyQuestConfig& row : QuestConfigTaskMgr::Instance().GetDailyTaskList(-1)) {
        const bool present = std::any_of(list.begin(), list.end(),
                                         [&](const DailyTaskData& t) { return t.taskConfigId == row.id; });
        if (!present) list.push_back({row.id, 0, false, false, false});
    }
    SortTasks();
}

// Negative puts `a` first. Finished unclaimed tasks lead, then unfinished ones, then rewarded
// ones; quest type and config id break ties. So finished task 7 precedes unfinished task 3, which
// precedes rewarded task 1.
int PlayerMgr::Comp_Daily(const DailyTaskData& a, const DailyTaskData& b) const {
    // A kept record whose row left the table goes after every task that can be shown.
    const bool rowA = rowOf(a) != nullptr, rowB = rowOf(b) != nullptr;
    if (rowA != rowB) return rowA ? -1 : 1;
    const bool rewardedA = a.isReward || a.isAgainReward, rewardedB = b.isReward || b.isAgainReward;
    if (rewardedA != rewardedB) return rewardedA ? 1 : -1;
    if (a.isFinish != b.isFinish) return a.isFinish ? -1 : 1;
    const DailyQuestConfig* ra = rowOf(a);
    const DailyQuestConfig* rb = rowOf(b);
    // Here both records have a row or neither has; without rows both types are 0 and the id
    // decides.
    const int typeA = ra ? ra->questType : 0, typeB = rb ? rb->questType : 0;
    if (typeA != typeB) return typeA < typeB ? -1 : 1;
    if (a.taskConfigId != b.taskConfigId) return a.taskConfigId < b.taskConfigId ? -1 : 1;
    return 0;
}

void PlayerMgr::SortTasks() {
    std::stable_sort(_player->dailyTaskList.begin(), _player->dailyTaskList.end(),
                     [this](const DailyTaskData& a, const DailyTaskData& b) { return Comp_Daily(a, b) < 0; });
}

// Only re-sorts: the reward flag has to be set before this call for the claimed task to sink.
void PlayerMgr::OnTaskGainReward_Daily() {
    SortTasks();
}

void PlayerMgr::AddTaskPro(int num) {
    _player->taskProNum_daily = CountPlus(_player->taskProNum_daily, num);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Task_Daily_AddProNum));
}

// Records the chest as opened but credits nothing. `proNum` has to equal the chest's `num`, since
// IsHaveTaskProReward searches for that value.
void PlayerMgr::GainTaskProReward(int proNum) {
    _player->hadGainTaskPros.push_back(proNum);
    EventDispatcher::Instance().TriggerEvent(
        BaseEventArgs(EnumEventType::Event_Task_Daily_HadGainTaskProsChanged));
}

// A kept record whose row left the table is not shown and cannot be claimed: it offers nothing.
bool PlayerMgr::IsHaveDailyTaskReward() const {
    const auto& list = _player->dailyTaskList;
    return std::any_of(list.begin(), list.end(), [](const DailyTaskData& t) {
        return t.isFinish && !t.isReward && !t.isAgainReward && rowOf(t);
    });
}

// Unlike IsHaveDailyTaskReward, this leaves isAgainReward out of account, so a finished task with
// just that flag set still counts here.
bool PlayerMgr::IsHaveTaskReward() const {
    const auto& list = _player->dailyTaskList;
    return std::any_of(list.begin(), list.end(),
                       [](const DailyTaskData& t) { return t.isFinish && !t.isReward && rowOf(t); });
}

// Reaching the threshold exactly is enough: with 40 points, chests at 20, 40 and 60 and only 20
// opened, the chest at 40 makes this true.
bool PlayerMgr::IsHaveTaskProReward() const {
    const auto& opened = _player->hadGainTaskPros;
    for (const TaskProgressConfig& chest : QuestConfigTaskMgr::Instance().TaskProgressConfigs())
        if (chest.num <= _player->taskProNum_daily &&
            std::find(opened.begin(), opened.end(), chest.num) == opened.end())
            return true;
    return false;
}

}  // namespace Ruinfield
