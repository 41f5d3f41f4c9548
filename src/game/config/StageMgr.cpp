/*
 * Holds the stage list and derives from it the largest id and the stages grouped by continent.
 * ReadFile first makes ids and positions agree, and the lookups build on that: GetStageConfig goes
 * straight to an index, while the skill and icon searches walk the rows. The continent groups hold
 * copies of the rows, so a change to a row has to be made before it is grouped.
 */
#include "game/config/StageMgr.h"

#include "engine/core/Log.h"
#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

void StageConfig::describe(engine::Fields<StageConfig>& f) {
    using S = StageConfig;
    f("id", &S::id)("stageType", &S::stageType)("stageIcon", &S::stageIcon)("skillType", &S::skillType)(
        "sceneName", &S::sceneName)("moneyReward", &S::moneyReward)("stageName", &S::stageName)(
        "buildPiece", &S::buildPiece)("continent", &S::continent)("icon", &S::icon)(
        "handbookReward", &S::handbookReward)("difficulty", &S::difficulty);
}

void StageMgr::ReadFile() {
    if (!TableReader::TryReadRows(Files::stageConfig, _stageList)) return;
    // Runs before the loop, because the loop copies rows into the continent groups.
    CheckMoneyTexts(
        Files::stageConfig, _stageList,
        {{"moneyReward", &StageConfig::moneyReward}, {"handbookReward", &StageConfig::handbookReward}});
    // The derived values are reset here, since the loop adds to them and a second read would
    // otherwise mix with the first.
    _maxStageId = 0;
    _continentCitys.clear();
    for (std::size_t i = 0; i < _stageList.size(); ++i) {
        StageConfig& row = _stageList[i];
        // Stages are found by position while the counter and the handbook count by id: a row whose
        // id is not its number would leave a stage without a row. It takes its number.
        const int number = static_cast<int>(i + 1);
        if (row.id != number) {
            engine::Log::error("the table {}, row {}: id {} is not the row's number; it is stage {}",
                               Files::stageConfig, number, row.id, number);
            row.id = number;
        }
        // Stays ahead of the continent test below, so that stages outside the handbook count
        // towards the largest id too.
        _maxStageId = std::max(_maxStageId, row.id);
        if (row.continent == Continent::None) continue;
        // A linear search keeps the continents in order of first appearance: rows of Asia, Europe,
        // Asia give Asia with stages 1 and 3, then Europe with stage 2.
        auto it = std::find_if(_continentCitys.begin(), _continentCitys.end(),
                               [&](const ContinentStages& c) { return c.continent == row.continent; });
        if (it == _continentCitys.end())
            it = _continentCitys.insert(_continentCitys.end(), {row.continent, {}});
        it->stages.push_back(row);
    }
}

const StageConfig* StageMgr::GetStageConfig(int stageId) const {
    // Ids start at 1, so 0 and negative values are refused before the subtraction. The pointer
    // returned is good until the list is read again.
    if (stageId < 1 || stageId > static_cast<int>(_stageList.size())) return nullptr;
    return &_stageList[static_cast<std::size_t>(stageId - 1)];
}

const StageConfig* StageMgr::GetStageBySkillType(SkillType skillType) const {
    // Passing SkillType::None finds the first stage that names no skill.
    for (const StageConfig& row : _stageList)
        if (row.skillType == skillType) return &row;
    return nullptr;
}

int StageMgr::GetLastIconStageId(int stageId) const {
    // Searches downwards, starting with the stage itself. Ids past the end of the table give null
    // rows and are stepped over; 0 comes back when no stage has its own icon.
    for (int id = stageId; id >= 0; --id) {
        const StageConfig* row = GetStageConfig(id);
        if (row && row->stageIcon.find("none") == std::string::npos) return row->id;
    }
    return 0;
}

int StageMgr::GetNextIconStageId(int stageId) const {
    for (int id = stageId; id < static_cast<int>(_stageList.size()); ++id) {
        const StageConfig* row = GetStageConfig(id);
        if (row && row->stageIcon.find("none") == std::string::npos) return row->id;
    }
    return _maxStageId + 1;
}

std::map<SkillType, int> StageMgr::GetSkillDicByStageLv(int lv) const {
    const int upTo = std::min(lv, _maxStageId);
    std::map<SkillType, int> counts;
    for (const StageConfig& row : _stageList) {
        if (row.skillType == SkillType::None) continue;
        // The entry is created before the level test, so a skill whose stages all lie above the
        // level is present with 0. With a skill on stages 1, 2 and 5, level 3 gives 2.
        int& n = counts[row.skillType];
        if (row.id <= upTo) ++n;
    }
    return counts;
}

}  // namespace Ruinfield
