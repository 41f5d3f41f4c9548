/*
 * Shows one daily task from the player's list and pays out its claim. InitData binds a row id with
 * its config, and Show redraws the row from the live record. A claim runs through GainReward,
 * which raises two events carrying amounts and start positions, then a flag on the record, then
 * Claimed, which informs the player data and the listeners before redrawing. The advertisement
 * path ends in the same steps, or credits the player directly when no row shows the task. The task
 * list is shared with the rest of the game, so the row stores an id and looks the record up.
 */
#include "screens/tasks/UITaskWindowItem_Daily.h"

#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "platform/PlatformFactory.h"
#include "screens/common/ChildRefs.h"
#include "screens/common/ScreenText.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/tasks/UITaskWindow.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Ruinfield {

namespace {

// The name goes straight to AssetHelper::GetTaskRewardPic and so selects the sprite. A config
// number outside the enumerators matches no case and ends at the same return as None.
const char* rewardPicName(int rewardType) {
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::money:
            return "money";
        case RewardType::diamond:
            return "diamond";
        case RewardType::buildPiece:
            return "buildPiece";
        case RewardType::None:
            break;
    }
    return "";
}

// A child that was not found leaves an empty handle; skipping it lets the rest of the row still be
// filled.
void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

void setActive(const engine::ObjectRef& go, bool active) {
    if (engine::GameObject* g = go.get()) g->setActive(active);
}

}  // namespace

void UITaskWindowItem_Daily::describe(engine::Fields<UITaskWindowItem_Daily>& f) {
    using R = UITaskWindowItem_Daily;
    f("_nameText", &R::_nameText)("_finishGo", &R::_finishGo)("_ingGo", &R::_ingGo)(
        "_proSlider", &R::_proSlider)("_proText", &R::_proText)("_starNumText", &R::_starNumText)(
        "_rewardImg", &R::_rewardImg)("_rewardNumText", &R::_rewardNumText)("_gainGo", &R::_gainGo)(
        "_gainBtn", &R::_gainBtn)("_vedioBtn", &R::_vedioBtn)("_gotoBtn", &R::_gotoBtn);
}

// The paths start at the row's own transform, so renaming or moving a child breaks its lookup here
// without stopping the others.
void UITaskWindowItem_Daily::awake() {
    engine::Transform& root = transform();
    _nameText = childOf<engine::ui::Text>(root, "nameText");
    _finishGo = childObject(root, "finishGo");
    _ingGo = childObject(root, "ingGo");
    _proSlider = childOf<engine::ui::Slider>(root, "ingGo/proSlider");
    _proText = childOf<engine::ui::Text>(root, "ingGo/proSlider/proText");
    _starNumText = childOf<engine::ui::Text>(root, "ingGo/rewardBg/reward/starNumText");
    _rewardImg = childOf<engine::ui::Image>(root, "ingGo/rewardBg/reward/rewardImg");
    _rewardNumText = childOf<engine::ui::Text>(root, "ingGo/rewardBg/reward/rewardNumText");
    _gainGo = childObject(root, "ingGo/gainGo");
    _gotoBtn = childOf<UIFramework::MyButton>(root, "ingGo/gotoBtn");
    _gainBtn = childOf<UIFramework::MyButton>(root, "ingGo/gainGo/gainBtn");
    _vedioBtn = childOf<UIFramework::MyButton>(root, "ingGo/gainGo/vedioBtn");
    // The cast gives null when the current page is not a UIMainPage; the go-to button then does
    // nothing.
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
        _mainPage = dynamic_cast<UIMainPage*>(ui->CurrentPage());
    if (auto* b = _gainBtn.get())
        b->onClick.add(engine::Action<>(this, &UITaskWindowItem_Daily::OnGainBtnClick));
    if (auto* b = _vedioBtn.get())
        b->onClick.add(engine::Action<>(this, &UITaskWindowItem_Daily::OnVedioBtnClick));
    if (auto* b = _gotoBtn.get())
        b->onClick.add(engine::Action<>(this, &UITaskWindowItem_Daily::OnGotoBtnClick));
}

// Points into the player's own list, so a write through it changes the player's record. Do not
// keep the pointer across a re-sort: the same address may then hold another task.
DailyTaskData* UITaskWindowItem_Daily::data() {
    auto& list = PlayerMgr::Instance().DailyTaskList();
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const DailyTaskData& t) { return t.taskConfigId == _taskConfigId; });
    return it == list.end() ? nullptr : &*it;
}

const DailyTaskData* UITaskWindowItem_Daily::Data() const {
    return const_cast<UITaskWindowItem_Daily*>(this)->data();
}

void UITaskWindowItem_Daily::InitData(int index) {
    auto& list = PlayerMgr::Instance().DailyTaskList();
    // An index outside the day's list leaves the row as it was, with any earlier binding and
    // texts.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    _taskConfigId = list[static_cast<std::size_t>(index)].taskConfigId;
    // An id without a config gives null, and then Show and the button handlers return early.
    _config = QuestConfigTaskMgr::Instance().GetDailyConfigById(_taskConfigId);
    if (_config)
        setText(_nameText,
                Foundation::FormatComposite(languageText(_config->questContent, "{0}"), {_config->questNum}));
    Show();
}

// Redraws from the current record, so it has to run after a flag or count has changed, not before.
void UITaskWindowItem_Daily::Show() {
    const DailyTaskData* task = data();
    if (!task || !_config) return;
    // Either flag closes the task: isReward marks the plain claim, isAgainReward the doubled one.
    // One claim therefore rules out the other.
    const bool claimed = task->isReward || task->isAgainReward;
    setActive(_finishGo, claimed);
    setActive(_ingGo, !claimed);
    if (claimed) return;
    // The bar is capped while the text below shows the raw count: 3 of 5 gives 0.6 and "3/5", 7 of
    // 5 gives 1.0 and "7/5". A questNum of 0 counts as full, which avoids dividing by zero.
    if (engine::ui::Slider* bar = _proSlider.get())
        bar->setValue(_config->questNum > 0 ? std::min(1.0f, float(task->curNum) / float(_config->questNum))
                                            : 1.0f);
    setText(_proText, Foundation::FormatComposite("{0}/{1}", {task->curNum, _config->questNum}));
    setText(_starNumText, Foundation::FormatComposite("{0}", {_config->rewardPro}));
    if (engine::ui::Image* img = _rewardImg.get())
        img->setSprite(AssetHelper::GetTaskRewardPic(rewardPicName(_config->rewardType)));
    setText(_rewardNumText, Foundation::FormatComposite("{0}", {_config->rewardNum}));
    // Exactly one of the go-to button and the group with both claim buttons is shown, depending on
    // whether the count has reached questNum.
    const bool done = task->curNum >= _config->questNum;
    if (auto* go = _gotoBtn.get()) go->gameObject().setActive(!done);
    setActive(_gainGo, done);
}

// Only announces the reward; crediting is left to the listeners. With rewardNum 50, rewardPro 10
// and times 2 the events carry 100 and 20. The caller must have checked _config, which is read
// here without a test.
void UITaskWindowItem_Daily::GainReward(int times) {
    EventDispatcher& bus = EventDispatcher::Instance();
    const engine::Vec3 rewardAt = _rewardImg ? _rewardImg->transform().position() : transform().position();
    const engine::Vec3 starAt = _starNumText ? _starNumText->transform().position() : transform().position();
    bus.TriggerEvent(EventArgsThree<RewardType, engine::Vec3, int>(
        EnumEventType::Event_Task_Daily_GainRewardData, static_cast<RewardType>(_config->rewardType),
        rewardAt, times * _config->rewardNum));
    bus.TriggerEvent(EventArgsTwo<engine::Vec3, int>(EnumEventType::Event_Task_Daily_GainProReward, starAt,
                                                     times * _config->rewardPro));
}

// The caller sets the claim flag first, because Show reads it to swap the row to its finished
// look.
void UITaskWindowItem_Daily::Claimed() {
    PlayerMgr::Instance().OnTaskGainReward_Daily();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Task_Daily_GainReward));
    Show();
}

void UITaskWindowItem_Daily::OnGainBtnClick() {
    // A further tap after a claim stops at the flags, and an unfinished task, say 4 of 5, stops at
    // the count.
    DailyTaskData* task = data();
    if (!task || !_config || task->isReward || task->isAgainReward || task->curNum < _config->questNum)
        return;
    GainReward(1);
    task->isReward = true;
    Claimed();
}

void UITaskWindowItem_Daily::OnVedioBtnClick() {
    if (!_config || !IAAMgr::Instance().IsRewardLoaded()) return;
    // Not bound to the row: the double reward watched for is the player's also when the window
    // has been dropped before the answer comes; it is then credited at once, with no flight.
    IAAMgr::Instance().ShowRewardedVideo(
        "againGain", IAAMgr::AdCallback([row = engine::Ref<UITaskWindowItem_Daily>(this),
                                         id = _taskConfigId](bool success) {
            // Player, record and config are looked up again by the captured id, since the list may
            // have changed while the video played.
            PlayerMgr& player = PlayerMgr::Instance();
            auto& list = player.DailyTaskList();
            auto task = std::find_if(list.begin(), list.end(),
                                     [id](const DailyTaskData& t) { return t.taskConfigId == id; });
            const DailyQuestConfig* config = QuestConfigTaskMgr::Instance().GetDailyConfigById(id);
            // A claim made while the video played has been paid.
            if (!success || task == list.end() || !config || task->isReward || task->isAgainReward) return;
            // Reached only after the claim checks, so a failed video or an already claimed task
            // reports no event.
            if (!player.GetIAPNoAllAd())
                PlatformFactory::Instance().TAEventPropertie("vq_ad_show", Properties{{"ad_pos", "task"}});
            // The handle is empty once the row is gone, which leads to the direct credit below.
            UITaskWindowItem_Daily* r = row.get();
            // A window opened again since the tap has bound its rows afresh, in the list's new order.
            if (r && r->_taskConfigId != id) {
                const UITaskWindow* window = r->gameObject().getComponentInParent<UITaskWindow>();
                r = window ? window->RowOf(id) : nullptr;
            }
            if (!r) {
                // Marked first: what the credits raise may re-sort the list.
                task->isAgainReward = true;
                // Pays the same doubled amounts as GainReward(2), but without its events, as there
                // is no row to give a start position.
                UITaskWindow::Credit(static_cast<RewardType>(config->rewardType), 2 * config->rewardNum);
                player.AddTaskPro(2 * config->rewardPro);
                player.OnTaskGainReward_Daily();
                EventDispatcher::Instance().TriggerEvent(
                    BaseEventArgs(EnumEventType::Event_Task_Daily_GainReward));
                return;
            }
            r->GainReward(2);
            // Looked up afresh because the listeners of GainReward may re-sort the list, after
            // which the iterator found earlier could name another task.
            if (DailyTaskData* t = r->data()) t->isAgainReward = true;
            r->Claimed();
        }));
}

void UITaskWindowItem_Daily::OnGotoBtnClick() {
    UIMainPage* lobby = _mainPage.get();
    if (!lobby || !_config) return;
    // Three quest kinds are advanced by playing and share the play button's action; a building
    // quest opens the build action instead. Other values do nothing.
    switch (static_cast<QuestType>(_config->questType)) {
        case QuestType::AttackBoom:
        case QuestType::FinishGame:
        case QuestType::UseSkill:
            lobby->OnPlayBtnClick();
            break;
        case QuestType::Building:
            lobby->OnBuildBtnClick();
            break;
        case QuestType::None:
            break;
    }
}

}  // namespace Ruinfield
