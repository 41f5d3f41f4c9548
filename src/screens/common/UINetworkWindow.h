// The popup that holds the game while the device is offline: it keeps the time scale at 0 and
// closes through the connectivity watch once a retry finds the network.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Handles.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/UIWindow.h"

#include <any>

namespace Ruinfield {

class UINetworkWindow : public UIFramework::UIPopup {
    RF_COMPONENT(UINetworkWindow, UIFramework::UIPopup)
public:
    static void describe(engine::Fields<UINetworkWindow>& f);

    static constexpr float kOpenSeconds = 0.375f;

    void InitWindow(const std::any& arg) override;
    void InitPopup() override {}
    void OnAgainBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::ui::RectTransform> _bgRect;
    engine::Ref<engine::ui::RectTransform> _bgImgRect;
    engine::Ref<UIFramework::MyText> _descText;
    engine::Ref<UIFramework::MyButton> _againBtn;

protected:
    void awake() override;
    void update() override;
};

}  // namespace Ruinfield
