/*
 * Draws one stage's cell in the handbook and lets the player collect that stage's reward. InitData
 * derives the whole look from the player's progress, and _isReward and _rewardNum carry the result
 * to the click. After a claim the cell runs InitData again, so drawing and state come from the
 * same place.
 */
#include "screens/handbook/UIHandbookItem.h"

#include "engine/scene/GameObject.h"
#include "foundation/EventDispatcher.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "screens/common/ChildRefs.h"
#include "screens/common/ScreenText.h"
#include "ui/MyText.h"

#include <algorithm>

namespace Ruinfield {

void UIHandbookItem::describe(engine::Fields<UIHandbookItem>& f) {
    f("_selfImgSp", &UIHandbookItem::_selfImgSp)("_selfImgSp_grey", &UIHandbookItem::_selfImgSp_grey)(
        "_nameBgSp", &UIHandbookItem::_nameBgSp)("_nameBgSp_grey", &UIHandbookItem::_nameBgSp_grey)(
        // Found by their paths as the cell wakes.
        "_selfImg", &UIHandbookItem::_selfImg)("_cityIcon", &UIHandbookItem::_cityIcon)(
        "_rewardBtn", &UIHandbookItem::_rewardBtn)("_rewardBtn_text", &UIHandbookItem::_rewardBtn_text)(
        "_rewardBtn_redDot", &UIHandbookItem::_rewardBtn_redDot)("_nameBg", &UIHandbookItem::_nameBg)(
        "_cityNameText", &UIHandbookItem::_cityNameText);
}

// The paths must match the cell's hierarchy. InitData tests each reference it uses, so an empty
// one leaves that part undrawn.
void UIHandbookItem::awake() {
    engine::Transform& root = transform();
    _selfImg = gameObject().getComponent<engine::ui::Image>();
    _cityIcon = childOf<engine::ui::Image>(root, "cityIcon");
    _rewardBtn = childOf<UIFramework::MyButton>(root, "rewardBtn");
    _rewardBtn_text = childOf<engine::ui::Text>(root, "rewardBtn/rewardText");
    _rewardBtn_redDot = childObject(root, "rewardBtn/redDot");
    _nameBg = childOf<engine::ui::Image>(root, "nameBg");
    _cityNameText = childOf<engine::ui::Text>(root, "nameBg/cityName");
    if (auto* b = _rewardBtn.get()) b->onClick.add(engine::Action<>(this, &UIHandbookItem::OnRewardBtnClick));
}

// Can be called repeatedly on the same cell. An unknown stage returns early and leaves the earlier
// look and reward state in place.
void UIHandbookItem::InitData(int stageId) {
    _stageId = stageId;
    const StageConfig* row = StageMgr::Instance().GetStageConfig(stageId);
    if (!row) return;
    PlayerMgr& player = PlayerMgr::Instance();
    // The current stage itself is not passed yet: with current stage 5, stages 1 to 4 count as
    // passed.
    const bool passed = stageId < player.CurrentStageNum();
    if (engine::ui::Image* icon = _cityIcon.get()) {
        icon->setSprite(AssetHelper::GetCityPic(row->icon));
        // A stage not yet passed has its picture tinted opaque black.
        icon->setColor(passed ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    }
    if (engine::ui::Image* self = _selfImg.get()) self->setSprite(passed ? _selfImgSp : _selfImgSp_grey);
    if (engine::ui::Image* name = _nameBg.get()) name->setSprite(passed ? _nameBgSp : _nameBgSp_grey);
    const auto& taken = player.HadGainRewardCitys();
    // A reward is open for a passed stage missing from the taken list: with current stage 5 and 1
    // and 2 taken, stage 4 offers one and stage 2 does not.
    _isReward = passed && std::find(taken.begin(), taken.end(), stageId) == taken.end();
    if (auto* b = _rewardBtn.get()) b->gameObject().setActive(_isReward);
    if (_isReward) {
        // Set just for an open reward; otherwise an old amount may remain, which OnRewardBtnClick
        // does not use because it tests _isReward first.
        _rewardNum = Long2(row->handbookReward);
        if (engine::ui::Text* t = _rewardBtn_text.get())
            t->setText(UnitConvertMgr::Instance().GetIntValue(_rewardNum, 0));
    }
    // A localised name follows a language chosen while the window is parked.
    if (auto* localised = dynamic_cast<UIFramework::MyText*>(_cityNameText.get()))
        localised->SetFontAction(engine::Action<>(this, &UIHandbookItem::ShowName));
    else
        ShowName();
}

// Looks the row up again by _stageId, since it can run long after InitData, when the language
// changes, and must name the stage the cell shows by then.
void UIHandbookItem::ShowName() {
    const StageConfig* row = StageMgr::Instance().GetStageConfig(_stageId);
    if (engine::ui::Text* t = _cityNameText.get(); t && row) t->setText(languageText(row->stageName));
}

void UIHandbookItem::OnRewardBtnClick() {
    if (!_isReward) return;
    PlayerMgr::Instance().GainCityReward(_stageId);
    // Where the claim was made, sent along with the event; without a button the cell's own
    // position serves.
    const engine::Vec3 at = _rewardBtn ? _rewardBtn->transform().position() : transform().position();
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<engine::Vec3, Long2>(EnumEventType::Event_Handbook_GainReward, at, _rewardNum));
    // Comes after the event, which still needs this claim's _rewardNum, and reads the taken list
    // afresh to decide whether the button stays.
    InitData(_stageId);
}

}  // namespace Ruinfield
