// Resource paths of the configuration tables and the tuning record.
#pragma once

namespace Ruinfield {

// Keeps each resource path in one place, so that a table's reader and its error messages name it
// alike. The paths carry no file extension.
struct Files {
    // The table paths below spell this folder out themselves, so changing this constant alone does
    // not move them.
    static constexpr const char* jsonFolder = "JsonData";
    static constexpr const char* unitConvert = "JsonData/UnitConvert";
    static constexpr const char* attackProperties = "JsonData/AttackProperties";
    static constexpr const char* powerUpConfig = "JsonData/PowerUpConfig";
    static constexpr const char* intervalUpConfig = "JsonData/IntervalUpConfig";
    static constexpr const char* oilUpConfig = "JsonData/OilUpConfig";
    // Lies outside the table folder and holds a single record, which ConstantMgr decodes as one
    // object instead of rows.
    static constexpr const char* constantConfig = "GameData/ConstantConfig";
    static constexpr const char* stageConfig = "JsonData/StageConfig";
    static constexpr const char* skillConfig = "JsonData/SkillConfig";
    static constexpr const char* sceneConfig = "JsonData/SceneConfig";
    static constexpr const char* guideConfig = "JsonData/GuideConfig";
    static constexpr const char* buildingConfig = "JsonData/BuildingConfig";
    // FlyerMgr carries on when this table fails to load, unlike the readers of the guide, quest
    // and notification tables, which throw.
    static constexpr const char* flyerConfig = "JsonData/FlyerConfig";
    static constexpr const char* shopGoodsConfig = "JsonData/ShopGoodsConfig";
    static constexpr const char* rewardItemConfig = "JsonData/RewardItemConfig";
    static constexpr const char* rewardStageConfig = "JsonData/RewardStageConfig";
    static constexpr const char* weaponConfig = "JsonData/WeaponConfig";
    // QuestConfigTaskMgr::ReadFile loads this table first and then taskProgressConfig.
    static constexpr const char* dailyQuestConfig = "JsonData/DailyQuestConfig";
    static constexpr const char* taskProgressConfig = "JsonData/TaskProgressConfig";
    static constexpr const char* rewardItemArrConfig = "JsonData/RewardItemArrConfig";
    static constexpr const char* notificationInfo = "JsonData/NotificationInfoData";
};

}  // namespace Ruinfield
