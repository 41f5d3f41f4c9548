// The city building table: the voxel buildings rebuilt in build mode, one after another.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace Ruinfield {

struct BuildingConfig {
    std::int32_t id = 0;  // consecutive: the next building is id + 1
    std::int32_t nameId = 0;
    std::string icon;
    std::string sceneName;  // the build-mode scene
    std::string reward;     // money on completion, "x,y"

    static void describe(engine::Fields<BuildingConfig>& f);
};

class BuildingMgr : public Singleton<BuildingMgr> {
public:
    void Init() override { ReadFile(); }
    void ReadFile();

    const std::vector<BuildingConfig>& BuildingList() const { return _buildingList; }
    // The first row with the id, or null.
    const BuildingConfig* GetBuildingConfig(int id) const;
    const BuildingConfig* GetNextBuildingConfig(int id) const { return GetBuildingConfig(id + 1); }
    // The id of the last row; 0 for an empty table.
    int GetLastBuildingId() const { return _buildingList.empty() ? 0 : _buildingList.back().id; }

private:
    std::vector<BuildingConfig> _buildingList;
};

}  // namespace Ruinfield
