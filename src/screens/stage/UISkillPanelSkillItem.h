// One button of the in-stage skill row: the skill's icon, a lock for a locked skill, a
// cool-down overlay with the time left, the ready label otherwise. A tap on a ready skill fires
// it and starts its cool-down, which is kept in the player record against the network time.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "foundation/EventArgs.h"
#include "foundation/Timer.h"
#include "game/config/SkillMgr.h"
#include "game/player/Player.h"
#include "ui/MyText.h"
#include "ui/UIDepth.h"

#include <optional>

namespace Ruinfield {

class UISkillPanelSkillItem : public engine::Component {
    RF_COMPONENT(UISkillPanelSkillItem, engine::Component)
public:
    static void describe(engine::Fields<UISkillPanelSkillItem>& f);

    SkillType GetSkillType() const { return _bound ? _selfType : SkillType::None; }
    engine::Vec3 SelfBtnPos() const;

    // Binds the cell to the player's record of a skill and refreshes it. The record is looked up
    // by type at each use, so the player's list may be rebuilt meanwhile.
    void InitData(SkillUse& data);
    void OnSelfBtnClick();
    void DestroyTimer();

    bool IsLifted() const { return uiDepth.get() != nullptr; }
    engine::ui::Image* CdImg() const { return _cdImg.get(); }
    UIFramework::MyText* NameText() const { return _nameText.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void refresh();
    void tick();
    // Seconds of cool-down left; a use dated ahead of the clock is moved back to now.
    float rest();
    void showReady();
    void dropLift();
    void OnStartGuide(const BaseEventArgs& e);
    void OnGamePageUseSkill(const BaseEventArgs&);
    void OnGuideComplete(const BaseEventArgs&);

    engine::Ref<engine::ui::Button> _selfBtn;
    engine::Ref<engine::ui::Image> _cdImg, _icon, _lock;
    engine::Ref<UIFramework::MyText> _nameText;
    // The record bound, looked up in the player's list by skill type.
    SkillUse* selfData() const;
    SkillType _selfType = SkillType::None;
    bool _bound = false;
    std::optional<SkillConfig> _skillConfig;
    Foundation::TimerEvent _timerEvent;
    engine::Ref<UIFramework::UIDepth> uiDepth;
};

}  // namespace Ruinfield
