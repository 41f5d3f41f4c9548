// The device's vibration, as the game asks for it.
//
// A desktop has no vibration motor, so every request is recorded (what kind, how long, how
// strong) and nothing is delivered. Tests and the playtest read the record.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

enum class HapticKind {
    Timed,    // a duration in milliseconds at an amplitude
    Default,  // the haptics layer's own default vibration
    Device,   // the plain device vibration
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

std::string_view hapticKindName(HapticKind kind);

struct HapticRequest {
    HapticKind kind = HapticKind::Default;
    std::int64_t milliseconds = 0;  // timed requests only
    int amplitude = 0;              // timed requests only
};

class Haptics {
public:
    static void vibrate(std::int64_t milliseconds, int amplitude);
    static void play(HapticKind pattern);
    // Readying and releasing the haptic feedback; a desktop has nothing to ready.
    static void prepare();
    static void release();
    static bool prepared();

    static std::vector<HapticRequest> requests();
    static void clearRequests();
};
