// The UI's sound and vibration hooks.
#include "ui/UISound.h"
#include "ui/UIVibration.h"

namespace UIFramework {

namespace {
// The three hooks are statics inside functions, made on first use, so setting one during another
// file's static initialisation works. Until a player is set, Play does nothing.
UISound::Player& player() {
    static UISound::Player p;
    return p;
}
UIVibration::Vibrator& vibrator() {
    static UIVibration::Vibrator v;
    return v;
}
UIVibration::Setting& setting() {
    static UIVibration::Setting s;
    return s;
}
}  // namespace

void UISound::Play(const std::string& clipName) {
    if (player()) player()(clipName);
}
void UISound::SetPlayer(Player p) {
    player() = std::move(p);
}

void UIVibration::Trigger(long milliseconds, int amplitude) {
    if (vibrator()) vibrator()(milliseconds, amplitude);
}
bool UIVibration::IsEnabled() {
    // With no setting hook installed, vibration counts as enabled.
    return setting() ? setting()() : true;
}
void UIVibration::SetVibrator(Vibrator v) {
    vibrator() = std::move(v);
}
void UIVibration::SetSetting(Setting s) {
    setting() = std::move(s);
}

}  // namespace UIFramework
