/*
 * Loads or creates the player record, prepares it for play and writes it back. ReadFile drives the
 * rest: it fills the record from the save or with starting values, runs the daily reset, derives
 * lists and stage data from the record and the tables, then saves. RecordPlayer does the later
 * saves. The methods share the one record in _player, which ReadFile creates, so it has to run
 * before those that use the record without a null check.
 */
#include "game/player/PlayerMgr.h"

#include "engine/scene/Runtime.h"
#include "foundation/NTPDate.h"
#include "game/config/ConstantConfig.h"
#include "game/player/PlayerRecordCheck.h"
#include "platform/SaveFileStore.h"

namespace Ruinfield {

namespace {
constexpr const char* kSaveFile = "player.esl";
constexpr const char* kPlayerKey = "Player";
}  // namespace

PlayerMgr::PlayerMgr() = default;
PlayerMgr::~PlayerMgr() = default;

DateTime PlayerMgr::Now() const {
    if (Foundation::NTPDate* ntp = Foundation::NTPDate::Instance())
        return DateTime::FromTimePoint(ntp->Date());
    return DateTime::FromTimePoint(engine::Time::now());
}

void PlayerMgr::ReadFile() {
    // With no folder for the player's files the record lives in memory only.
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (rt && !rt->app().persistentDataPath.empty()) {
        SaveSettings settings;
        settings.encryption = SaveSettings::Encryption::AES;
        settings.password = SaveSettings::DefaultPassword();
        _esfile =
            std::make_unique<SaveFileStore>(rt->app().persistentDataPath / kSaveFile, std::move(settings));
    }
    // The record exists before the load because Load writes into it; without a saved one the same
    // object takes the starting values.
    _player = std::make_unique<Player>();
    if (_esfile && _esfile->KeyExists(kPlayerKey)) {
        _esfile->Load(kPlayerKey, *_player);
        _isNewPlayer = false;
        FitRecordToTables(*_player, Now());
    } else {
        _isNewPlayer = true;
        _player->playerName = "Player";
        _player->money = Long2::zero;
        _player->diamond = Long2::one * 20;
        _player->leaveTime = Now();
        _player->firstLoginTime = Now();
        _player->showInterAdsTime = Now();
        UnlockBuilding(1);
    }
    if (OnRecordRead) OnRecordRead(*_player);
    UpdateLoginTime();
    if (_isNewPlayer) {
        SetLocalLanguage();
        RefreshDailyDataList(true);
        FreshDailyTaskData();
    } else {
        // A returning player's saved language goes out to the language controller, whereas a new
        // player takes over the one the controller already has.
        OnPlayerLanguageChanged(_player->language);
        RefreshDailyDataList(false);
    }
    // While no reset time is stored, the leave time stands in. A new player has just been given
    // one, so the lists made above are not reset twice.
    FreshLastDayTime();
    InitSkillList();
    InitContinentCitys();
    InitWeaponData();
    InitCurrentStageData();
    CheckLoginDay();
    if (_esfile) {
        _esfile->Save(kPlayerKey, *_player);
        _esfile->Sync();
    }
}

void PlayerMgr::RecordPlayer() {
    if (!_player) return;
    // Settled before the file check, so claimed rewards reach the record even when it lives in
    // memory only.
    _payouts.settle();
    if (!_esfile) return;
    _player->leaveTime = Now();
    _esfile->Save(kPlayerKey, *_player);
    _esfile->Sync();  // a failed write is reported by the store; play goes on
}

void PlayerMgr::UpdateLoginTime() {
    if (_player) _player->loginTime = Now();
}

void PlayerMgr::FreshLastDayTime() {
    // Every save moves the leave time, so a game left open past midnight would skip the next
    // day's reset: the reset compares with the start that checked last.
    const DateTime now = Now();
    const DateTime last = _player->dailyResetTime.ticks > 0 ? _player->dailyResetTime : _player->leaveTime;
    // Stamped ahead of the same-day return, so the next check compares with this one whatever the
    // outcome; `last` already holds the older value.
    _player->dailyResetTime = now;
    if (last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day()) return;
    FreshDailyTaskData();
    RefreshDailyDataList(true);
    _player->todayUpgradeTimes = 0;
}

void PlayerMgr::FreshDailyTaskData() {
    _player->taskProNum_daily = 0;
    _player->hadGainTaskPros.clear();
    _player->attackBoom_daily = 0;
    _player->finishGame_daily = 0;
    _player->useProp_daily = 0;
    _player->building_daily = 0;
}

int PlayerMgr::DaysToNow(const DateTime& date) const {
    // Both times are cut to their dates first: 23:50 to 00:10 the next day gives 1, although only
    // 20 minutes have passed.
    return static_cast<int>((Now().Date().ticks - date.Date().ticks) / DateTime::kTicksPerDay);
}

void PlayerMgr::UpdatePlayerListData() {
    InitSkillList();
    InitContinentCitys();
}

void PlayerMgr::InitListData() {
    InitSkillList();
    InitContinentCitys();
}

void PlayerMgr::InitTempData() {
    InitCurrentStageData();
}

}  // namespace Ruinfield
