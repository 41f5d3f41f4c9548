/*
 * Treats the clip as a cycle and compares the jump across the join with the jumps close by, so
 * that a loud or bright sound may have a larger one. ClipCheck::of fills in the figures, and
 * joinsSmoothly only weighs them.
 */
#include "engine/audio/ClipCheck.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

ClipCheck ClipCheck::of(const AudioClip& clip) {
    ClipCheck c;
    const auto& s = clip.samples();
    const auto channels = static_cast<std::size_t>(clip.channels());
    const std::size_t n = clip.frames();
    // A bend needs three different frames; a shorter clip keeps the defaults, whose zeros count as
    // a smooth join.
    if (n < 3) return c;
    int peak = 0;
    for (auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    c.peakDb = peak > 0 ? 20 * std::log10(peak / 32767.0) : -200;
    // Sample `i` of channel `ch`, the clip taken as a cycle.
    auto at = [&](long i, std::size_t ch) {
        const auto k = static_cast<std::size_t>(((i % static_cast<long>(n)) + static_cast<long>(n)) %
                                                static_cast<long>(n));
        return static_cast<double>(s[k * channels + ch]);
    };
    const long near = std::max(2L, std::lround(clip.frequency() * 0.005));
    const auto last = static_cast<long>(n) - 1;
    for (std::size_t ch = 0; ch < channels; ++ch) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(s[i * channels + ch]);
        const double dc = sum / static_cast<double>(n) / 32767.0;
        if (std::abs(dc) > std::abs(c.dcOffset)) c.dcOffset = dc;
        // The step into sample i and the bend around sample i.
        auto step = [&](long i) { return std::abs(at(i, ch) - at(i - 1, ch)); };
        auto bend = [&](long i) { return std::abs(at(i + 1, ch) - 2 * at(i, ch) + at(i - 1, ch)); };
        c.joinStep = std::max(c.joinStep, step(last + 1));
        c.joinBend = std::max({c.joinBend, bend(last), bend(last + 1)});
        // From 2 on, since a distance of 1 gives the two bends that reach across the join.
        for (long d = 2; d <= near; ++d) {
            c.nearStep = std::max({c.nearStep, step(last + d), step(last + 1 - d)});
            c.nearBend = std::max({c.nearBend, bend(last + d), bend(last + 1 - d)});
        }
    }
    return c;
}

bool ClipCheck::joinsSmoothly() const {
    constexpr double kSlack = 8;  // sample values: rounding to 16 bits
    // A nearStep of 100 lets the join step up to 158; where the surroundings are silent, the slack
    // alone decides.
    return joinStep <= 1.5 * nearStep + kSlack && joinBend <= 1.5 * nearBend + kSlack;
}

}  // namespace engine
