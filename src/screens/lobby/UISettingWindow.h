// The settings window: sound and vibration on or off, and the interface language. Every change
// goes into the player record at once and takes effect at once. Opened from the lobby and from
// the in-stage page.
#pragma once

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Handles.h"
#include "ui/MyButton.h"
#include "ui/UIWindow.h"

#include <any>
#include <vector>

namespace Ruinfield {

class UISettingWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UISettingWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UISettingWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnSoundValueChanged(bool isOn);
    void OnVibrateValueChanged(bool isOn);
    void OnLanguageChanged(int index);
    void OnCloseBtnClick();
    void OnBgClick(engine::GameObject*, const std::any&, const std::vector<std::any>&);

    engine::Ref<engine::ui::RectTransform> _bgRect;
    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<UIFramework::MyButton> _closeBtn;
    engine::Ref<engine::ui::Dropdown> _languageDrop;
    engine::Ref<engine::ui::Toggle> _soundOnBtn;
    engine::Ref<engine::ui::Toggle> _vibrateOnBtn;

protected:
    void awake() override;
    void update() override;

private:
    bool _isOn_music = true;
    bool _isOn_vibrate = true;
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
