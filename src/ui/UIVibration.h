// How the UI asks for a click vibration: through the player's vibration setting and the
// device's vibrator, both wired by the application. Unwired, the setting reads as on and
// the vibrator does nothing.
#pragma once

#include <functional>

namespace UIFramework {

class UIVibration {
public:
    using Vibrator = std::function<void(long milliseconds, int amplitude)>;
    using Setting = std::function<bool()>;
    static void Trigger(long milliseconds, int amplitude);
    // Whether the player has vibration on.
    static bool IsEnabled();
    static void SetVibrator(Vibrator vibrator);
    static void SetSetting(Setting setting);
};

}  // namespace UIFramework
