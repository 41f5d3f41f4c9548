// The synthesiser's mix stages: a room reverb and an echo that layers send to, and a peak
// limiter over the whole mix. Each works on stereo buffers of doubles; a looping sound is
// processed as a cycle, so that what rings at its end is heard again at its start.
#pragma once

#include <vector>

namespace engine::synth {

struct Stereo {
    std::vector<double> left, right;
    std::size_t size() const { return left.size(); }
    void resize(std::size_t n) {
        left.resize(n, 0.0);
        right.resize(n, 0.0);
    }
};

struct ReverbSettings {
    double size = 0.6;   // 0 small room .. 1 hall: the length of the tail
    double damp = 0.4;   // 0 bright .. 1 dark
    double width = 1.0;  // 0 mono .. 1 wide
    // Seconds until the tail has faded by 60 dB, roughly.
    double tailSeconds() const { return 0.4 + 3.0 * size * size; }
};

struct DelaySettings {
    double seconds = 0.3;
    double feedback = 0.35;  // share of each echo fed into the next
    double damp = 0.3;       // each echo a little darker
    bool pingPong = false;   // echoes alternate between the sides
    double tailSeconds() const;
};

// Runs `send` through the reverb and adds the wet sound to `mix`. With `loop`, `send` is taken
// as one turn of a cycle and the effect is warmed up on earlier turns.
void addReverb(const ReverbSettings& s, double rate, const Stereo& send, Stereo& mix, bool loop);
void addDelay(const DelaySettings& s, double rate, const Stereo& send, Stereo& mix, bool loop);

// Takes out what lies below hearing (a gentle high-pass at 10 Hz), so that the sound sits
// around zero: a falling kick or a brown rumble would otherwise leave it off centre.
void removeDc(Stereo& mix, double rate, bool loop);

// Presses the loudest peaks down by `decibels` below the mix's own peak, with a few
// milliseconds of look-ahead so that nothing is clipped and the gain never jumps.
void limit(Stereo& mix, double decibels, double rate, bool loop);

}  // namespace engine::synth
