// The game's one front to device vibration: timed vibrations with an amplitude, a default
// vibration, the plain device vibration and the haptic patterns. Callers test the player's
// vibration setting; this class does not.
#pragma once

#include "foundation/Singleton.h"

#include <cstdint>

namespace Foundation {

enum class Shockproofness {
    None = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    Default = 7,
};

class VibrationCtrl : public MonoSingleton<VibrationCtrl> {
    RF_COMPONENT(VibrationCtrl, MonoSingleton<VibrationCtrl>)
public:
    virtual void TriggerVibrate(std::int64_t milliseconds, int amplitude);
    virtual void TriggerDefault();
    virtual void TriggerVibrate();
    virtual void TriggerSelection();
    virtual void TriggerSuccess();
    virtual void TriggerWarning();
    virtual void TriggerFailure();
    virtual void TriggerLightImpact();
    virtual void TriggerMediumImpact();
    virtual void TriggerHeavyImpact();

    // The timed vibration asked of the haptics layer directly.
    void VibrationStrength(std::int64_t milliseconds, int amplitude);
    // A pattern by strength; None and Default give the plain device vibration.
    void VibrationStrength(Shockproofness shockproofness);

protected:
    void awake() override;
    void onDisable() override;
};

}  // namespace Foundation
