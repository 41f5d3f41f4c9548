/*
 * Dresses one cell of the lobby strip by comparing its index with a current position. One overload
 * takes that position from the random-box progress, the other from the player's stage id; both
 * share setStageCell for ordinary cells and setSkillFace for the closing one. The index alone
 * decides which kind a cell becomes.
 */
#include "screens/lobby/UIMainPageLvItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"

#include <cmath>

namespace Ruinfield {

namespace {
// The two icon scales go to the icon's transform, while kFaceScale multiplies the size of the
// face's rect.
constexpr float kBoxIconScale = 0.3f;
constexpr float kSkillIconScale = 0.7f;
constexpr float kFaceScale = 0.7f;
}  // namespace

void UIMainPageLvItem::describe(engine::Fields<UIMainPageLvItem>& f) {
    f("_selfImg", &UIMainPageLvItem::_selfImg)("_skillImg", &UIMainPageLvItem::_skillImg)(
        "_passSprite", &UIMainPageLvItem::_passSprite)("_curSprite", &UIMainPageLvItem::_curSprite)(
        "_nextSprite", &UIMainPageLvItem::_nextSprite)("_skillSprite", &UIMainPageLvItem::_skillSprite)(
        "_boxSprite", &UIMainPageLvItem::_boxSprite);
}

void UIMainPageLvItem::setStageCell(int index, int current) {
    if (engine::ui::Image* skill = _skillImg.get()) skill->gameObject().setActive(false);
    engine::ui::Image* self = _selfImg.get();
    if (!self) return;
    // Equal to `current` is the current face, greater is still ahead, smaller is passed.
    self->setSprite(index == current ? _curSprite : index > current ? _nextSprite : _passSprite);
    if (auto* rt = self->rectTransform()) rt->setSizeDelta({kCellWidth, kCellHeight});
}

void UIMainPageLvItem::setSkillFace() {
    engine::ui::Image* self = _selfImg.get();
    if (!self) return;
    self->setSprite(_skillSprite);
    // The native size has to be restored before scaling, or each further call would shrink the
    // face again. A native 100 by 60 becomes 70 by 42 however often this runs.
    self->setNativeSize();
    if (auto* rt = self->rectTransform()) rt->setSizeDelta(rt->sizeDelta() * kFaceScale);
}

void UIMainPageLvItem::InitData(int index) {
    // ConstantMgr::Config is dereferenced unchecked, so the configuration must be loaded before
    // the strip is built.
    const ConstantConfig& config = *ConstantMgr::Config;
    if (index <= config.boxMaxNum) {
        // With boxMaxNum 4, boxAddNum 1 and a progress of 0.5, current is 1 + floor(2.0) = 3:
        // cells 1 and 2 are passed, 3 is current, 4 is ahead and 5 is the box.
        const int current =
            config.boxAddNum + static_cast<int>(std::floor(PlayerMgr::Instance().BoxProgress() *
                                                           static_cast<float>(config.boxMaxNum)));
        setStageCell(index, current);
        return;
    }
    if (engine::ui::Image* skill = _skillImg.get()) {
        skill->gameObject().setActive(true);
        skill->setSprite(_boxSprite);
        skill->setNativeSize();
        skill->transform().setLocalScale(engine::Vec3(kBoxIconScale));
    }
    setSkillFace();
    // Only the box icon shows.
    if (engine::ui::Image* self = _selfImg.get()) self->setColor({1, 1, 1, 0});
}

void UIMainPageLvItem::InitData(int index, int endIndex) {
    if (index <= endIndex) {
        setStageCell(index, PlayerMgr::Instance().CurrentStageId());
        return;
    }
    const StageConfig* row = StageMgr::Instance().GetStageConfig(endIndex);
    // A stage without a row, or whose stageIcon contains "none" anywhere, has no closing cell, so
    // the whole object is hidden.
    if (!row || row->stageIcon.find("none") != std::string::npos) {
        gameObject().setActive(false);
        return;
    }
    if (engine::ui::Image* skill = _skillImg.get()) {
        skill->gameObject().setActive(true);
        const SkillConfig* skillRow = SkillMgr::Instance().GetSkillConfig(row->skillType);
        // A skill type without a row clears the sprite instead of keeping an earlier icon.
        skill->setSprite(skillRow ? AssetHelper::GetSkillIcon(skillRow->icon) : nullptr);
        skill->setNativeSize();
        skill->transform().setLocalScale(engine::Vec3(kSkillIconScale));
    }
    setSkillFace();
}

}  // namespace Ruinfield
