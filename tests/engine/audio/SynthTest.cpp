// The synthesiser's sequencing, tone shaping and mix stages, measured on what they render.
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipCheck.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;
using nlohmann::json;

namespace {

std::shared_ptr<AudioClip> render(const std::string& text) {
    std::string error;
    auto clip = renderRecipe(json::parse(text), "t", &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// The first channel between `from` and `to` seconds, as doubles.
std::vector<double> window(const AudioClip& c, double from, double to) {
    std::vector<double> out;
    const auto ch = static_cast<std::size_t>(c.channels());
    const auto a = static_cast<std::size_t>(from * c.frequency());
    const auto b = std::min(c.frames(), static_cast<std::size_t>(to * c.frequency()));
    for (std::size_t i = a; i < b; ++i) out.push_back(c.samples()[i * ch]);
    return out;
}

double rms(const std::vector<double>& x) {
    double s = 0;
    for (double v : x) s += v * v;
    return x.empty() ? 0 : std::sqrt(s / static_cast<double>(x.size()));
}

// Amplitude of the component at `hz` (a single-bin Fourier transform over a Hann window).
double tone(const std::vector<double>& x, double hz, int rate) {
    double re = 0, im = 0;
    const double n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
        const double a = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += x[i] * w * std::cos(a);
        im += x[i] * w * std::sin(a);
    }
    return 4 * std::hypot(re, im) / n;
}

// Share of the energy in the sample-to-sample change: near 2 for white noise, small for dark.
double brightness(const std::vector<double>& x) {
    double d = 0, e = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        d += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
        e += x[i] * x[i];
    }
    return d / e;
}

}  // namespace

TEST(Synth, StepsPlaceNotesChordsAndRests) {
    // 120 bpm, a step of half a beat is 0.25 s: A4 held two steps, a rest, then a chord.
    auto c = render(R"({ "bpm": 120, "duration": 2, "layers": [ { "wave": "sine",
        "envelope": { "attack": 0.005, "decay": 0.01, "sustain": 1, "release": 0.01 },
        "steps": "A4 - | . C5+E5", "step": 0.5 } ] })");
    const int r = c->frequency();
    const auto held = window(*c, 0.05, 0.45), rest = window(*c, 0.53, 0.72), chord = window(*c, 0.8, 0.98);
    EXPECT_GT(tone(held, 440, r), 5000);
    EXPECT_LT(rms(rest), 50);
    EXPECT_LT(tone(chord, 440, r), 200);
    EXPECT_GT(tone(chord, pitchFrequency("C5"), r), 5000);
    EXPECT_GT(tone(chord, pitchFrequency("E5"), r), 5000);
    EXPECT_LT(rms(window(*c, 1.05, 2)), 50);  // nothing past the last step

    // The same chord given as a list of pitches in a note sounds the same.
    auto listed = render(R"({ "bpm": 120, "duration": 2, "layers": [ { "wave": "sine",
        "envelope": { "attack": 0.005, "decay": 0.01, "sustain": 1, "release": 0.01 },
        "notes": [ { "at": 0, "length": 1, "pitch": "A4" }, { "at": 1.5, "length": 0.5, "pitch": ["C5", "E5"] } ] } ] })");
    EXPECT_EQ(listed->samples(), c->samples());
}

TEST(Synth, ToneShapersDoWhatTheySay) {
    const int r = 44100;
    auto sine = [](const std::string& extra) {
        return render(R"({ "duration": 0.5, "layers": [ { "wave": "sine", "frequency": 440, "length": 0.5,
            "envelope": { "attack": 0.005, "decay": 0.01, "sustain": 1, "release": 0.01 })" +
                      extra + " } ] }");
    };
    const auto plain = window(*sine(""), 0.1, 0.4);
    EXPECT_LT(tone(plain, 1320, r), tone(plain, 440, r) * 0.01);
    // Saturation adds odd harmonics.
    const auto driven = window(*sine(R"(, "drive": 4)"), 0.1, 0.4);
    EXPECT_GT(tone(driven, 1320, r), tone(driven, 440, r) * 0.1);
    // Frequency modulation adds sidebands at the pitch plus and minus the modulator.
    const auto fm = window(*sine(R"(, "fm": { "ratio": 2, "index": 1.5 })"), 0.1, 0.4);
    EXPECT_GT(tone(fm, 1320, r), tone(fm, 440, r) * 0.2);
    // A pitch envelope starts an octave up and settles on the pitch.
    auto dropped = sine(R"(, "pitchEnvelope": { "semitones": 12, "time": 0.02 })");
    EXPECT_GT(tone(window(*dropped, 0.0, 0.012), 880, r), tone(window(*dropped, 0.0, 0.012), 440, r));
    EXPECT_GT(tone(window(*dropped, 0.2, 0.4), 440, r), 20 * tone(window(*dropped, 0.2, 0.4), 880, r));

    // Noise darkens from white through pink to brown.
    auto noise = [](const char* color) {
        return brightness(
            window(*render(std::string(R"({ "duration": 0.5, "layers": [ { "wave": "noise", "color": ")") +
                           color + R"(", "length": 0.5 } ] })"),
                   0.05, 0.45));
    };
    const double white = noise("white"), pink = noise("pink"), brown = noise("brown");
    EXPECT_GT(white, 1.5);
    EXPECT_LT(pink, white / 3);
    EXPECT_LT(brown, pink / 3);

    // An exponential envelope falls fast and then tails off; a straight one is half way at half time.
    auto fall = [](const char* curve) {
        auto c = render(
            std::string(R"({ "duration": 1, "layers": [ { "wave": "sine", "frequency": 200, "length": 1,
            "envelope": { "attack": 0.001, "decay": 1, "sustain": 0, "curve": ")") +
            curve + R"(" } } ] })");
        return rms(window(*c, 0.45, 0.55)) / rms(window(*c, 0.0, 0.05));
    };
    EXPECT_NEAR(fall("linear"), 0.5, 0.05);
    EXPECT_LT(fall("exp"), 0.15);
}

TEST(Synth, SendsRingOnAndLoopsCarryTheirTailsRound) {
    // A 10 ms blip with an echo of 0.25 s: silence, then the echo, then a fainter one.
    auto echo = render(R"({ "duration": 1, "delay": { "time": 0.25, "feedback": 0.5, "damp": 0 },
        "layers": [ { "wave": "sine", "frequency": 1000, "length": 0.01, "delay": 1,
        "envelope": { "attack": 0.001, "decay": 0.001, "sustain": 1, "release": 0.002 } } ] })");
    const double first = rms(window(*echo, 0.25, 0.265)), second = rms(window(*echo, 0.5, 0.515));
    EXPECT_LT(rms(window(*echo, 0.05, 0.24)), 20);
    EXPECT_GT(first, 1000);
    EXPECT_NEAR(second / first, 0.5, 0.1);

    // A note at the end of a loop, sent to the room: its tail is heard at the start, and the
    // loop joins; the dry-only loop is silent there.
    const std::string loop = R"({ "loop": true, "duration": 2, "reverb": { "size": 0.7 }, "layers": [
        { "wave": "saw", "frequency": 220, "start": 1.6, "length": 0.3, "reverb": REV } ] })";
    auto wet = render(std::string(loop).replace(loop.find("REV"), 3, "1"));
    auto dry = render(std::string(loop).replace(loop.find("REV"), 3, "0"));
    EXPECT_GT(rms(window(*wet, 0.0, 0.2)), 300);
    EXPECT_LT(rms(window(*dry, 0.05, 0.2)), 5);
    EXPECT_TRUE(ClipCheck::of(*wet).joinsSmoothly());
    // Without a duration an unlooped sound lasts until the room has gone quiet.
    auto tail = render(
        R"({ "reverb": { "size": 0.7 }, "layers": [ { "wave": "saw", "length": 0.1, "reverb": 1 } ] })");
    EXPECT_GT(tail->length(), 1.0f);
    EXPECT_LT(std::abs(tail->samples().back()), 30);
}

TEST(Synth, LimiterLiftsTheBodyUnderAPeakWithoutClipping) {
    // A quiet hum with one loud blip: pressing the blip down lets the hum come up.
    auto mix = [](double limit) {
        return render(R"({ "duration": 1, "limit": )" + std::to_string(limit) + R"(, "layers": [
            { "wave": "sine", "frequency": 200, "length": 1, "volume": 0.1 },
            { "wave": "sine", "frequency": 1000, "start": 0.5, "length": 0.02, "volume": 1 } ] })");
    };
    auto plain = mix(0), limited = mix(12);
    const double body = rms(window(*plain, 0.1, 0.4)), lifted = rms(window(*limited, 0.1, 0.4));
    EXPECT_NEAR(lifted / body, std::pow(10.0, 12.0 / 20), 0.4);
    const auto check = ClipCheck::of(*limited);
    EXPECT_NEAR(check.peakDb, -1, 0.05);
    // The gain falls and recovers smoothly: no sample-to-sample jump beyond what the tones make.
    int jump = 0;
    const auto& s = limited->samples();
    for (std::size_t i = 1; i < s.size(); ++i) jump = std::max(jump, std::abs(s[i] - s[i - 1]));
    EXPECT_LT(jump, 32767 * 0.891 * 2 * std::numbers::pi * 1000 / 44100 * 1.2);
}

TEST(Synth, ClipCheckFindsClicksAndOffsets) {
    // One second of sine: 220 cycles join their start, 220.5 cycles jump at the join.
    auto sine = [](double hz, double offset) {
        std::vector<std::int16_t> s(44100);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<std::int16_t>(std::lround(
                16000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100) + offset));
        return AudioClip("s", 1, 44100, std::move(s));
    };
    const auto good = ClipCheck::of(sine(220, 0)), bad = ClipCheck::of(sine(220.5, 0));
    EXPECT_TRUE(good.joinsSmoothly());
    EXPECT_FALSE(bad.joinsSmoothly());
    EXPECT_NEAR(good.peakDb, 20 * std::log10(16000.0 / 32767), 0.01);
    EXPECT_NEAR(good.dcOffset, 0, 1e-4);
    EXPECT_NEAR(ClipCheck::of(sine(220, 1000)).dcOffset, 1000.0 / 32767, 1e-4);
}

TEST(Synth, UnreadableShapesAreRefusedByName) {
    struct Case {
        const char* layer;
        const char* named;
    };
    for (const Case& c : {Case{R"("wave": "noise", "color": "purple")", "purple"},
                          Case{R"("envelope": { "curve": "wobbly" })", "wobbly"},
                          Case{R"("steps": "C4 - H2")", "H2"}, Case{R"("steps": "C4+Q4")", "C4+Q4"},
                          Case{R"("notes": [ { "pitch": ["C4", "nine"] } ])", "pitch"}}) {
        std::string error;
        EXPECT_FALSE(
            renderRecipe(json::parse(std::string(R"({ "layers": [ { )") + c.layer + " } ] }"), "x", &error))
            << c.layer;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}
