/*
 * Takes one stage from its start through play to a win, a loss or an early return, and sees that
 * its reward is paid. StartGame checks its needs, StartCommon plays the intro, and OnIntroEnd
 * starts the shooter and, on a normal stage, the fuel clock. Progress reports or the clock then
 * lead to SuccessEndGame or FaildEndGame, which book payouts instead of paying directly. Delayed
 * callbacks carry the stage number they were made under and do nothing once _stage has moved on.
 * _inGaming marks the span in which progress, added time and endings count.
 */
#include "gameplay/stage/GameCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/AudioCtrl.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/Shooter.h"
#include "platform/PlatformFactory.h"

#include <algorithm>
#include <utility>

namespace Ruinfield {

using ViredoVodededod::Extension;

namespace {

void sendLevelEvent(const char* name, int stageId) {
    PlatformFactory::Instance().TAEventPropertie(name, Properties{{"level", std::to_string(stageId)}});
}

// While this is null, StagePlay answers with the GameCtrl singleton. The pointer is not owned, so
// whoever sets it must set it back to null before the object goes away.
IStagePlay* standIn = nullptr;

}  // namespace

IStagePlay& StagePlay() {
    return standIn ? *standIn : GameCtrl::Instance();
}

void SetStagePlay(IStagePlay* play) {
    standIn = play;
}

GameCtrl::GameCtrl() = default;
GameCtrl::~GameCtrl() = default;

RewardFlyer* GameCtrl::Flyer() const {
    return _flyer.get();
}

CameraFunc* GameCtrl::CameraRig() const {
    return _cameraFunc.get();
}

engine::Vec3 GameCtrl::ShootPos() const {
    const CameraFunc* rig = _cameraFunc.get();
    // Without a rig or a muzzle the answer is the world origin, not an error.
    return rig && rig->ShootPos() ? rig->ShootPos()->position() : engine::Vec3(0);
}

engine::Vec3 GameCtrl::GunPos() const {
    const CameraFunc* rig = _cameraFunc.get();
    return rig && rig->GunTrans() ? rig->GunTrans()->position() : engine::Vec3(0);
}

void GameCtrl::RaiseEvent(int type) {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(static_cast<EnumEventType>(type)));
}

bool GameCtrl::IsWin() const {
    // A reward stage counts as won however it went; a normal one needs full progress.
    return _currentStageType == StageType::Reward || _currentProcess.Value() >= 1.0f;
}

const StageConfig* GameCtrl::EndStageRow() const {
    const StageMgr& stages = StageMgr::Instance();
    // The number noted at the start is preferred, because passing the stage can move the player's
    // current number on before the reward is read. Zero means that no stage has been noted yet.
    const int played = _playedStageNum > 0 ? _playedStageNum : PlayerMgr::Instance().CurrentStageNum();
    // Stages beyond the table use its last row: with a highest id of 50, stage 53 reads row 50.
    return stages.GetStageConfig(std::min(played, stages.GetMaxId()));
}

GameCtrl::StageReward GameCtrl::EndReward() const {
    const StageConfig* row = EndStageRow();
    if (!row) return {};
    // A lost stage pays in proportion to its progress: 0.4 with a moneyReward of 500 gives 200. A
    // win pays the full row.
    const float share = IsWin() ? 1.0f : _currentProcess.Value();
    return {Foundation::Long2(row->moneyReward) * share, PiecesTimes(share, row->buildPiece)};
}

RewardPayouts::Pay GameCtrl::PayMoney(Foundation::Long2 money) {
    // The amount is copied into the closure, so what is paid later is what was worked out at
    // booking, whatever the progress value has become.
    return [money] {
        if (money > Foundation::Long2::zero) PlayerMgr::Instance().AddCoin(CoinType::money, money);
    };
}

RewardPayouts::Pay GameCtrl::PayPieces(int pieces) {
    return [pieces] {
        if (pieces > 0) PlayerMgr::Instance().AddBuildingPiece(pieces);
    };
}

// Books the payments under the given owner and returns their ids; nothing is paid here. The box id
// stays 0 on a loss, which readers must take as no payout.
GameCtrl::ResultPayouts GameCtrl::BookResult(const void* owner) const {
    const StageReward reward = EndReward();
    RewardPayouts& payouts = PlayerMgr::Instance().Payouts();
    ResultPayouts ids;
    ids.money = payouts.add(owner, PayMoney(reward.money));
    ids.pieces = payouts.add(owner, PayPieces(reward.pieces));
    if (IsWin())
        ids.box = payouts.add(owner, [] {
            const ConstantConfig& tuning = ConstantMgr::Current();
            // The tuning is read when the payout runs. A maximum of 0 would divide by zero below,
            // so it adds nothing; otherwise 20 of 100 adds 0.2 to the progress.
            if (tuning.boxMaxNum == 0) return;
            PlayerMgr& player = PlayerMgr::Instance();
            player.SetBoxProgress(player.BoxProgress() + float(tuning.boxAddNum) / float(tuning.boxMaxNum));
        });
    return ids;
}

GameCtrl::ResultPayouts GameCtrl::TakeResultPayouts(const void* owner) {
    // The member is emptied in the same step, so a second caller gets only zeros and cannot take
    // the same payouts. Adopted ones no longer belong to this object, whose settle call on the way
    // home is made for its own.
    const ResultPayouts ids = std::exchange(_resultPayouts, {});
    RewardPayouts& payouts = PlayerMgr::Instance().Payouts();
    for (int id : {ids.money, ids.pieces, ids.box})
        if (id) payouts.adopt(id, owner);
    return ids;
}

// Everything the stage needs is checked before any member changes, so a refused start leaves the
// controller as it was.
void GameCtrl::StartGame() {
    auto& player = PlayerMgr::Instance();
    const StageConfig* stage = player.CurrentStageConfig();
    if (!stage) {
        engine::Log::error("GameCtrl: the stage table has no row for the current stage {}",
                           player.CurrentStageId());
        return;
    }
    if (!player.CurrentSceneConfig()) {
        engine::Log::error("GameCtrl: the scene table has no row for the stage scene {}", stage->sceneName);
        return;
    }
    if (!_screens || !_scene) {
        engine::Log::error("GameCtrl: no screens or stage scene are wired");
        return;
    }
    CameraFunc* rig = _scene->FindCameraRig();
    if (!rig) {
        engine::Log::error("GameCtrl: the stage scene {} has no camera rig", stage->sceneName);
        return;
    }
    _cameraFunc = rig;
    _isPassStage = false;
    // Any type other than Normal is played as a reward stage.
    _currentStageType = stage->stageType == StageType::Normal ? StageType::Normal : StageType::Reward;
    const bool reward = _currentStageType == StageType::Reward;
    if (reward) _rewardProcessValue.SetValue(0);
    StartCommon(reward);
}

void GameCtrl::StartCommon(bool reward) {
    auto& player = PlayerMgr::Instance();
    // Starting a stage makes callbacks of earlier ones stale; the copy is what the intro callback
    // compares with later.
    const std::uint64_t stage = ++_stage;
    _phase = Phase::Intro;
    _passPayout = 0;
    _resultPayouts = {};
    // Noted now because passing the stage changes the player's current one, while the reward and
    // the win and fail events still need the stage that was played.
    _playedStageNum = player.CurrentStageNum();
    _playedStageId = player.CurrentStageId();
    _isBack = false;
    _inOilWarning = false;
    player.ResetSkillCD();
    _screens->OpenGamePage();
    auto& audio = TarnFramework::AudioCtrl::Instance();
    audio.StopBackgroundMusic();
    audio.PlayBackgroundMusic(GameAudio::gameBgm, true, 1);
    _currentPercent = 0;
    // StartGame has already made sure that the scene row exists. With a target of 0 or less,
    // SetCurrentPercent never completes the stage.
    _targetPercent = player.CurrentSceneConfig()->targetPercent;
    if (_targetPercent > 0) _currentProcess.SetValue(0);
    _restOilValue.SetValue(1);
    if (CameraFunc* rig = _cameraFunc.get())
        rig->PlayMoveAnim([this, stage, reward] { OnIntroEnd(stage, reward); });
}

void GameCtrl::OnIntroEnd(std::uint64_t stage, bool reward) {
    // The rig's timeline may still signal after the player left, or from an earlier stage.
    if (_isBack || stage != _stage) return;
    _phase = Phase::Playing;
    // The shooter is created once and kept; Init prepares it for each stage, and Dispose_Normal
    // winds it down.
    if (!_shooter) _shooter = std::make_unique<Shooter>();
    _shooter->Init();
    // A reward stage has neither a clock nor a flyer, so only the flag is set. For a normal stage
    // StartGameTimer sets it.
    if (reward) {
        _inGaming = true;
    } else {
        StartGameTimer(-1);
        const engine::Vec2 range = ConstantMgr::Current().createFlyerDelayRange;
        const float delay = engine::Random::range(range.x, range.y);
        _createFlyerTimer = Extension::StartTimer(this, delay, 1, {}, [this, stage] {
            if (stage == _stage) CreateFlyer();
        });
    }
    RaiseEvent(static_cast<int>(EnumEventType::Event_Game_Start));
}

void GameCtrl::CreateFlyer() {
    _createFlyerTimer = {};
    // The reference keeps a second flyer from being spawned while one is still there.
    if (_scene && !_flyer) _flyer = _scene->SpawnFlyer();
}

void GameCtrl::StartGameTimer(int restTime) {
    // A negative value starts a full clock and sets _gameTime, the length the fuel share is
    // measured against. Any other value resumes with that many seconds and leaves _gameTime alone.
    if (restTime < 0) {
        _gameTime = _restTime = PlayerMgr::Instance().GetCurrentGameTime();
    } else {
        _restTime = restTime;
    }
    SetReseOilValue();
    // One tick a second, as many as there are seconds left; after the last one the handle is
    // cleared.
    _gameTimer = Extension::StartTimer(
        this, 1.0f, _restTime, [this] { OnGameTimerTick(); }, [this] { _gameTimer = {}; });
    _inGaming = true;
}

void GameCtrl::OnGameTimerTick() {
    --_restTime;
    SetReseOilValue();
    // At zero only the offer window opens. _inGaming stays true, so AddRestTime can still set the
    // clock going again.
    if (_restTime == 0) FaildEndGame(true);
}

void GameCtrl::SetReseOilValue() {
    // Without a full length there is no share to work out.
    if (_gameTime < 1) return;
    const float value = std::clamp(static_cast<float>(_restTime) / static_cast<float>(_gameTime), 0.0f, 1.0f);
    _restOilValue.SetValue(value);
    const float warnBelow = ConstantMgr::Current().oilPercent;
    // The flag limits the looping sound to one start and one stop per crossing. With 60 seconds in
    // all and a limit of 0.2, it starts at 11 seconds left (0.18), and added time that lifts the
    // share to 0.2 or more stops it.
    if (value < warnBelow && !_inOilWarning) {
        _inOilWarning = true;
        TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::warning, true, 1);
    } else if (value >= warnBelow && _inOilWarning) {
        _inOilWarning = false;
        TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::warning);
    }
}

void GameCtrl::StopGameTimer() {
    _gameTimer.ForceEnd();
    _gameTimer = {};
}

void GameCtrl::AddRestTime(int time) {
    // Reward stages have no clock to extend.
    if (!_inGaming || _currentStageType != StageType::Normal) return;
    StopGameTimer();
    // Stopping the timer leaves _restTime as it was, so the sum is right. It is capped at the full
    // length: 50 left of 60 plus 30 gives 60, not 80.
    StartGameTimer(std::min(_restTime + time, _gameTime));
}

void GameCtrl::SetCurrentPercent(float value) {
    // The raw value is kept even when the stage is not in play; only the progress and the win
    // depend on that.
    _currentPercent = value;
    if (_targetPercent <= 0 || !_inGaming) return;
    if (_currentPercent >= _targetPercent) {
        _currentPercent = _targetPercent;
        // Progress has to stand at 1 before the stage ends, because IsWin reads it when the reward
        // is booked.
        _currentProcess.SetValue(1);
        SuccessEndGame();
        return;
    }
    // Progress is measured against the target, not the whole building: 0.6 knocked loose with a
    // target of 0.8 shows 0.75.
    _currentProcess.SetValue(_currentPercent / _targetPercent);
}

void GameCtrl::SetRewardProcess(float process) {
    _rewardProcessValue.SetValue(process);
}

void GameCtrl::SuccessEndGame() {
    if (!_inGaming) return;
    // Cleared first, so fragments that keep falling during the close-up cannot win the stage
    // again.
    _inGaming = false;
    _phase = Phase::WinDelay;
    PlayerMgr::Instance().OnTaskDataChanged(QuestType::FinishGame, 1);
    // Must come before the end timer is started, since it ends that timer too.
    Dispose_Normal();
    const std::uint64_t stage = _stage;
    _endGameTimer = Extension::StartTimer(
        this, static_cast<float>(ConstantMgr::Current().gameEndDelay), 1, {},
        [this, stage] {
            if (stage == _stage) OnEndDelayDone();
        },
        true);
    if (CameraFunc* rig = _cameraFunc.get()) rig->PlayFocusAnim();
}

void GameCtrl::OnEndDelayDone() {
    _endGameTimer = {};
    _cameraFunc = {};
    // The stage is passed when the interstitial answers; a save before that (the advertisement
    // sends the game to the background, where it may be killed) passes it already.
    _passPayout = PlayerMgr::Instance().Payouts().add(this, [] { PlayerMgr::Instance().OnPassStage(); });
    // Booked before the interstitial is asked for, so the reward is already on the books while the
    // advertisement runs.
    _resultPayouts = BookResult(this);
    const std::uint64_t stage = _stage;
    // The answer's value is ignored: the win goes on whether or not a video was shown.
    IAAMgr::Instance().ShowInterVideo([this, stage](bool) {
        if (stage == _stage) OnWinAnswered();
    });
    // Raised right after the request, without waiting for the answer; the result window comes
    // later, from OnWinAnswered.
    RaiseGameEnd();
}

void GameCtrl::OnWinAnswered() {
    // Once: a second interstitial asked meanwhile (the back key in the win delay) leaves the
    // platform's one answer slot to this callback, which then hears both answers.
    if (_passPayout == 0) return;
    sendLevelEvent("win", _playedStageId);
    _screens->OpenResultWindow();
    PassStage();
}

void GameCtrl::PassStage() {
    // The id is zeroed before the payment, so a second answer or a return to the main page finds
    // nothing left to pass.
    PlayerMgr::Instance().Payouts().pay(std::exchange(_passPayout, 0));
    _isPassStage = true;
}

void GameCtrl::RaiseGameEnd() {
    _phase = Phase::Ended;
    RaiseEvent(static_cast<int>(EnumEventType::Event_Game_End));
}

void GameCtrl::FaildEndGame(bool openAdWindow) {
    if (!_inGaming) return;
    // This branch only asks: the window opens and the stage stays in play. The stage is really
    // lost when the call comes with false.
    if (openAdWindow) {
        sendLevelEvent("fail", _playedStageId);
        _screens->OpenUseBoomWindow();
        return;
    }
    _inGaming = false;
    // The stage did not reach full progress, so this books the partial reward and no box.
    _resultPayouts = BookResult(this);
    const std::uint64_t stage = _stage;
    IAAMgr::Instance().ShowInterVideo([this, stage](bool) {
        // Opens only if the player is still on this stage; after a return to the main page the
        // number differs and the window stays shut.
        if (stage == _stage) _screens->OpenResultWindow();
    });
    Dispose_Normal();
    RaiseGameEnd();
}

void GameCtrl::GameReturnToMainPage() {
    // A stage won before its interstitial answered stays won; the result window is skipped, and
    // the way back pays its reward.
    if (_passPayout != 0) {
        sendLevelEvent("win", _playedStageId);
        PassStage();
    }
    // Read now, because ReturnToMainPage sets the phase to Idle before the event is decided on.
    const bool ended = _phase == Phase::Ended;
    ++_stage;  // what the stage left pending now finds another number
    _isBack = true;
    // From here on, late progress reports and added time no longer have any effect.
    _inGaming = false;
    _isReward = false;
    _restOilValue.SetValue(0);
    // A pause of the stage (a tutorial step waiting for its touch) does not outlive it: the
    // loading page runs on game time.
    engine::Time::setTimeScale(1);
    Dispose_Normal();
    ReturnToMainPage();
    // The end event comes once a stage: not again when the stage had ended already.
    if (!ended) RaiseEvent(static_cast<int>(EnumEventType::Event_Game_End));
}

void GameCtrl::ReturnToMainPage() {
    _phase = Phase::Idle;
    // What no result window took (the player left before it opened, or it could not open) is
    // the player's all the same.
    _resultPayouts = {};
    // Pays what is still booked under this object. Payouts that a result window has taken over
    // belong to that window and are left to it.
    PlayerMgr::Instance().Payouts().settle(this);
    if (_screens) _screens->OpenLoadingPage();
}

void GameCtrl::InitReward(bool isReward, Foundation::Long2 reward, CoinType coinType, int buildPieceNum) {
    _isReward = isReward;
    _reward = reward;
    _coinType = coinType;
    _buildPieceCount = buildPieceNum;
}

void GameCtrl::Dispose() {
    Dispose_Normal();
}

// Shared by winning, losing, leaving and outside teardown, so it may run twice for one stage.
// Flags, handles and references are cleared as it goes, which leaves a second run little to do.
void GameCtrl::Dispose_Normal() {
    if (_inOilWarning) {
        TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::warning);
        _inOilWarning = false;
    }
    if (CameraFunc* rig = _cameraFunc.get()) rig->Dispose();
    _endGameTimer.ForceEnd();
    _endGameTimer = {};
    StopGameTimer();
    if (_shooter) _shooter->Dispose();
    if (_scene) _scene->DisposeSkills();
    _createFlyerTimer.ForceEnd();
    _createFlyerTimer = {};
    // The flyer may already be gone, so it is looked up through the reference; the reference is
    // cleared either way to let the next stage spawn its own.
    if (RewardFlyer* flyer = _flyer.get()) flyer->DestroyModel();
    _flyer = {};
}

}  // namespace Ruinfield
