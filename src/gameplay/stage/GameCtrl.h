// The stage controller: runs the play of one stage from the lobby's play button to a win, the
// fuel-out path or the player leaving. It switches the screens, flies the intro, counts the fuel
// down, turns the broken share into progress, schedules the bonus flyer and ends the stage
// exactly once.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/Long2.h"
#include "foundation/Singleton.h"
#include "foundation/UpdateManager.h"
#include "game/config/CoinType.h"
#include "game/config/StageMgr.h"
#include "game/player/RewardPayouts.h"
#include "gameplay/stage/BindableProperty.h"
#include "gameplay/stage/StageLinks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ruinfield {

class CameraFunc;
class RewardFlyer;
class Shooter;

class GameCtrl : public Singleton<GameCtrl>, public IStagePlay {
public:
    // Where the stage stands: `Ended` from the end event until the end screen closes.
    enum class Phase { Idle, Intro, Playing, WinDelay, Ended };

    // Wired once at start-up (tests give fakes).
    void SetScreens(std::unique_ptr<IStageScreens> screens) { _screens = std::move(screens); }
    void SetScene(std::unique_ptr<IStageScene> scene) { _scene = std::move(scene); }

    GameCtrl();
    ~GameCtrl() override;

    BindableProperty<float>& CurrentProcess() { return _currentProcess; }
    BindableProperty<float>& RestOilValue() { return _restOilValue; }
    BindableProperty<float>& RewardProcessValue() { return _rewardProcessValue; }
    bool InGaming() const override { return _inGaming; }
    bool InPMGaming() const { return _inPMGaming; }
    bool IsPassStage() const { return _isPassStage; }
    void SetIsPassStage(bool value) { _isPassStage = value; }
    StageType CurrentStageType() const { return _currentStageType; }
    bool IsReward() const { return _isReward; }
    void SetIsReward(bool value) { _isReward = value; }
    CoinType Cointypee() const { return _coinType; }
    const Foundation::Long2& Reward() const { return _reward; }
    int BuildPieceCount() const { return _buildPieceCount; }
    engine::Vec3 ShootPos() const override;
    engine::Vec3 GunPos() const override;
    // Fuel seconds left and of a full tank.
    int RestTime() const { return _restTime; }
    int GameTime() const { return _gameTime; }
    // The low-fuel warning is playing.
    bool InOilWarning() const { return _inOilWarning; }
    Phase StagePhase() const { return _phase; }
    // The stage counter of the stage last started, as it stood then (0 before the first): what
    // its end screen shows, also once the stage has been passed.
    int PlayedStageNum() const { return _playedStageNum; }
    // The end screen's win test: a reward stage, or the target reached.
    bool IsWin() const;
    // The row whose rewards the ended stage pays: the played stage's, or the last row once the
    // counter has passed the table; none without a stage table.
    const StageConfig* EndStageRow() const;
    // What the stage that ended pays, as its result window shows it: the row's money and pieces,
    // whole on a win, else by the share of the target brought down.
    struct StageReward {
        Foundation::Long2 money = Foundation::Long2::zero;
        int pieces = 0;
    };
    StageReward EndReward() const;
    // That reward, among the player's payouts for `owner` (and the box's step on a win), so that
    // a save pays it when nothing else has; the ids name them to the payouts (box 0 on a loss).
    struct ResultPayouts {
        int money = 0;
        int pieces = 0;
        int box = 0;
    };
    ResultPayouts BookResult(const void* owner) const;
    // A reward's credit, as the payouts hold it.
    static RewardPayouts::Pay PayMoney(Foundation::Long2 money);
    static RewardPayouts::Pay PayPieces(int pieces);
    // The result booked when the stage ended, handed over to `owner` (its result window), which
    // pays it from then on; all 0 when none waits.
    ResultPayouts TakeResultPayouts(const void* owner);
    // The gun (made at the first stage of the run), the live bonus flyer, the stage's rig.
    Shooter* CurrentShooter() const { return _shooter.get(); }
    RewardFlyer* Flyer() const;
    CameraFunc* CameraRig() const;

    // Starts the play of the current stage. A missing stage row, scene row or camera rig is
    // logged as an error and starts nothing.
    void StartGame();
    // The broken share 0..1 reported by the stage building.
    void SetCurrentPercent(float value) override;
    void SetRewardProcess(float process) override;
    // The win path; the first call while in play wins, later ones do nothing.
    void SuccessEndGame() override;
    // Fuel ran out (true: the offer opens) or the offer was refused (false: the stage ends).
    void FaildEndGame(bool openAdWindow);
    // Adds fuel, never beyond a full tank, and restarts the fuel timer; only while a normal
    // stage is in play, so a late answer to the add-fuel advertisement restarts nothing.
    void AddRestTime(int time);
    // The player leaves the stage, in whatever state it is.
    void GameReturnToMainPage();
    void ReturnToMainPage();
    void InitReward(bool isReward, Foundation::Long2 reward, CoinType coinType, int buildPieceNum);

private:
    void StartCommon(bool reward);
    void OnIntroEnd(std::uint64_t stage, bool reward);
    void StartGameTimer(int restTime);
    void OnGameTimerTick();
    void SetReseOilValue();
    void OnEndDelayDone();
    void OnWinAnswered();
    void PassStage();
    void RaiseGameEnd();
    void CreateFlyer();
    // The stage's teardown, whole; nothing calls it but it stays the one way in.
    void Dispose();
    void Dispose_Normal();
    void StopGameTimer();
    void RaiseEvent(int type);

    std::unique_ptr<IStageScreens> _screens;
    std::unique_ptr<IStageScene> _scene;

    engine::Ref<RewardFlyer> _flyer;
    ViredoVodededod::TimerEvent _createFlyerTimer;
    float _targetPercent = 0;
    float _currentPercent = 0;
    BindableProperty<float> _currentProcess;
    bool _isBack = false;
    bool _inGaming = false;
    std::unique_ptr<Shooter> _shooter;
    int _gameTime = 10;
    ViredoVodededod::TimerEvent _gameTimer;
    ViredoVodededod::TimerEvent _endGameTimer;
    int _restTime = 0;
    BindableProperty<float> _restOilValue;
    BindableProperty<float> _rewardProcessValue;
    bool _inPMGaming = false;
    engine::Ref<CameraFunc> _cameraFunc;
    StageType _currentStageType = StageType::Normal;
    bool _isPassStage = false;
    bool _inOilWarning = false;
    bool _isReward = false;
    CoinType _coinType = CoinType::money;
    Foundation::Long2 _reward;
    int _buildPieceCount = 0;
    Phase _phase = Phase::Idle;
    // The pass of a won stage whose interstitial has not answered yet, in the player's payouts;
    // 0 when none waits. Leaving now still passes the stage.
    int _passPayout = 0;
    // The ended stage's reward, booked at its end until its result window takes it: a save
    // before then (the interstitial sends the game to the background, where it may be killed)
    // or the way back pays it.
    ResultPayouts _resultPayouts;
    // The stage counter and stage id of the stage played, as they stood at its start.
    int _playedStageNum = 0;
    int _playedStageId = 0;
    // Counts stage starts and leavings: an intro end, timer or advertisement answer from an
    // earlier one finds a different number and does nothing.
    std::uint64_t _stage = 0;
};

}  // namespace Ruinfield
