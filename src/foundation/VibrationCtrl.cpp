/*
 * Forwards vibration requests to the Haptics layer, which is prepared on awake and released on
 * disable. The pattern methods each pass one fixed HapticKind, and the overload taking a
 * Shockproofness picks among them. That overload calls the virtual Trigger methods, so an override
 * in a subclass affects it as well.
 */
#include "foundation/VibrationCtrl.h"

#include "platform/Haptics.h"

namespace Foundation {

void VibrationCtrl::awake() {
    MonoSingleton<VibrationCtrl>::awake();
    Haptics::prepare();
}

void VibrationCtrl::onDisable() {
    Haptics::release();
}

void VibrationCtrl::TriggerVibrate(std::int64_t milliseconds, int amplitude) {
    Haptics::vibrate(milliseconds, amplitude);
}
// Plays the Device kind; the Default kind belongs to TriggerVibrate without arguments.
void VibrationCtrl::TriggerDefault() {
    Haptics::play(HapticKind::Device);
}
void VibrationCtrl::TriggerVibrate() {
    Haptics::play(HapticKind::Default);
}
void VibrationCtrl::TriggerSelection() {
    Haptics::play(HapticKind::Selection);
}
void VibrationCtrl::TriggerSuccess() {
    Haptics::play(HapticKind::Success);
}
void VibrationCtrl::TriggerWarning() {
    Haptics::play(HapticKind::Warning);
}
void VibrationCtrl::TriggerFailure() {
    Haptics::play(HapticKind::Failure);
}
void VibrationCtrl::TriggerLightImpact() {
    Haptics::play(HapticKind::LightImpact);
}
void VibrationCtrl::TriggerMediumImpact() {
    Haptics::play(HapticKind::MediumImpact);
}
void VibrationCtrl::TriggerHeavyImpact() {
    Haptics::play(HapticKind::HeavyImpact);
}

// Goes straight to Haptics, so overriding the timed TriggerVibrate does not change this path.
void VibrationCtrl::VibrationStrength(std::int64_t milliseconds, int amplitude) {
    Haptics::vibrate(milliseconds, amplitude);
}

void VibrationCtrl::VibrationStrength(Shockproofness shockproofness) {
    switch (shockproofness) {
        case Shockproofness::LightImpact:
            TriggerLightImpact();
            break;
        case Shockproofness::MediumImpact:
            TriggerMediumImpact();
            break;
        case Shockproofness::HeavyImpact:
            TriggerHeavyImpact();
            break;
        case Shockproofness::Success:
            TriggerSuccess();
            break;
        case Shockproofness::Warning:
            TriggerWarning();
            break;
        case Shockproofness::Failure:
            TriggerFailure();
            break;
        // None also lands here, so it still vibrates; a caller wanting silence must not call at
        // all.
        default:
            TriggerDefault();
            break;
    }
}

}  // namespace Foundation
