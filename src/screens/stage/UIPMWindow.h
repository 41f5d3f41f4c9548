// The camera tuning panel: a small panel over every screen that moves the stage camera nearer or
// farther and tilts it, hides the stage display, unlocks the skills at once and, during a tuning
// run, fires skills from a row of its own. The values it sets live in the player record.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "screens/stage/UISkillPanelSkillItem.h"
#include "ui/MyText.h"

namespace Ruinfield {

class UIPMWindow : public engine::Component {
    RF_COMPONENT(UIPMWindow, engine::Component)
public:
    static void describe(engine::Fields<UIPMWindow>& f);

    void Init();
    void OpenWindow();
    void CloseWindow();
    void InitWindow();
    void UpdateShowUIText();
    // Shows or hides the current page's "bg" as the setting and the tuning run ask.
    void SetUI();
    void OpenSkillPanel();
    void HideSkillPanel();
    void InitSkillContent();

    void OnCamDisValueChange(float value);
    void OnCamAngleValueChange(float value);
    void OnShowUIBtnClick();
    void OnUnlockSkillBtnClick();
    void OnGameStart(const BaseEventArgs& e);
    void OnGameEnd(const BaseEventArgs& e);

    static constexpr const char* kHideUIText = "关闭UI";
    static constexpr const char* kShowUIText = "显示UI";

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::ObjectRef _funcNode;
    engine::Ref<engine::ui::Button> _openBtn, _closeBtn;
    engine::Ref<engine::ui::Slider> _camDisSldier, _camAngleSlider;
    engine::Ref<engine::ui::Button> _showUIBtn;
    engine::Ref<UIFramework::MyText> _showUIText;
    engine::ObjectRef _skillNode;
    engine::Ref<engine::Transform> _skillContent;
    engine::Ref<UISkillPanelSkillItem> _skillItem;
    engine::Ref<engine::ui::Button> _unlockSkillBtn;
    float _maxAngleX = 45;  // degrees that the angle slider's 1 stands for
};

}  // namespace Ruinfield
