/*
 * Draws one chest of the points bar and hands out its reward when tapped. InitData binds a config
 * and reads from the player whether the chest was taken; refreshGlow compares the day's points
 * with the threshold. A points event repeats only the glow, while a claim raises the reward event,
 * records the threshold with the player and binds again to show the result.
 */
#include "screens/tasks/UITaskWindowProItem.h"

#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "screens/common/ChildRefs.h"
#include "screens/lobby/UIMainPage.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Ruinfield {

void UITaskWindowProItem::describe(engine::Fields<UITaskWindowProItem>& f) {
    using C = UITaskWindowProItem;
    f("_selfBtn", &C::_selfBtn)("_rewardImg", &C::_rewardImg)("_rewardText", &C::_rewardText)(
        "_proText", &C::_proText)("_finishImg", &C::_finishImg)("_spineLight", &C::_spineLight);
}

void UITaskWindowProItem::awake() {
    engine::Transform& root = transform();
    _selfBtn = gameObject().getComponent<UIFramework::MyButton>();
    _rewardImg = childOf<engine::ui::Image>(root, "rewardImg");
    _rewardText = childOf<engine::ui::Text>(root, "rewardText");
    _proText = childOf<engine::ui::Text>(root, "proText");
    _finishImg = childObject(root, "finishImg");
    _spineLight = childObject(root, "spine_card");
    if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
        _mainPage = dynamic_cast<UIMainPage*>(ui->CurrentPage());
    if (auto* b = _selfBtn.get())
        b->onClick.add(engine::Action<>(this, &UITaskWindowProItem::OnSelfBtnClick));
    // The listener is active before InitData has run, which is why refreshGlow tests _config for
    // null.
    EventDispatcher::Instance().AddListener(EnumEventType::Event_Task_Daily_AddProNum,
                                            EventHandler(this, &UITaskWindowProItem::OnAddProNum));
}

// The handler is built from the same object and method as in awake so that it names the same
// listener; left registered, it would be called on a destroyed chest.
void UITaskWindowProItem::onDestroy() {
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_Task_Daily_AddProNum,
                                               EventHandler(this, &UITaskWindowProItem::OnAddProNum));
}

// Keeps the address of `config`, not a copy, so the config must outlive the chest; never pass a
// temporary.
void UITaskWindowProItem::InitData(const TaskProgressConfig& config) {
    _config = &config;
    if (engine::ui::Image* img = _rewardImg.get())
        img->setSprite(AssetHelper::GetTaskProRewardPic(config.icon));
    if (engine::ui::Text* t = _rewardText.get())
        t->setText(Foundation::FormatComposite("{0}", {config.rewardNum}));
    if (engine::ui::Text* t = _proText.get()) t->setText(Foundation::FormatComposite("{0}", {config.num}));
    auto& taken = PlayerMgr::Instance().HadGainTaskPros();
    // A taken chest is known by its threshold, not by its position, so two chests with the same
    // num would be marked together.
    _isGain = std::find(taken.begin(), taken.end(), config.num) != taken.end();
    if (engine::GameObject* mark = _finishImg.get()) mark->setActive(_isGain);
    refreshGlow();
}

void UITaskWindowProItem::refreshGlow() {
    // With a threshold of 40, 35 points leave the chest dark and 45 light it, until it is taken.
    if (engine::GameObject* glow = _spineLight.get())
        glow->setActive(_config && !_isGain && PlayerMgr::Instance().TaskProNum_daily() >= _config->num);
}

void UITaskWindowProItem::OnAddProNum(const BaseEventArgs&) {
    refreshGlow();
}

void UITaskWindowProItem::OnSelfBtnClick() {
    // The same test as for the glow, so a tap pays only where the chest would be lit.
    if (!_config || _isGain || PlayerMgr::Instance().TaskProNum_daily() < _config->num) return;
    const engine::Vec3 at = _rewardImg ? _rewardImg->transform().position() : transform().position();
    EventDispatcher::Instance().TriggerEvent(EventArgsThree<RewardType, engine::Vec3, int>(
        EnumEventType::Event_Task_Daily_GainRewardData, static_cast<RewardType>(_config->rewardType), at,
        _config->rewardNum));
    // Must come before InitData, which reads the list of taken thresholds again to set _isGain and
    // the mark.
    PlayerMgr::Instance().GainTaskProReward(_config->num);
    InitData(*_config);
}

}  // namespace Ruinfield
