// City buildings, rebuilt one after another, and the handbook of passed cities by continent.
#include "foundation/EventDispatcher.h"
#include "game/config/BuildingMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/PlatformFactory.h"

#include <algorithm>

namespace Ruinfield {

namespace {

void report(const std::string& event, const std::string& property, int value) {
    PlatformFactory::Instance().TAEventPropertie(event, Properties{{property, std::to_string(value)}});
}

}  // namespace

int PlayerMgr::CurrentSelectBuildingId() {
    if (_currentSelectBuildingId <= 0) _currentSelectBuildingId = GetCurrentBuildingId();
    return _currentSelectBuildingId;
}

int PlayerMgr::GetCurrentBuildingId() {
    if (_player->currentBuildingId <= 0) {
        _player->currentBuildingId = 1;
        UnlockBuilding(1);  // nothing when it is unlocked already
    }
    const BuildingMgr& table = BuildingMgr::Instance();
    // The last building finished, a later table may bring the next: it is unlocked and taken up,
    // as finishing the one before does.
    while (IsBuildingComplete(_player->currentBuildingId)) {
        const BuildingConfig* next = table.GetNextBuildingConfig(_player->currentBuildingId);
        if (!next) break;
        _player->currentBuildingId = next->id;
        UnlockBuilding(next->id);
    }
    // A building kept without a row cannot be shown: the first unlocked one of the table that is
    // unfinished stands in (else the table's first), and the record keeps its own.
    if (table.BuildingList().empty() || table.GetBuildingConfig(_player->currentBuildingId))
        return _player->currentBuildingId;
    for (const BuildingConfig& row : table.BuildingList())
        if (IsBuildingUnlock(row.id) && !IsBuildingComplete(row.id)) return row.id;
    // The pieces placed on a stand-in must count: one never unlocked is unlocked first, as the
    // first use unlocks building 1.
    const int first = table.BuildingList().front().id;
    UnlockBuilding(first);  // nothing when it is unlocked already
    return first;
}

void PlayerMgr::SetDefaultBuilding() {
    _currentSelectBuildingId = GetCurrentBuildingId();
}

const BuildingPlayer* PlayerMgr::GetPlayerBuilding(int id) const {
    auto it = _player->unlockBuildingDic.find(id);
    return it == _player->unlockBuildingDic.end() ? nullptr : &it->second;
}

bool PlayerMgr::IsBuildingUnlock(int id) const {
    return GetPlayerBuilding(id) != nullptr;
}

bool PlayerMgr::IsBuildingComplete(int id) const {
    const BuildingPlayer* b = GetPlayerBuilding(id);
    return b && b->complete;
}

int PlayerMgr::GetBuildingUnlockPiece(int id) const {
    const BuildingPlayer* b = GetPlayerBuilding(id);
    return b ? b->unlockPieceCount : 0;
}

void PlayerMgr::UnlockBuilding(int id) {
    if (IsBuildingUnlock(id)) return;
    report("build", "start", id);
    _player->unlockBuildingDic[id] = {id, 0, false, 0};
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<int>(EnumEventType::Event_Player_UnlockBuilding, id));
}

void PlayerMgr::Build(int id, int pieceCount, int maxPieceCount) {
    auto it = _player->unlockBuildingDic.find(id);
    if (it == _player->unlockBuildingDic.end() || it->second.complete) return;
    BuildingPlayer& b = it->second;
    b.unlockPieceCount = std::min(maxPieceCount, b.unlockPieceCount + pieceCount);
    // A building without pieces counts as done rather than dividing by zero.
    b.process =
        maxPieceCount > 0 ? static_cast<float>(b.unlockPieceCount) / static_cast<float>(maxPieceCount) : 1.f;
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Player_BuildProgress));
}

void PlayerMgr::CompleteBuild(int id) {
    auto it = _player->unlockBuildingDic.find(id);
    if (it == _player->unlockBuildingDic.end() || it->second.complete) return;
    report("build", "finish", id);
    OnTaskDataChanged(QuestType::Building, 1);
    _player->unlockBuildingDic[id].complete = true;
    if (const BuildingConfig* next = BuildingMgr::Instance().GetNextBuildingConfig(id)) {
        _player->currentBuildingId = next->id;
        _currentSelectBuildingId = next->id;
        UnlockBuilding(next->id);
    }
}

bool PlayerMgr::IsHaveBuild() {
    return !IsBuildingComplete(GetCurrentBuildingId()) && _player->buildingPieceCount >= 1;
}

void PlayerMgr::EnterBuildPage() {
    _player->enterBuildingPageCount = CountPlus(_player->enterBuildingPageCount, 1);
    report("buildpage", "join", _player->enterBuildingPageCount);
}

void PlayerMgr::InitContinentCitys() {
    _continentCitys.clear();
    const int passedBelow = _player->currentStageNum;
    for (const ContinentStages& c : StageMgr::Instance().ContinentCitys()) {
        ContinentCityIds& ids = _continentCitys.emplace_back(ContinentCityIds{c.continent, {}});
        for (const StageConfig& s : c.stages)
            if (s.id < passedBelow) ids.stageIds.push_back(s.id);
        for (const StageConfig& s : c.stages)
            if (s.id >= passedBelow) ids.stageIds.push_back(s.id);
    }
}

void PlayerMgr::GainCityReward(int stageId) {
    auto& taken = _player->hadGainRewardCitys;
    if (std::find(taken.begin(), taken.end(), stageId) == taken.end()) taken.push_back(stageId);
}

int PlayerMgr::GetUnlockCitysCountByContinent(Continent continent) const {
    for (const ContinentCityIds& c : _continentCitys)
        if (c.continent == continent)
            return static_cast<int>(std::count_if(c.stageIds.begin(), c.stageIds.end(),
                                                  [this](int id) { return id < _player->currentStageNum; }));
    return 0;
}

bool PlayerMgr::IsHaveCityReward(Continent continent) const {
    const auto& taken = _player->hadGainRewardCitys;
    for (const ContinentCityIds& c : _continentCitys) {
        if (c.continent != continent) continue;
        return std::any_of(c.stageIds.begin(), c.stageIds.end(), [&](int id) {
            return id < _player->currentStageNum && std::find(taken.begin(), taken.end(), id) == taken.end();
        });
    }
    return false;
}

bool PlayerMgr::IsHaveHandbookReward() const {
    return std::any_of(_continentCitys.begin(), _continentCitys.end(),
                       [this](const ContinentCityIds& c) { return IsHaveCityReward(c.continent); });
}

}  // namespace Ruinfield
