// The random box, opened when a won stage has filled it: opening empties it, and its prize (a
// random locked skill, or money when none is left to unlock) is granted for a rewarded
// advertisement, once for each opening. Whatever the player does, the window ends with the
// return to the lobby.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "foundation/Timer.h"
#include "game/config/SkillMgr.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <optional>

namespace Ruinfield {

class UIRandomBoxWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIRandomBoxWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIRandomBoxWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnVedioBtnClick();
    void OnCollectBtnClick();
    void GainReward();
    void PlaySpineAnim();

    bool IsHaveSkill() const { return _isHaveSkill; }
    const std::optional<SkillConfig>& Prize() const { return _config; }
    bool IsCloseWin() const { return _isCloseWin; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void OnOpenBoxEvent();

    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::ObjectRef _openBoxEndGo;
    engine::Ref<engine::Transform> _light;
    engine::Ref<engine::ui::Image> _boxImg, _skillIcon, _moneyIcon;
    engine::Ref<engine::ui::Button> _vedioBtn, _collectBtn;
    engine::Ref<engine::ui::Text> _vedioBtn_moneyText, _vedioBtn_freeText;

    std::optional<SkillConfig> _config;
    bool _isHaveSkill = false;
    engine::Vec3 _boxVec{0};
    engine::Vec3 _rewardVec{0};
    bool _isCloseWin = false;

    // Counts the openings; the prize is granted at most once for each.
    std::uint64_t _opening = 0;
    bool _prizeTaken = false;
    engine::ObjectRef _openFx;
    engine::Tween _lightSpin, _rewardMove;
    Foundation::TimerEvent _collectTimer;
    engine::Action<> afterOpen_;
};

}  // namespace Ruinfield
