// The stage table: the finite list of stages that the endless stage counter cycles through,
// with the handbook's continents.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"
#include "game/player/Player.h"

#include <map>
#include <string>
#include <vector>

namespace Ruinfield {

enum class StageType : std::int32_t { Normal = 0, Reward = 1 };

enum class Continent : std::int32_t { None = 0, Asia = 1, Europe = 2, NorthAmerica = 3, Africa = 4 };

struct StageConfig {
    std::int32_t id = 0;  // 1, 2, 3 ... in table order: lookups go by position
    StageType stageType = StageType::Normal;
    std::string stageIcon;  // "none" inside marks a stage without its own icon
    SkillType skillType = SkillType::None;
    std::string sceneName;       // the scene to load and the key of its scene row
    std::string moneyReward;     // "x,y"
    std::int32_t stageName = 0;  // text id of the city's name
    std::int32_t buildPiece = 0;
    Continent continent = Continent::None;  // None keeps the stage out of the handbook
    std::string icon;
    std::string handbookReward;  // "x,y", paid once
    float difficulty = 1;        // applied to the blast radius

    static void describe(engine::Fields<StageConfig>& f);
};

// A continent with its stages in table order; the continents in the order of their first row.
struct ContinentStages {
    Continent continent = Continent::None;
    std::vector<StageConfig> stages;
};

class StageMgr : public Singleton<StageMgr> {
public:
    void Init() override { ReadFile(); }
    void ReadFile();

    // The row at position `stageId` - 1, or null.
    const StageConfig* GetStageConfig(int stageId) const;
    // The first row naming the skill, or null.
    const StageConfig* GetStageBySkillType(SkillType skillType) const;
    const std::vector<ContinentStages>& ContinentCitys() const { return _continentCitys; }
    int GetMaxId() const { return _maxStageId; }
    int GetLastIconStageId(int stageId) const;
    int GetNextIconStageId(int stageId) const;
    // Per skill named by the table, how many rows naming it have an id up to `lv`.
    std::map<SkillType, int> GetSkillDicByStageLv(int lv) const;
    const std::vector<StageConfig>& StageList() const { return _stageList; }

private:
    std::vector<StageConfig> _stageList;
    int _maxStageId = 0;
    std::vector<ContinentStages> _continentCitys;
};

}  // namespace Ruinfield
