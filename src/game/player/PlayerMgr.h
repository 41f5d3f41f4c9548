// The player manager: owns the one player record and its save file, and holds every rule on
// the record. The rules are grouped by topic below; each topic has a source file of its own.
#pragma once

#include "foundation/Singleton.h"
#include "game/config/CoinType.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/Player.h"
#include "game/player/RewardPayouts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SaveFileStore;

namespace Ruinfield {

struct SceneConfig;

// A continent of the handbook with its stage ids, passed stages first.
struct ContinentCityIds {
    Continent continent = Continent::None;
    std::vector<int> stageIds;
};

class PlayerMgr : public Singleton<PlayerMgr> {
public:
    PlayerMgr();
    ~PlayerMgr() override;

    // ---- Loading, daily reset and saving (PlayerMgr.cpp)
    void Init() override { ReadFile(); }
    // Opens the save, loads or creates the record, fits it to the tables, derives the run-time
    // state and saves.
    void ReadFile();
    // Credits the rewards still on their way, sets the leave time and writes the record;
    // nothing before the load.
    void RecordPlayer();
    // Rewards claimed and not yet credited; every save credits them first.
    RewardPayouts& Payouts() { return _payouts; }
    void UpdateLoginTime();
    void FreshLastDayTime();
    void FreshDailyTaskData();
    // Whole calendar days from the date of `date` to today's; negative for a future date.
    int DaysToNow(const DateTime& date) const;
    const DateTime& FirstLoginTime() const { return _player->firstLoginTime; }
    void UpdatePlayerListData();
    void InitListData();
    void InitTempData();
    bool IsNewPlayer() const { return _isNewPlayer; }
    // The network time in UTC, or the device's until the network has answered.
    DateTime Now() const;
    // The record; null before the load.
    const Player* GetPlayer() const { return _player.get(); }

    // ---- Wallet (PlayerMgrWallet.cpp)
    const Long2& Money() const { return _player->money; }
    const Long2& Diamond() const { return _player->diamond; }
    void AddMoney(const Long2& income);
    void AddMoney(const std::string& incomeStr);
    void AddDiamond(const Long2& income);
    void CutMoney(const Long2& price);
    void CutDiamond(const Long2& price);
    void AddCoin(CoinType coinType, const Long2& price);
    void CutCoin(CoinType coinType, const Long2& price);
    bool IsEnoughCoin(CoinType coinType, const Long2& cost) const;
    int BuildingPieceCount() const { return _player->buildingPieceCount; }
    void AddBuildingPiece(int count);
    void UseBuildingPiece(int count);

    // ---- Stage cycling (PlayerMgrStages.cpp)
    int CurrentStageNum() const { return _player->currentStageNum; }
    int CurrentStageId() const { return _currentStageId; }
    // The rows of the current stage; null without a stage table.
    const StageConfig* CurrentStageConfig() const { return _currentStageConfig; }
    const SceneConfig* CurrentSceneConfig() const { return _currentSceneConfig; }
    void InitCurrentStageData();
    void OnPassStage();
    float GetDifficultyRadio() const;

    // ---- Upgrades (PlayerMgrUpgrades.cpp)
    int PowerLv() const { return _player->powerLv; }
    int IntervalLv() const { return _player->intervalLv; }
    int OilLv() const { return _player->oilLv; }
    bool IsMaxLv_UpgradeItem(UpItemType itemType) const;
    void UpgradeItem(UpItemType itemType);
    float GetAttackCD(float baseCD) const;
    float GetAttackRadius(float baseRadius) const;
    int GetCurrentGameTime() const;

    // ---- Skills (PlayerMgrSkills.cpp)
    std::vector<SkillUse>& Skills() { return _player->skills; }
    void InitSkillList();
    void UnlockSkill(SkillType type);
    void UnlockAllSkill();
    void BuyAllSkill();
    bool IsSkillUnlock(SkillType type) const;
    bool IsUnlockAllSkill() const;
    void ResetSkillCD();
    int GetSkillWatchAdTimes(SkillType type) const;
    void OnWatchSkillAd(SkillType type);
    void OnBuySkill(SkillType type);
    // A locked skill the random box may give, or null; valid until the skill list changes.
    SkillUse* GetRandomLockSkillUse();
    bool IsHaveLockSkill() const;
    void UpdateSkillToStage();

    // ---- Weapons (PlayerMgrWeapons.cpp)
    int CurrentWeaponId() const { return _player->currentWeaponId; }
    void InitWeaponData();
    void InitLockWeaponId();
    bool IsWeaponUnlock(int id) const;
    void UnlockWeapon(int id);
    void SelectWeapon(int id);
    // A random locked weapon id; -1 when none is locked.
    int GetRandomLockWeapon() const;
    bool IsAllWeaponUnlock() const { return _lockWeaponIdList.empty(); }
    int GetLockedWeaponCount() const { return static_cast<int>(_lockWeaponIdList.size()); }
    // Pushes up to `count` distinct locked ids that `result` does not hold yet.
    void SetUnlockAnimWeapon(std::vector<int>& result, int count) const;
    const std::vector<int>& LockWeaponIdList() const { return _lockWeaponIdList; }

    // ---- Daily tasks (PlayerMgrTasks.cpp)
    std::vector<DailyTaskData>& DailyTaskList() { return _player->dailyTaskList; }
    int TaskProNum_daily() const { return _player->taskProNum_daily; }
    std::vector<std::int32_t>& HadGainTaskPros() { return _player->hadGainTaskPros; }
    void OnTaskDataChanged(QuestType questType, int changedNum);
    void RefreshTaskListData(QuestType questType, int dailyNum);
    void RefreshDailyDataList(bool isNewPlayer);
    // Negative when a comes first, positive when b does, 0 when they are alike.
    int Comp_Daily(const DailyTaskData& a, const DailyTaskData& b) const;
    void OnTaskGainReward_Daily();
    void AddTaskPro(int num);
    void GainTaskProReward(int proNum);
    bool IsHaveDailyTaskReward() const;
    bool IsHaveTaskReward() const;
    bool IsHaveTaskProReward() const;

    // ---- City buildings and handbook (PlayerMgrBuildings.cpp)
    int CurrentSelectBuildingId();
    void SetCurrentSelectBuildingId(int id) { _currentSelectBuildingId = id; }
    int GetCurrentBuildingId();
    void SetDefaultBuilding();
    // The record of an unlocked building, or null.
    const BuildingPlayer* GetPlayerBuilding(int id) const;
    bool IsBuildingUnlock(int id) const;
    bool IsBuildingComplete(int id) const;
    int GetBuildingUnlockPiece(int id) const;
    void UnlockBuilding(int id);
    void Build(int id, int pieceCount, int maxPieceCount);
    void CompleteBuild(int id);
    bool IsHaveBuild();
    void EnterBuildPage();
    const std::vector<ContinentCityIds>& ContinentCitys() const { return _continentCitys; }
    void InitContinentCitys();
    std::vector<std::int32_t>& HadGainRewardCitys() { return _player->hadGainRewardCitys; }
    void GainCityReward(int stageId);
    int GetUnlockCitysCountByContinent(Continent continent) const;
    bool IsHaveCityReward(Continent continent) const;
    bool IsHaveHandbookReward() const;

    // ---- Advertisement-paid offers (PlayerMgrGoods.cpp)
    // When the offer was last watched; the zero date when never.
    DateTime GetAdGoodsStartTime(int goodsId) const;
    void OnWatchAdGoods(int goodsId);
    bool ContainAdGoods(int goodsId) const;

    // ---- Settings, counters and advertisement bookkeeping (PlayerMgrSettings.cpp)
    int Language() const { return _player->language; }
    // The settings list's entry that the saved index stands for: the index itself, or English's
    // for an index past the list.
    int LanguageEntry() const;
    void OnPlayerLanguageChanged(int languageType);
    void SetLocalLanguage();
    void OnPlayerCountryChanged(int country) { _player->country = country; }
    bool IsVolumePlay() const { return _player->volumePlay; }
    void SetVolumePlay(bool on) { _player->volumePlay = on; }
    bool IsVibrate() const { return _player->vibrate; }
    void SetVibrate(bool on) { _player->vibrate = on; }
    bool IsShouldShowComment() const;
    bool IsShowComment() const { return _player->isShowComment; }
    void SetIsShowComment(bool accepted) { _player->isShowComment = accepted; }
    int ShowCommentTimes() const { return _player->showCommentTimes; }
    void SetShowCommentTimes(int n) { _player->showCommentTimes = n; }
    int TodayUpgradeTimes() const { return _player->todayUpgradeTimes; }
    void SetTodayUpgradeTimes(int n) { _player->todayUpgradeTimes = n; }
    float BoxProgress() const { return _player->boxProgress; }
    void SetBoxProgress(float fill) { _player->boxProgress = fill; }
    std::vector<GuidePlayer>& HadGuideIds() { return _player->hadGuideIds; }
    bool GetIAPNoAd() const { return _player->noAds; }
    bool GetIAPNoAllAd() const { return _player->noAllAds; }
    void SetIAPNoAd();
    void SetIAPNoAllAd();
    void CheckLoginDay();
    void CheckSecondLoginAdjust();
    void CheckThirdLoginAdjust();
    void CheckSevenLoginAdjust();
    void CheckPassLevelAdjust();
    void UpdateAdjustWatchAd();
    void CheckWatchAdAdjust();
    float PM_CamDistance() const { return _player->pm_camDistance; }
    float PM_CamAngleX() const { return _player->pm_camAngleX; }
    bool PM_ShowUI() const { return _player->pm_showUI; }
    void SetCamDistance(float value);
    void SetCamAngleX(float value);
    void SetShowUI(bool value) { _player->pm_showUI = value; }
    void PM_UnlockAllSkill();
    const DateTime& ShowInterAdsTime() const { return _player->showInterAdsTime; }
    void SetShowInterAdsTime(const DateTime& t) { _player->showInterAdsTime = t; }

    // Called by SetIAPNoAllAd so that the advertisement buttons show themselves ready; the
    // advertisement gate sets it.
    static inline std::function<void(bool)> NotifyAllAds;
    // Given the record as it was read, or as a new player's, before anything is derived from
    // it; the record is saved after. Tools that prepare a player set it.
    static inline std::function<void(Player&)> OnRecordRead;

private:
    void SortSkills();
    void SortTasks();
    SkillUse* FindSkill(SkillType type);
    const SkillUse* FindSkill(SkillType type) const;
    std::int32_t* DailyCounter(QuestType type);

    int _currentSelectBuildingId = -1;
    std::vector<ContinentCityIds> _continentCitys;
    int _currentStageId = 0;
    const SceneConfig* _currentSceneConfig = nullptr;
    const StageConfig* _currentStageConfig = nullptr;
    std::vector<int> _lockWeaponIdList;
    std::unique_ptr<SaveFileStore> _esfile;
    std::unique_ptr<Player> _player;
    bool _isNewPlayer = false;
    RewardPayouts _payouts;
};

}  // namespace Ruinfield
