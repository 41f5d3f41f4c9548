/*
 * Fills the daily task window and turns claimed rewards into coins that fly to their counters.
 * InitWindow binds chests and rows to their configs, sets the counters and starts the count-down
 * to midnight. Claims arrive as dispatcher events: money, building pieces and progress points are
 * registered as payouts owned by this window, then paid by the flight's callback. Payouts still
 * open are settled in onDestroy, so a reward does not depend on its animation finishing.
 */
#include "screens/tasks/UITaskWindow.h"

#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtils.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "screens/common/ScreenText.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "ui/EventTriggerListener.h"
#include "ui/UIAnimation.h"

#include <algorithm>
#include <memory>

namespace Ruinfield {

namespace {

constexpr int kRefreshTextId = 76;  // "{0}" is the time left, HH:MM:SS

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

}  // namespace

void UITaskWindow::describe(engine::Fields<UITaskWindow>& f) {
    using W = UITaskWindow;
    f("_bgAll", &W::_bgAll)("_topRect", &W::_topRect)("_moneyImg", &W::_moneyImg)(
        "_moneyText", &W::_moneyText)("_buildImg", &W::_buildImg)("_buildText", &W::_buildText)(
        "_bg", &W::_bg)("_closeBtn", &W::_closeBtn)("_proSlider", &W::_proSlider)(
        "_proSlider_startext", &W::_proSlider_startext)("_proSlider_starImg", &W::_proSlider_starImg)(
        "_proList", &W::_proList)("_dailyTaskList", &W::_dailyTaskList)("_refreshDescText",
                                                                        &W::_refreshDescText);
}

void UITaskWindow::awake() {
    // The top bar steps below the part of the screen the safe area leaves out; the canvas works
    // in logical pixels already.
    if (engine::ui::RectTransform* top = _topRect.get()) {
        const engine::ui::Rect safe = engine::ui::Screen::safeArea();
        // The offset is the safe area's top edge minus the screen height: an area starting at y
        // 100 with height 2200 on a 2400 high screen gives -100. With nothing cut off at the top
        // it is 0.
        top->setOffsetMax({0, safe.height + safe.y - engine::ui::Screen::height()});
    }
    OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
        _bg.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    if (auto* close = _closeBtn.get())
        close->onClick.add(engine::Action<>(this, &UITaskWindow::OnCloseBtnClick));
    if (engine::ui::RectTransform* bg = _bgAll.get())
        EventTriggerListener::Get(bg->gameObject())
            ->SetEventHandle(EnumTouchEventType::OnClick, OnTouchEventHandle(this, &UITaskWindow::OnBgClick));
    listen(true);
}

void UITaskWindow::onDestroy() {
    listen(false);
    // The timer's callback uses this window, so it must end here.
    if (Foundation::Timer* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_timer, false);
    // Settling has to happen while the window still exists, because the progress payout captures
    // it and redraws its slider.
    player().Payouts().settle(this);
}

// On return the rest is computed again from the player's clock, so the length of the absence need
// not be known.
void UITaskWindow::onApplicationPause(bool paused) {
    // The count-down stood still while the game was away; the clock did not.
    if (!paused && _timer) RefreshCountDown();
}

// Adding and removing go through one table, so an event added here is also taken off in onDestroy.
void UITaskWindow::listen(bool add) {
    EventDispatcher::Instance().SetListeners(
        add, this,
        {
            {EnumEventType::Event_Task_Daily_GainRewardData, &UITaskWindow::OnGainRewardData},
            {EnumEventType::Event_Task_Daily_GainProReward, &UITaskWindow::OnGainProReward},
            {EnumEventType::Event_Player_Money, &UITaskWindow::UpdateMoney},
            {EnumEventType::Event_Player_BuildPiece, &UITaskWindow::UpdateBuildPiece},
            {EnumEventType::Event_Task_Daily_GainReward, &UITaskWindow::OnGainReward},
        });
}

void UITaskWindow::InitWindow(const std::any&) {
    // Cleared at each opening; left set from an earlier close, it would block the button, the
    // backdrop and the back key.
    _isCloseWin = false;
    RefreshCountDown();
    const auto& chests = QuestConfigTaskMgr::Instance().TaskProgressConfigs();
    // Widgets and configs are paired by index, so their counts must match. With 5 configs and 4
    // widgets the loop would read past the end; instead the error is logged and the whole list
    // stays unfilled.
    if (_proList.size() != chests.size()) {
        engine::Log::error("UI与配置奖励数量不一致");
    } else {
        for (std::size_t i = 0; i < chests.size(); ++i)
            if (UITaskWindowProItem* chest = _proList[i].get()) chest->InitData(chests[i]);
    }
    const auto& quests = QuestConfigTaskMgr::Instance().DailyQuestConfigs();
    if (_dailyTaskList.size() != quests.size()) {
        engine::Log::error("UI与配置每日任务数量不一致");
    } else {
        // A row receives only its index, while a chest above receives its config.
        for (std::size_t i = 0; i < _dailyTaskList.size(); ++i)
            if (UITaskWindowItem_Daily* row = _dailyTaskList[i].get()) row->InitData(static_cast<int>(i));
    }
    RefreshSlider();
    // Both handlers ignore their argument, so one placeholder event serves to fill the two
    // counters at opening.
    const BaseEventArgs none(EnumEventType::Event_Player_Money);
    UpdateMoney(none);
    UpdateBuildPiece(none);
}

void UITaskWindow::UpdateMoney(const BaseEventArgs&) {
    if (auto* t = _moneyText.get()) t->setText(UnitConvertMgr::Instance().GetIntValue(player().Money(), 0));
}

void UITaskWindow::UpdateBuildPiece(const BaseEventArgs&) {
    if (auto* t = _buildText.get())
        t->setText(Foundation::FormatComposite("{0}", {player().BuildingPieceCount()}));
}

void UITaskWindow::RefreshSlider() {
    const int points = player().TaskProNum_daily();
    // The maximum is asked for only when there are chests. Otherwise it counts as 0 and the bar
    // stays empty instead of dividing by zero.
    const int full = QuestConfigTaskMgr::Instance().TaskProgressConfigs().empty()
                         ? 0
                         : QuestConfigTaskMgr::Instance().GetMaxProNum();
    // With a maximum of 100, 60 points fill the bar to 0.6 and 130 points stop at 1, though the
    // label still shows 130.
    if (engine::ui::Slider* bar = _proSlider.get())
        bar->setValue(full > 0 ? std::min(1.0f, float(points) / float(full)) : 0);
    if (engine::ui::Text* t = _proSlider_startext.get()) {
        t->gameObject().setActive(points > 0);
        t->setText(Foundation::FormatComposite("{0}", {points}));
    }
}

void UITaskWindow::RefreshCountDown() {
    const DateTime now = player().Now();
    // The target is the next midnight on the player's clock: at 21:30:00 the rest is 9000 seconds.
    const DateTime target = now.Date().AddSeconds(24 * 3600);
    _restCD =
        static_cast<int>(TimeUtils::ConvertLongUtcDateTime(target) - TimeUtils::ConvertLongUtcDateTime(now));
    showCountDown();
    Foundation::Timer* timers = Foundation::Timer::Instance();
    if (!timers) return;
    // Opening again or returning to the game comes through here too. Without this a second timer
    // would run beside the first and take two seconds off for each one passed.
    timers->DestroyTimer(_timer, false);
    _timer = Foundation::Timer::Register(
        1.0f, _restCD, Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            // At zero the timer ends and the label stays there until the window is opened again or
            // the game resumes.
            --_restCD;
            showCountDown();
            if (Foundation::Timer* t = Foundation::Timer::Instance(); t && _restCD <= 0)
                t->DestroyTimer(_timer, false);
        }));
}

// The rest is never shown below zero. If the text is not found, the "{0}" fallback shows the bare
// time.
void UITaskWindow::showCountDown() {
    if (engine::ui::Text* t = _refreshDescText.get())
        t->setText(Foundation::FormatComposite(languageText(kRefreshTextId, "{0}"),
                                               {TimeUtils::secondsToString2(std::max(0, _restCD))}));
}

// Null when no row shows that task, so callers must check.
UITaskWindowItem_Daily* UITaskWindow::RowOf(int taskConfigId) const {
    for (const auto& row : _dailyTaskList)
        if (UITaskWindowItem_Daily* r = row.get(); r && r->TaskConfigId() == taskConfigId) return r;
    return nullptr;
}

engine::ui::RectTransform* UITaskWindow::MoneyTrans() const {
    return _moneyImg ? dynamic_cast<engine::ui::RectTransform*>(&_moneyImg->transform()) : nullptr;
}

engine::ui::RectTransform* UITaskWindow::BuildTrans() const {
    return _buildImg ? dynamic_cast<engine::ui::RectTransform*>(&_buildImg->transform()) : nullptr;
}

// Starts the flight for a payout that is already registered and pays it from the effect's
// callback. Returning early loses nothing, as the payout stays open until the window settles it.
// The target's own sprite is passed along so that the flying pieces match the counter.
void UITaskWindow::fly(engine::Vec3 start, engine::ui::Image* target, int payout) {
    UIFxCtrl* fx = UIFxCtrl::Instance();
    auto* to = target ? dynamic_cast<engine::ui::RectTransform*>(&target->transform()) : nullptr;
    if (!fx || !to) return;  // settled when the window goes
    fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, start, EnumCoinType::Coin,
                          engine::Action<>(*this, [this, payout] { player().Payouts().pay(payout); }), to,
                          false, target->sprite());
}

void UITaskWindow::OnGainRewardData(const BaseEventArgs& args) {
    // The arguments are the reward type, the point the flight starts from and the amount. An event
    // carrying anything else is ignored.
    const auto* a = dynamic_cast<const EventArgsThree<RewardType, engine::Vec3, int>*>(&args);
    if (!a) return;
    const int amount = a->param3;
    const RewardType type = a->param1;
    switch (type) {
        case RewardType::money:
        case RewardType::buildPiece:
            // The payout is registered while the arguments are evaluated, so it exists before fly
            // can give up. Its action holds copies of type and amount and does not touch the
            // window.
            fly(a->param2, (type == RewardType::money ? _moneyImg : _buildImg).get(),
                player().Payouts().add(this, [type, amount] { Credit(type, amount); }));
            break;
        case RewardType::diamond:
            // The window shows no diamond counter to fly to: diamonds are credited at the claim.
            Credit(type, amount);
            break;
        case RewardType::None:
            break;
    }
}

// Changes the player's balance directly, either from a payout or, for diamonds, straight from the
// claim.
void UITaskWindow::Credit(RewardType type, int amount) {
    switch (type) {
        case RewardType::money:
            player().AddCoin(CoinType::money, Long2(amount));
            break;
        case RewardType::diamond:
            player().AddCoin(CoinType::diamond, Long2(amount));
            break;
        case RewardType::buildPiece:
            player().AddBuildingPiece(amount);
            break;
        case RewardType::None:
            break;
    }
}

void UITaskWindow::OnGainProReward(const BaseEventArgs& args) {
    const auto* a = dynamic_cast<const EventArgsTwo<engine::Vec3, int>*>(&args);
    if (!a) return;
    // RefreshSlider hides this label at 0 points, so it is switched on here for the star to have a
    // visible goal.
    if (engine::ui::Text* t = _proSlider_startext.get()) t->gameObject().setActive(true);
    const int points = a->param2;
    fly(a->param1, _proSlider_starImg.get(), player().Payouts().add(this, [this, points] {
        // Points are added when the payout is paid, not at the claim, and the slider is redrawn
        // after that so it shows the new total.
        player().AddTaskPro(points);
        RefreshSlider();
    }));
}

void UITaskWindow::OnCloseBtnClick() {
    // The button, the backdrop and the back key all end here, and the flag lets only the first of
    // them close the window.
    if (_isCloseWin) return;
    _isCloseWin = true;
    if (Foundation::Timer* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_timer, false);
    closeWindowOf<UITaskWindow>();
    raiseLobbyWidgetsBack();
}

void UITaskWindow::OnBgClick(engine::GameObject*, const std::any&, const std::vector<std::any>&) {
    OnCloseBtnClick();
}

void UITaskWindow::update() {
    // The flag is tested first, so a window already closing does not ask for the back key.
    if (!_isCloseWin && backKeyFor(this)) OnCloseBtnClick();
}

}  // namespace Ruinfield
