/*
 * Pairs a text name with each saved member, for whatever engine code walks the fields. Player's
 * list reaches the other four record types through its containers. A new member needs an entry
 * here to be seen at all, and where data is stored under these names, changing one cuts it off
 * from what was stored before.
 */
#include "game/player/Player.h"

namespace Ruinfield {

void SkillUse::describe(engine::Fields<SkillUse>& f) {
    // useTime and state belong together: a skill marked Using needs its time to know how much
    // cooldown is left.
    f("typeId", &SkillUse::typeId)("useTime", &SkillUse::useTime)("state", &SkillUse::state)(
        "watchAdTimes", &SkillUse::watchAdTimes);
}

void BuildingPlayer::describe(engine::Fields<BuildingPlayer>& f) {
    // process follows from unlockPieceCount and the building's total, 30 of 120 pieces being 0.25,
    // so code that changes the count has to update both.
    f("id", &BuildingPlayer::id)("unlockPieceCount", &BuildingPlayer::unlockPieceCount)(
        "complete", &BuildingPlayer::complete)("process", &BuildingPlayer::process);
}

void GuidePlayer::describe(engine::Fields<GuidePlayer>& f) {
    f("guideType", &GuidePlayer::guideType)("isComplete", &GuidePlayer::isComplete);
}

void DailyTaskData::describe(engine::Fields<DailyTaskData>& f) {
    f("taskConfigId", &DailyTaskData::taskConfigId)("curNum", &DailyTaskData::curNum)(
        "isFinish", &DailyTaskData::isFinish)("isReward", &DailyTaskData::isReward)(
        "isAgainReward", &DailyTaskData::isAgainReward);
}

void Player::describe(engine::Fields<Player>& f) {
    f("playerName", &Player::playerName)("language", &Player::language)("country", &Player::country);
    f("money", &Player::money)("diamond", &Player::diamond);
    f("firstLoginTime", &Player::firstLoginTime)("loginTime", &Player::loginTime)(
        "leaveTime", &Player::leaveTime)("showInterAdsTime", &Player::showInterAdsTime);
    // currentStageNum is one ahead of the wins: 1 in a fresh record, 5 after four won stages.
    f("currentStageNum", &Player::currentStageNum)("powerLv", &Player::powerLv)(
        "intervalLv", &Player::intervalLv)("oilLv", &Player::oilLv);
    f("vibrate", &Player::vibrate)("volumePlay", &Player::volumePlay)("noAds", &Player::noAds)(
        "noAllAds", &Player::noAllAds);
    // AdGoodsCooldownLeft finds no wait for an id absent from the watch times, so losing this map
    // would open every advertisement offer at once.
    f("adGoodsStartTimeDic", &Player::adGoodsStartTimeDic)("skills", &Player::skills);
    f("currentWeaponId", &Player::currentWeaponId)("unlockWeaponList", &Player::unlockWeaponList);
    f("unlockBuildingDic", &Player::unlockBuildingDic)("buildingPieceCount", &Player::buildingPieceCount)(
        "currentBuildingId", &Player::currentBuildingId)("enterBuildingPageCount",
                                                         &Player::enterBuildingPageCount);
    // The order of hadGuideIds carries meaning, since GameGuideCtrl takes its last entry for the
    // current tutorial step.
    f("hadGuideIds", &Player::hadGuideIds)("dailyTaskList", &Player::dailyTaskList)(
        "taskProNum_daily", &Player::taskProNum_daily)("hadGainTaskPros", &Player::hadGainTaskPros);
    f("attackBoom_daily", &Player::attackBoom_daily)("finishGame_daily", &Player::finishGame_daily)(
        "useProp_daily", &Player::useProp_daily)("building_daily", &Player::building_daily);
    f("boxProgress", &Player::boxProgress)("hadGainRewardCitys", &Player::hadGainRewardCitys);
    f("isShowComment", &Player::isShowComment)("showCommentTimes", &Player::showCommentTimes)(
        "todayUpgradeTimes", &Player::todayUpgradeTimes);
    f("pm_camDistance", &Player::pm_camDistance)("pm_camAngleX", &Player::pm_camAngleX)("pm_showUI",
                                                                                        &Player::pm_showUI);
    f("lastAdsTime", &Player::lastAdsTime)("adjust_dailyWatchAd", &Player::adjust_dailyWatchAd);
    f("dailyResetTime", &Player::dailyResetTime);
}

}  // namespace Ruinfield
