// The game's button: shrinks a little while pressed, plays its click sound and gives a short
// vibration on a click. Its settings sit beside it in ButtonInfo.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <string>

namespace UIFramework {

class ButtonInfo : public engine::Component {
    RF_COMPONENT(ButtonInfo, engine::Component)
public:
    static void describe(engine::Fields<ButtonInfo>& f);
    std::string clipName;                      // the click sound
    bool isPlayAnim = true;                    // press animation
    engine::Ref<engine::Transform> animTrans;  // what the press scales; the button by default
    bool isVibrate = true;
};

class MyButton : public engine::ui::Button {
    RF_COMPONENT(MyButton, engine::ui::Button)
public:
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kPressSeconds = 0.1f;

    engine::Vec3 startScale{1};
    ButtonInfo* buttonInfo();

    void onPointerDown(engine::ui::PointerEventData& e) override;
    void onPointerUp(engine::ui::PointerEventData& e) override;
    void onPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void start() override;

private:
    void PlayClickSound();
    engine::Ref<ButtonInfo> _buttonInfo;
};

}  // namespace UIFramework
