/*
 * Shows the result of a stage and pays its reward exactly through the player's payout entries.
 * InitWindow resets the state of an opening, and InitText takes over the payout ids that the claim
 * later settles. While the wheel swings, fixedUpdate previews the multiplied reward; the player
 * then claims the plain reward or watches a video for the multiplied one. Both ways meet in
 * GainReward, which updates the entries, flies the coins and pays when they land. The landed money
 * triggers CloseWindow, which leads on to the random box or the main page. _isCloseWin lets one
 * claim through for each opening.
 */
#include "screens/end/UIGameResultWindow.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/AudioCtrl.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Ruinfield {

using Foundation::Long2;
using UIFramework::UIController;

namespace {

std::string moneyText(const Long2& v) {
    return UnitConvertMgr::Instance().GetIntValue(v, 0);
}

void setText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    if (t) t->setText(std::move(s));
}

void setActive(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

}  // namespace

void UIGameResultWindow::describe(engine::Fields<UIGameResultWindow>& f) {
    f("_topRect", &UIGameResultWindow::_topRect)("_downRect", &UIGameResultWindow::_downRect)(
        "_moneyImg", &UIGameResultWindow::_moneyImg)("_moneyText", &UIGameResultWindow::_moneyText)(
        "_buildImg", &UIGameResultWindow::_buildImg)("_buildText", &UIGameResultWindow::_buildText)(
        "_moneyText_self", &UIGameResultWindow::_moneyText_self)("_moneyText_reward",
                                                                 &UIGameResultWindow::_moneyText_reward)(
        "_buildText_reward", &UIGameResultWindow::_buildText_reward)("_titleImg_win",
                                                                     &UIGameResultWindow::_titleImg_win)(
        "_titleImg_lose", &UIGameResultWindow::_titleImg_lose)("_boxProImg", &UIGameResultWindow::_boxProImg)(
        "_boxProText", &UIGameResultWindow::_boxProText)("_vedioBtn", &UIGameResultWindow::_vedioBtn)(
        "_btnMoneyText", &UIGameResultWindow::_btnMoneyText)(
        "_btnBuildText", &UIGameResultWindow::_btnBuildText)("_gainBtn", &UIGameResultWindow::_gainBtn)(
        "_removeAdBtn", &UIGameResultWindow::_removeAdBtn)("_trunRectTrans",
                                                           &UIGameResultWindow::_trunRectTrans)(
        "_trunItemTexts", &UIGameResultWindow::_trunItemTexts)("_effectP", &UIGameResultWindow::_effectP)(
        "_effect", &UIGameResultWindow::_effect);
}

// This is the target of the money flight. It is null when the icon is missing or has no
// RectTransform, and UIFxCtrl then looks for its own default target.
engine::ui::RectTransform* UIGameResultWindow::MoneyTrans() const {
    return _moneyImg ? dynamic_cast<engine::ui::RectTransform*>(&_moneyImg->transform()) : nullptr;
}

engine::ui::RectTransform* UIGameResultWindow::BuildTrans() const {
    return _buildImg ? dynamic_cast<engine::ui::RectTransform*>(&_buildImg->transform()) : nullptr;
}

void UIGameResultWindow::awake() {
    auto addSlide = [this](engine::ui::RectTransform* rt, auto anim) {
        if (!rt) return;
        anim->SetParams(rt, engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL);
        OpenAnimation.push_back(std::move(anim));
    };
    addSlide(_topRect.get(), std::make_unique<UIFramework::MoveDownFromUpAnimaiton>());
    addSlide(_downRect.get(), std::make_unique<UIFramework::MoveUpFromDownAnimation>());
    // The delegate is kept in a field so that onDestroy can remove the same one.
    afterOpen_ = engine::Action<>(this, &UIGameResultWindow::OnAfterOpen);
    AfterOpen.add(afterOpen_);

    if (_trunRectTrans) {
        // The wheel swings to z = -70 and back without end, one second each way. Its angle at a
        // given moment is what GetWeightId turns into a multiplier.
        _idleSpinAnim = engine::Tweens::localRotate(*_trunRectTrans, engine::Vec3(0, 0, -70), 1.0f)
                            .setEase(engine::Ease::Linear)
                            .setLoops(-1, engine::LoopType::Yoyo)
                            .setTarget(*this);
    }
    if (_vedioBtn) _vedioBtn->onClick.add(engine::Action<>(this, &UIGameResultWindow::OnVedioBtnClick));
    if (_gainBtn) _gainBtn->onClick.add(engine::Action<>(this, &UIGameResultWindow::OnGainBtnClick));
    if (_removeAdBtn)
        _removeAdBtn->onClick.add(engine::Action<>(this, &UIGameResultWindow::OnRemoveAdBtnClick));
    auto& bus = EventDispatcher::Instance();
    // onDestroy removes each of these with a handler built from the same object and method, so a
    // listener added here needs its counterpart there.
    bus.AddListener(EnumEventType::Event_Player_Money, EventHandler(this, &UIGameResultWindow::UpdateMoney));
    bus.AddListener(EnumEventType::Event_Player_BuildPiece,
                    EventHandler(this, &UIGameResultWindow::UpdateBuildPiece));
    bus.AddListener(EnumEventType::Event_IAP_NoAds, EventHandler(this, &UIGameResultWindow::OnNoAllAds));
}

void UIGameResultWindow::onDestroy() {
    // A result that went unclaimed, or whose coins never landed, is paid all the same.
    PlayerMgr::Instance().Payouts().settle(this);
    DestoryTimer();
    AfterOpen.remove(afterOpen_);
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_Player_Money,
                       EventHandler(this, &UIGameResultWindow::UpdateMoney));
    bus.RemoveListener(EnumEventType::Event_Player_BuildPiece,
                       EventHandler(this, &UIGameResultWindow::UpdateBuildPiece));
    bus.RemoveListener(EnumEventType::Event_IAP_NoAds, EventHandler(this, &UIGameResultWindow::OnNoAllAds));
}

bool UIGameResultWindow::isWin() const {
    return GameCtrl::Instance().IsWin();
}

void UIGameResultWindow::InitWindow(const std::any&) {
    // The window can be opened more than once, and the new number lets a video callback from an
    // earlier opening be recognised and dropped.
    ++_opening;
    _isCloseWin = false;
    _videoAsked = false;
    // The timer of an earlier opening must go first, or it could show the claim button too early
    // in this one.
    DestoryTimer();
    setActive(_gainBtn.get(), false);
    // The claim button appears after 3 seconds. The back key does not wait for it, as update calls
    // OnGainBtnClick directly.
    _btnTimer = Foundation::Timer::Register(
        3.0f, true, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            setActive(_gainBtn.get(), true);
        }));
    // OnVedioBtnClick pauses the wheel, so a window opened again has to set it going.
    if (_idleSpinAnim) _idleSpinAnim.play();

    const bool win = isWin();
    if (_titleImg_win) _titleImg_win->setActive(win);
    if (_titleImg_lose) _titleImg_lose->setActive(!win);
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(win ? GameAudio::win : GameAudio::lose, false, 1);
    InitText();
    SetTrunTableText();
    // Called directly to give the button its state for this opening; afterwards the event keeps it
    // current.
    OnNoAllAds(BaseEventArgs(EnumEventType::Event_IAP_NoAds));
}

void UIGameResultWindow::InitText() {
    PlayerMgr& player = PlayerMgr::Instance();
    setText(_moneyText_self, moneyText(player.Money()));
    setText(_moneyText, moneyText(player.Money()));
    setText(_buildText, fmt::format("{}", player.BuildingPieceCount()));

    // The stage that ended, also when a save while its interstitial played has passed it.
    GameCtrl& game = GameCtrl::Instance();
    const StageConfig* row = game.EndStageRow();
    // A copy is kept, so _curStage does not depend on the row staying where it is. No row leaves
    // it empty.
    _curStage = row ? std::optional<StageConfig>(*row) : std::nullopt;
    const GameCtrl::StageReward reward = game.EndReward();
    _rewardMoney = reward.money;
    _rewardBuildPiece = reward.pieces;
    setText(_moneyText_reward, moneyText(_rewardMoney));
    setText(_buildText_reward, fmt::format("{}", _rewardBuildPiece));
    // The shown reward is the player's from now on, whether it is claimed, multiplied, or the
    // window ends otherwise (a quit, a save on pause). The stage booked it as it ended, and a
    // save since may have paid it; a window opened without a stage's end books its own.
    RewardPayouts& payouts = player.Payouts();
    // Entries still open from an earlier opening are settled before the new ids overwrite the
    // fields that refer to them.
    payouts.settle(this);
    GameCtrl::ResultPayouts ids = game.TakeResultPayouts(this);
    if (!ids.money) ids = game.BookResult(this);
    // GainReward replaces or tops up the first two entries, while the box entry is paid in
    // InitBoxData.
    _moneyPayout = ids.money;
    _piecePayout = ids.pieces;
    _boxPayout = ids.box;
}

// Splits the comma-separated multipliers, whose order must match the indexes SectorOf returns. For
// "2,3" the first pass takes "2" and moves start to 2, the second takes "3" and moves start to 4,
// past the size of 3, which ends the loop.
void UIGameResultWindow::SetTrunTableText() {
    _trunTableTimes.clear();
    const std::string& text = ConstantMgr::Current().trunRewardTimes;
    std::size_t start = 0;
    for (std::size_t i = 0; start <= text.size(); ++i) {
        // Without a further comma, find returns npos. Limiting it to the text's size makes the
        // rest the last piece; npos + 1 would wrap to 0 and the loop would start over.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        float v = 0;
        try {
            v = std::stof(piece);
        } catch (const std::exception&) {
            // A piece that is no number still takes up an entry, so the ones after it keep their
            // index. Its label shows the text as it was written.
            v = 0;
        }
        _trunTableTimes.push_back(v);
        if (i < _trunItemTexts.size()) setText(_trunItemTexts[i], "x" + piece);
        start = comma + 1;
    }
}

void UIGameResultWindow::OnNoAllAds(const BaseEventArgs&) {
    const PlayerMgr& player = PlayerMgr::Instance();
    // The offer to remove ads appears from stage 3 on, and only for players who have not bought
    // it.
    setActive(_removeAdBtn.get(), !player.GetIAPNoAllAd() && player.CurrentStageNum() > 2);
}

// Maps the wheel's z angle in degrees to an index into the multipliers. fmod keeps the sign, so
// negative angles are shifted up by a turn: -35 becomes 325 and gives 2, and -60 becomes 300 and
// gives 3.
int UIGameResultWindow::SectorOf(float z) {
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    if (z > 39 && z <= 70) return 0;
    if (z > 0 && z <= 39) return 1;
    if (z > 321 && z <= 360) return 2;
    if (z >= 290 && z <= 321) return 3;
    // Angles above 70 and below 290 lie in none of the bands and count as index 0.
    return 0;
}

int UIGameResultWindow::GetWeightId() const {
    if (!_trunRectTrans) return 0;
    return SectorOf(engine::eulerFromQuat(_trunRectTrans->rotation()).z);
}

// Refreshes the amounts on the video button from the wheel's present angle. An index beyond the
// configured multipliers counts as 1, so a short table shows the plain reward. This is a preview;
// the claim works from the index stored at the tap.
void UIGameResultWindow::fixedUpdate() {
    nowWeightId = GetWeightId();
    const float times =
        nowWeightId < int(_trunTableTimes.size()) ? _trunTableTimes[std::size_t(nowWeightId)] : 1.0f;
    nowMoney = _rewardMoney * times;
    nowBuildPiece = PiecesTimes(times, _rewardBuildPiece);
    setText(_btnMoneyText, moneyText(nowMoney));
    setText(_btnBuildText, fmt::format("{}", nowBuildPiece));
}

void UIGameResultWindow::update() {
    // The back key claims the plain reward, and does nothing once a claim has been made.
    if (!_isCloseWin && backKeyFor(this)) OnGainBtnClick();
}

// Both flights start at the reward text, or at the world origin when there is none.
engine::Vec3 UIGameResultWindow::claimStart() const {
    return _moneyText_reward ? _moneyText_reward->transform().position() : engine::Vec3(0);
}

void UIGameResultWindow::OnVedioBtnClick() {
    // One video at a time: a second tap before the answer asks for no second advertisement.
    if (_isCloseWin || _videoAsked) return;
    _videoAsked = true;
    // The index is fixed at the tap, so the payout matches where the wheel stopped, however long
    // the video runs.
    _weightId = GetWeightId();
    if (_idleSpinAnim) _idleSpinAnim.pause();
    const std::uint64_t opening = _opening;
    IAAMgr::Instance().ShowRewardedVideo(
        "BossResultWindow", IAAMgr::AdCallback(*this, [this, opening](bool ok) {
            // This test comes before the flag is cleared, since an answer for an earlier opening
            // must not release a request made in the present one.
            if (opening != _opening) return;
            // Cleared on failure too, so the player can ask for another video.
            _videoAsked = false;
            // A late answer after a claim, or for an earlier opening, claims nothing.
            if (!ok || _isCloseWin) return;
            // Set before the claim starts, so that neither the claim button nor the back key can
            // claim a second time.
            _isCloseWin = true;
            if (!PlayerMgr::Instance().GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show",
                                                             Properties{{"ad_pos", "doublegold"}});
            const float times =
                _weightId < int(_trunTableTimes.size()) ? _trunTableTimes[std::size_t(_weightId)] : 1.0f;
            GainReward(claimStart(), _rewardMoney * times, PiecesTimes(times, _rewardBuildPiece));
        }));
}

void UIGameResultWindow::OnGainBtnClick() {
    if (_isCloseWin) return;
    _isCloseWin = true;
    GainReward(claimStart(), _rewardMoney, _rewardBuildPiece);
}

void UIGameResultWindow::GainReward(engine::Vec3 startPos, Long2 money, int pieces) {
    // The claim takes the shown reward's place; when a save has paid that already, only what
    // the multiplier adds is still owed.
    RewardPayouts& payouts = PlayerMgr::Instance().Payouts();
    // With a reward of 100 and a claim of 300, an open entry is changed to 300. If the 100 has
    // been paid already, replace fails and a new entry for the remaining 200 is added.
    const int moneyId = payouts.replace(_moneyPayout, GameCtrl::PayMoney(money))
                            ? _moneyPayout
                            : payouts.add(this, GameCtrl::PayMoney(money - _rewardMoney));
    // Pieces follow the same rule: a reward of 4 claimed as 8 either becomes 8 or adds another 4.
    const int pieceId = payouts.replace(_piecePayout, GameCtrl::PayPieces(pieces))
                            ? _piecePayout
                            : payouts.add(this, GameCtrl::PayPieces(pieces - _rewardBuildPiece));
    UIController* ui = UIController::Instance();
    // The blocker stays up during the flight and is taken down by the delayed call in CloseWindow.
    if (ui) ui->ShowBlocker();
    // The window goes once the money has landed. Coins that cannot fly (no effect, no counter)
    // land at once, so the claim still pays and the window still goes.
    const engine::Action<> moneyLanded(*this, [this, moneyId] {
        PlayerMgr& player = PlayerMgr::Instance();
        // Paying comes before RecordPlayer, otherwise the save would lack the money just credited.
        player.Payouts().pay(moneyId);
        // The stage's result is credited: it reaches the disk now, the pieces still flying with it.
        player.RecordPlayer();
        // This only schedules the closing, so the new total set next is still seen for a moment.
        CloseWindow();
        setText(_moneyText, moneyText(player.Money()));
    });
    // Not bound to the window: the pieces still land after it has closed.
    const engine::Action<> piecesLanded([pieceId] { PlayerMgr::Instance().Payouts().pay(pieceId); });
    UIFxCtrl* fx = UIFxCtrl::Instance();
    // PlayAddCoinEffect answers false when it will not run the callback, and only then is the
    // landing called by hand. Calling it in both cases would run it twice.
    if (!(fx && fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, startPos, EnumCoinType::Coin, moneyLanded,
                                      MoneyTrans(), false, _moneyImg ? _moneyImg->sprite() : nullptr)))
        moneyLanded();
    // With no pieces there is no flight. The coin type only selects defaults; the piece icon
    // supplies the target and sprite when it is present.
    if (pieces > 0 &&
        !(fx && fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, startPos, EnumCoinType::Coin, piecesLanded,
                                      BuildTrans(), false, _buildImg ? _buildImg->sprite() : nullptr)))
        piecesLanded();
}

// Waits 0.2 seconds, then closes the window and picks what follows. The binding to this window
// ties the delayed call to it.
void UIGameResultWindow::CloseWindow() {
    engine::Tweens::delayedCall(
        0.2f, engine::Action<>(*this,
                               [this] {
                                   UIController* ui = UIController::Instance();
                                   if (!ui) return;
                                   ui->HideBlocker();
                                   ui->CloseWindowByType<UIGameResultWindow>();
                                   // A full box opens its own window in place of the return to the
                                   // main page. If its layout is missing or the window does not
                                   // open, control falls through to ReturnToMainPage, so the
                                   // player is not left without a next screen.
                                   if (PlayerMgr::Instance().BoxProgress() >= 1.0f &&
                                       hasLayout(UIFramework::UIPrefabPath::UI_RandomBoxWindow) &&
                                       ui->OpenWindow<UIFramework::UIWindow>(
                                           UIFramework::UIPrefabPath::UI_RandomBoxWindow, {}, false, true))
                                       return;
                                   GameCtrl::Instance().ReturnToMainPage();
                               }))
        .setTarget(*this);
}

void UIGameResultWindow::OnRemoveAdBtnClick() {
    UIController* ui = UIController::Instance();
    if (ui && hasLayout(UIFramework::UIPrefabPath::UI_ShopPopup_Min))
        ui->OpenPopup<UIFramework::UIPopup>(UIFramework::UIPrefabPath::UI_ShopPopup_Min);
}

// Runs on AfterOpen, so the win effect and the box animation start once the window has opened.
void UIGameResultWindow::OnAfterOpen() {
    const bool win = isWin();
    if (win) CreatWinEffect();
    InitBoxData(win);
}

// The image shrinks as progress grows: 0.25 shows "25.0%" with a fill of 0.75. The text stops at
// 100%, so 1.2 still reads "100.0%".
void UIGameResultWindow::showBox(float v) {
    setText(_boxProText, fmt::format("{:.1f}%", std::min(v, 1.0f) * 100.0f));
    if (_boxProImg) _boxProImg->setFillAmount(1.0f - v);
}

void UIGameResultWindow::InitBoxData(bool) {
    PlayerMgr& player = PlayerMgr::Instance();
    // Read before the payment, because paying the entry is what moves the progress. The bar can
    // then run from the old value to the new one, for example from 0.4 to 0.6.
    const float start = player.BoxProgress();
    // A win's step of the box, unless a save has made it already.
    player.Payouts().pay(_boxPayout);
    const float end = player.BoxProgress();
    if (start < end) {
        // The tween outlives this function, so its current value lives in a shared float held by
        // both closures.
        auto value = std::make_shared<float>(start);
        engine::Tweens::to(engine::Delegate<float()>(*this, [value] { return *value; }),
                           engine::Action<float>(*this,
                                                 [this, value](float v) {
                                                     *value = v;
                                                     showBox(v);
                                                 }),
                           end, 0.7f)
            .setTarget(*this);
    } else {
        // Without a rise, as when the step was paid earlier, the present value is shown at once.
        showBox(end);
    }
}

void UIGameResultWindow::CreatWinEffect() {
    // The effect is created once and kept, so a later win in the same window does not stack a
    // second one.
    if (_effect || !_effectP) return;
    // A missing effect is reported by the loader and the window goes on without it.
    engine::GameObject* go = engine::instantiate(FxPrefabPath::Fire_Embers_02, _effectP.get());
    if (!go) return;
    go->transform().setLocalPosition(engine::Vec3(0, 0, -50));
    go->transform().setLocalScale(engine::Vec3(10));
    _effect = go;
}

void UIGameResultWindow::UpdateMoney(const BaseEventArgs&) {
    setText(_moneyText, moneyText(PlayerMgr::Instance().Money()));
}

void UIGameResultWindow::UpdateBuildPiece(const BaseEventArgs&) {
    setText(_buildText, fmt::format("{}", PlayerMgr::Instance().BuildingPieceCount()));
}

// Can be called repeatedly: an empty handle is skipped, and the handle is cleared even when the
// timer service is gone.
void UIGameResultWindow::DestoryTimer() {
    if (_btnTimer)
        if (auto* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_btnTimer);
    _btnTimer = {};
}

}  // namespace Ruinfield
