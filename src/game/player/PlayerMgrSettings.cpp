// Settings, the rating prompt's counters, the advertisement-removal flags, the per-day
// advertisement counter with its attribution checks, and the camera tuning values.
#include "foundation/AdjustContentCtrl.h"
#include "foundation/EventDispatcher.h"
#include "game/config/ConstantConfig.h"
#include "game/player/PlayerMgr.h"
#include "ui/LanguageCtrl.h"

namespace Ruinfield {

namespace {

using UIFramework::LanguageCtrl;
using Lang = UIFramework::Language;
using Foundation::AdjustContentCtrl;
using Foundation::AdjustContentType;

// The settings' language list, by index.
constexpr Lang kLanguages[] = {Lang::Chinese, Lang::ChineseTraditional, Lang::English, Lang::Japanese,
                               Lang::Korean};
// Must stay the position of English in kLanguages: it is the fallback for an index outside the
// list and for a controller language that the list lacks.
constexpr int kEnglishIndex = 2;

void raise(EnumEventType type) {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(type));
}

// The checks below pass -1 where they have no number to give.
void attribution(AdjustContentType type, int param1, int param2) {
    AdjustContentCtrl::Instance().Check(type, param1, param2, true);
}

}  // namespace

// The index is saved as given, even when it lies outside the list; only the controller falls back
// to English. An index of 7 stays 7 in the record, while LanguageEntry answers 2.
void PlayerMgr::OnPlayerLanguageChanged(int languageType) {
    _player->language = languageType;
    const bool known = languageType >= 0 && languageType < static_cast<int>(std::size(kLanguages));
    if (LanguageCtrl* ctrl = LanguageCtrl::Existing())
        ctrl->setLanguage(known ? kLanguages[languageType] : Lang::English);
}

int PlayerMgr::LanguageEntry() const {
    const int index = _player->language;
    return index >= 0 && index < static_cast<int>(std::size(kLanguages)) ? index : kEnglishIndex;
}

void PlayerMgr::SetLocalLanguage() {
    LanguageCtrl* ctrl = LanguageCtrl::Existing();
    if (!ctrl) return;
    // English is set first and replaced only when the controller's language is found in the list.
    // Without a controller the method has already returned and the saved index is kept.
    _player->language = kEnglishIndex;
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i)
        if (kLanguages[i] == ctrl->language()) _player->language = i;
}

bool PlayerMgr::IsShouldShowComment() const {
    if (_player->isShowComment) return false;
    // Both counters must be strictly below their limits: with a limit of 3, counts 0 to 2 still
    // allow the prompt. The second counter goes back to 0 in the daily reset.
    return _player->showCommentTimes < ConstantMgr::Current().showCommentTimes &&
           _player->todayUpgradeTimes < ConstantMgr::Current().todayShowCommentTimes;
}

void PlayerMgr::SetIAPNoAd() {
    _player->noAds = true;
    raise(EnumEventType::Event_IAP_NoAds);
}

void PlayerMgr::SetIAPNoAllAd() {
    // Removing all advertisements includes the lesser removal, and both flags are set before the
    // callback and the event, so listeners that read the record see the final state.
    _player->noAllAds = true;
    _player->noAds = true;
    if (NotifyAllAds) NotifyAllAds(true);
    raise(EnumEventType::Event_IAP_NoAllAds);
}

void PlayerMgr::CheckLoginDay() {
    CheckSecondLoginAdjust();
    CheckThirdLoginAdjust();
    CheckSevenLoginAdjust();
}

void PlayerMgr::CheckSecondLoginAdjust() {
    // Calendar days count, not hours, and the match is exact: a player who is away on the day
    // after the first login does not trigger this on a later one.
    if (DaysToNow(_player->firstLoginTime) == 1) attribution(AdjustContentType::SecondDayLogin, -1, -1);
}

void PlayerMgr::CheckThirdLoginAdjust() {
    if (DaysToNow(_player->firstLoginTime) == 3) attribution(AdjustContentType::ThirdDayLogin, -1, -1);
}

void PlayerMgr::CheckSevenLoginAdjust() {
    if (DaysToNow(_player->firstLoginTime) == 7) attribution(AdjustContentType::SeventhDayLogin, -1, -1);
}

void PlayerMgr::CheckPassLevelAdjust() {
    // The stage number is the one being played, so the last passed is one less: at stage 6 the
    // check receives 5.
    attribution(AdjustContentType::PassLevel, _player->currentStageNum - 1, -1);
}

void PlayerMgr::UpdateAdjustWatchAd() {
    // Another day, also one ahead of a clock set back, starts the count again.
    if (DaysToNow(_player->lastAdsTime) != 0) _player->adjust_dailyWatchAd = 0;
    _player->adjust_dailyWatchAd = CountPlus(_player->adjust_dailyWatchAd, 1);
    // Stamped only after the day comparison above; done earlier, the difference would be 0 and the
    // count would never start again.
    _player->lastAdsTime = Now();
}

// Reads the count that UpdateAdjustWatchAd keeps, so that method has to run first for the latest
// view to be included. From the second day after the first login on, and for a first login dated
// in the future, nothing is sent.
void PlayerMgr::CheckWatchAdAdjust() {
    const int d = DaysToNow(_player->firstLoginTime);
    if (d == 0) attribution(AdjustContentType::FirstDayWatchAd, _player->adjust_dailyWatchAd, -1);
    if (d == 1) attribution(AdjustContentType::SecondDayWatchAd, _player->adjust_dailyWatchAd, -1);
}

void PlayerMgr::SetCamDistance(float value) {
    // Stored before the event is raised, so a listener that asks for the distance gets the new
    // value.
    _player->pm_camDistance = value;
    raise(EnumEventType::Event_PM_SetCameraDis);
}

void PlayerMgr::SetCamAngleX(float value) {
    _player->pm_camAngleX = value;
    raise(EnumEventType::Event_PM_SetCameraAngleX);
}

void PlayerMgr::PM_UnlockAllSkill() {
    // Each type goes through UnlockSkill, which passes over skills that have no record or are
    // unlocked already and raises the unlock events for the others.
    for (SkillType t : {SkillType::Meteorite, SkillType::PendulumBob, SkillType::Tornado,
                        SkillType::LightningStorm, SkillType::UFO})
        UnlockSkill(t);
}

}  // namespace Ruinfield
