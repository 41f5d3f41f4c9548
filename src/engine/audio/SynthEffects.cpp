/*
 * Adds a room and an echo to a rendered stereo mix, filters out its lowest frequencies and holds
 * down its peaks. Reverb and echo build fresh delay lines for each call, run a separate send
 * buffer through them frame by frame and add only the wet sound to the mix; the filter and the
 * limiter rewrite the mix in place. No state outlives a call. For a loop, each effect first runs
 * over the sound without writing, so that its state at the first written frame already holds what
 * rings over from the end.
 */
#include "engine/audio/SynthEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Feeds `send` through `step(inL, inR, outL, outR)` and adds the output to `mix`. A loop is
// run for as many turns as its tail needs and only the last turn is kept.
template <class Step>
void runCycle(Step& step, const Stereo& send, Stereo& mix, bool loop, double tailFrames) {
    // The send's length drives the loop, so the mix must have at least as many frames.
    const std::size_t n = send.size();
    if (n == 0) return;
    // A tail of 2.5 s on a 1 s loop gives 1 + 3 = 4 turns. The clamp keeps a loop between 2 and 8
    // turns, so a very short loop with a long tail loses the oldest part of it.
    const int turns = loop ? 1 + std::clamp(static_cast<int>(std::ceil(tailFrames / n)), 1, 7) : 1;
    for (int t = 0; t < turns; ++t) {
        const bool keep = t == turns - 1;
        for (std::size_t i = 0; i < n; ++i) {
            double l = 0, r = 0;
            step(send.left[i], send.right[i], l, r);
            if (keep) {
                mix.left[i] += l;
                mix.right[i] += r;
            }
        }
    }
}

// A ring buffer in which out() gives the value pushed buf.size() pushes ago. Read before pushing
// in each frame, since push overwrites that slot and moves on. The minimum of one slot keeps `at`
// valid.
struct Line {
    std::vector<double> buf;
    std::size_t at = 0;
    explicit Line(std::size_t n) : buf(std::max<std::size_t>(1, n), 0.0) {}
    double out() const { return buf[at]; }
    void push(double x) {
        buf[at] = x;
        if (++at == buf.size()) at = 0;
    }
};

// A feedback comb whose loop is darkened a little on every turn.
struct Comb {
    Line line;
    double store = 0;
    explicit Comb(std::size_t n) : line(n) {}
    double run(double x, double feedback, double damp) {
        const double y = line.out();
        // A one-pole low-pass with a gain of at most 1, so the loop dies away as long as feedback
        // stays below 1.
        store = y * (1 - damp) + store * damp;
        line.push(x + store * feedback);
        return y;
    }
};

struct Allpass {
    Line line;
    explicit Allpass(std::size_t n) : line(n) {}
    double run(double x) {
        const double b = line.out();
        line.push(x + b * 0.5);
        return b - x;
    }
};

// Eight parallel combs and four allpasses a side; the right side's lines are a little longer
// so that the two sides decorrelate.
struct Reverb {
    static constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
    static constexpr int kStereoSpread = 23;
    std::vector<Comb> combsL, combsR;
    std::vector<Allpass> passL, passR;
    double feedback, damp, wet1, wet2;

    Reverb(const ReverbSettings& s, double rate) {
        const double scale = rate / 44100;
        // The line lengths are frames at 44100 Hz; scaling keeps their times equal at other rates,
        // so 1116 becomes 1214 at 48000 Hz.
        auto len = [scale](int n) { return static_cast<std::size_t>(n * scale); };
        for (int n : kCombs) {
            combsL.emplace_back(len(n));
            combsR.emplace_back(len(n + kStereoSpread));
        }
        for (int n : kAllpasses) {
            passL.emplace_back(len(n));
            passR.emplace_back(len(n + kStereoSpread));
        }
        // The range is 0.7 to 0.98, always below 1, so even the largest room decays.
        feedback = 0.7 + 0.28 * std::clamp(s.size, 0.0, 1.0);
        damp = 0.4 * std::clamp(s.damp, 0.0, 1.0);
        const double width = std::clamp(s.width, 0.0, 1.0);
        constexpr double kWet = 0.6;  // about as loud as the dry sound at a send of 1
        // wet1 + wet2 is always 0.6. Width 1 gives 0.6 and 0, keeping the sides apart; width 0
        // gives 0.3 and 0.3, the same signal on both.
        wet1 = kWet * (width / 2 + 0.5);
        wet2 = kWet * ((1 - width) / 2);
    }
    void operator()(double inL, double inR, double& outL, double& outR) {
        // Both sides feed the room as one mono signal, scaled down because eight resonating combs
        // are summed below.
        const double in = (inL + inR) * 0.015;
        double l = 0, r = 0;
        for (std::size_t i = 0; i < combsL.size(); ++i) {
            l += combsL[i].run(in, feedback, damp);
            r += combsR[i].run(in, feedback, damp);
        }
        for (std::size_t i = 0; i < passL.size(); ++i) {
            l = passL[i].run(l);
            r = passR[i].run(r);
        }
        outL = l * wet1 + r * wet2;
        outR = r * wet1 + l * wet2;
    }
};

// The first echo comes out one delay time after the input at full level; only later repeats are
// damped and scaled by feedback.
struct Delay {
    Line left, right;
    double feedback, damp, storeL = 0, storeR = 0;
    bool pingPong;
    Delay(const DelaySettings& s, double rate)
        : left(static_cast<std::size_t>(std::max(1.0, s.seconds * rate))),
          right(static_cast<std::size_t>(std::max(1.0, s.seconds * rate))),
          feedback(std::clamp(s.feedback, 0.0, 0.95)),
          damp(std::clamp(s.damp, 0.0, 0.95)),
          pingPong(s.pingPong) {}
    void operator()(double inL, double inR, double& outL, double& outR) {
        outL = left.out();
        outR = right.out();
        storeL = outL * (1 - damp) + storeL * damp;
        storeR = outR * (1 - damp) + storeR * damp;
        if (pingPong) {
            // The input enters the left line only and each line feeds the other, so echoes
            // alternate left, right, left.
            left.push((inL + inR) * 0.5 + storeR * feedback);
            right.push(storeL * feedback);
        } else {
            left.push(inL + storeL * feedback);
            right.push(inR + storeR * feedback);
        }
    }
};

}  // namespace

double DelaySettings::tailSeconds() const {
    const double f = std::clamp(feedback, 0.0, 0.95);
    // Counts the repeats until the echo has fallen to a thousandth (-60 dB): feedback 0.35 gives
    // about 6.6, so 0.375 s lasts about 2.8 s with the first echo added. The clamp matches the one
    // in Delay and keeps log(f) away from zero; the threshold avoids the log of 0.
    const double echoes = f > 0.001 ? std::log(0.001) / std::log(f) : 1;
    return seconds * (echoes + 1);
}

void addReverb(const ReverbSettings& s, double rate, const Stereo& send, Stereo& mix, bool loop) {
    Reverb reverb(s, rate);
    runCycle(reverb, send, mix, loop, s.tailSeconds() * rate);
}

void addDelay(const DelaySettings& s, double rate, const Stereo& send, Stereo& mix, bool loop) {
    Delay delay(s, rate);
    runCycle(delay, send, mix, loop, s.tailSeconds() * rate);
}

void removeDc(Stereo& mix, double rate, bool loop) {
    const double pole = std::exp(-kTau * 10 / rate);
    for (std::vector<double>* channel : {&mix.left, &mix.right}) {
        std::vector<double>& x = *channel;
        double previous = 0, y = 0;
        // A loop's first turn only settles the filter, as if it had been playing before.
        const std::vector<double> in = loop ? x : std::vector<double>{};
        for (int turn = 0; turn < (loop ? 2 : 1); ++turn)
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double v = loop ? in[i] : x[i];
                // A one-pole high-pass: a constant input cancels out in v - previous, and what is
                // left of y decays by `pole`.
                y = v - previous + pole * y;
                previous = v;
                if (!loop || turn == 1) x[i] = y;
            }
    }
}

void limit(Stereo& mix, double decibels, double rate, bool loop) {
    const auto n = static_cast<long>(mix.size());
    if (n == 0 || decibels <= 0) return;
    std::vector<double> level(static_cast<std::size_t>(n));
    double peak = 0;
    for (long i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Both channels share one level and so one gain, which keeps the stereo balance.
        level[u] = std::max(std::abs(mix.left[u]), std::abs(mix.right[u]));
        peak = std::max(peak, level[u]);
    }
    if (peak <= 0) return;
    // With a peak of 0.8 and 6 dB, the threshold is about 0.4.
    const double threshold = peak * std::pow(10.0, -decibels / 20);
    // The gain each sample needs on its own; outside an unlooped sound nothing is needed.
    auto need = [&](long k) {
        if (loop)
            k = ((k % n) + n) % n;
        else if (k < 0 || k >= n)
            return 1.0;
        const double v = level[static_cast<std::size_t>(k)];
        return v > threshold ? threshold / v : 1.0;
    };
    const long ahead = std::max(1L, std::lround(0.003 * rate));
    // Least need within `ahead` on either side, for the samples -ahead .. n-1 ...
    std::vector<double> least(static_cast<std::size_t>(n + ahead));
    // Values rise from front to back, so the front is the least of the window. An older entry that
    // is no smaller than the new one can never be the least again and is dropped.
    std::deque<std::pair<long, double>> window;
    for (long k = -2 * ahead; k < n + ahead; ++k) {
        const double v = need(k);
        while (!window.empty() && window.back().second >= v) window.pop_back();
        window.emplace_back(k, v);
        const long centre = k - ahead;
        // Before k reaches 0 the window is not yet full.
        if (centre < -ahead) continue;
        while (window.front().first < centre - ahead) window.pop_front();
        least[static_cast<std::size_t>(centre + ahead)] = window.front().second;
    }
    // ... then averaged over the `ahead` before each sample: the gain falls smoothly and is
    // already down when a peak arrives. It recovers over 80 ms.
    std::vector<double> gain(static_cast<std::size_t>(n));
    double sum = 0;
    for (long j = 0; j <= ahead; ++j) sum += least[static_cast<std::size_t>(j)];
    for (long i = 0; i < n; ++i) {
        // Averages the least values centred on i - ahead to i. Each of those windows contains i,
        // so the average is never above what sample i needs.
        gain[static_cast<std::size_t>(i)] = sum / static_cast<double>(ahead + 1);
        // The last sample has no successor, and its index would run past the end of `least`.
        if (i + 1 < n) {
            sum += least[static_cast<std::size_t>(i + 1 + ahead)];
            sum -= least[static_cast<std::size_t>(i)];
        }
    }
    const double recover = 1 - std::exp(-1 / (0.08 * rate));
    double g = 1;
    for (int turn = 0; turn < (loop ? 2 : 1); ++turn)
        for (long i = 0; i < n; ++i) {
            // Drops at once to the planned gain but climbs back slowly, and never exceeds it, so
            // the peaks stay held.
            g = std::min(gain[static_cast<std::size_t>(i)], g + (1 - g) * recover);
            if (turn == (loop ? 1 : 0)) {
                mix.left[static_cast<std::size_t>(i)] *= g;
                mix.right[static_cast<std::size_t>(i)] *= g;
            }
        }
}

}  // namespace engine::synth
