/*
 * Adds press feedback on top of the toolkit's button. start records the resting scale and
 * subscribes the click sound; the pointer handlers then shrink to and return from that scale, and
 * a pointer click may vibrate. They all read their settings through buttonInfo, which finds or
 * creates the ButtonInfo component on first use.
 */
#include "ui/MyButton.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "foundation/LogUtility.h"
#include "ui/UISound.h"
#include "ui/UIVibration.h"

namespace UIFramework {

void ButtonInfo::describe(engine::Fields<ButtonInfo>& f) {
    f("clipName", &ButtonInfo::clipName)("isPlayAnim", &ButtonInfo::isPlayAnim)(
        "animTrans", &ButtonInfo::animTrans)("isVibrate", &ButtonInfo::isVibrate);
}

ButtonInfo* MyButton::buttonInfo() {
    if (!_buttonInfo) _buttonInfo = gameObject().getOrAddComponent<ButtonInfo>();
    return _buttonInfo.get();
}

void MyButton::start() {
    engine::ui::Button::start();
    ButtonInfo* info = buttonInfo();
    // The default target has to be settled before the next line reads its scale, as that is the
    // scale a release returns to.
    if (!info->animTrans) info->animTrans = &transform();
    startScale = info->animTrans->localScale();
    // The sound hangs on onClick, so it plays whenever that event fires, while the vibration
    // belongs to onPointerClick alone.
    onClick.add(engine::Action<>(this, &MyButton::PlayClickSound));
}

void MyButton::PlayClickSound() {
    const std::string& clip = buttonInfo()->clipName;
    if (clip.empty()) {
        Foundation::LogUtility::LogError(gameObject().name() + "没有音效", this);
        return;
    }
    UISound::Play(clip);
}

void MyButton::onPointerDown(engine::ui::PointerEventData& e) {
    engine::ui::Button::onPointerDown(e);
    // The target is scaled relative to startScale, not to its present scale, so quick repeated
    // presses don't shrink it further: a resting scale of 2 goes to 1.86 each time. The tween
    // ignores the time scale and so also runs while the game is paused.
    ButtonInfo* info = buttonInfo();
    if (engine::Transform* t = info->animTrans.get(); t && info->isPlayAnim)
        engine::Tweens::scale(*t, startScale * kPressedScale, kPressSeconds).setIgnoreTimeScale();
}

void MyButton::onPointerUp(engine::ui::PointerEventData& e) {
    engine::ui::Button::onPointerUp(e);
    ButtonInfo* info = buttonInfo();
    if (engine::Transform* t = info->animTrans.get(); t && info->isPlayAnim)
        engine::Tweens::scale(*t, startScale, kPressSeconds).setIgnoreTimeScale();
}

void MyButton::onPointerClick(engine::ui::PointerEventData& e) {
    engine::ui::Button::onPointerClick(e);
    if (buttonInfo()->isVibrate && UIVibration::IsEnabled()) UIVibration::Trigger(100, 5);
}

}  // namespace UIFramework
