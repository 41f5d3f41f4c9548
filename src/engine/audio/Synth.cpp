/*
 * Turns a JSON recipe into 16-bit PCM. renderRecipe reads the settings and has readLayer turn each
 * layer into a Layer with its notes in seconds; renderNote then adds the notes one by one into
 * three buses, dry, reverb and delay. The effects run over whole buses afterwards, the delay first
 * because its echoes feed the reverb, and DC removal, limiting and scaling to the peak come last.
 * One Rng runs through all the notes, so a recipe gives the same sound each time, and a change in
 * the order of layers or notes changes the noise and the starting phases.
 */
#include "engine/audio/Synth.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthEffects.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMaxSeconds = 600;

// SplitMix64: the state moves by a fixed odd step and the output is a mix of it, so a state of
// zero works as well as another.
struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits, as many as a double holds exactly, over 2^53.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Noise { White, Pink, Brown };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;
    bool exponential = false;
    // From 1 to 0 over u in [0, 1]: a straight line, or a curve that falls fast and then tails off.
    double fall(double u) const {
        if (!exponential) return 1 - u;
        constexpr double k = 5, floor = 0.006737946999085467;  // e^-5
        // Less the floor and scaled back up, so that the curve ends at exactly 0 and not at e^-5.
        // Halfway it stands at about 0.076, where the line has 0.5.
        return (std::exp(-k * u) - floor) / (1 - floor);
    }
    // Level at `t` seconds into a note held for `gate` seconds.
    double at(double t, double gate) const {
        auto held = [this](double x) {
            if (x < attack) return x / attack;
            x -= attack;
            if (x < decay) return sustain + (1 - sustain) * fall(x / decay);
            return sustain;
        };
        if (t < gate) return held(t);
        const double r = t - gate;
        if (r >= release) return 0.0;
        // The release falls from the level reached at the gate, not from the sustain level, so a
        // note let go during its attack does not jump. With an attack of 0.1, a gate of 0.05 and a
        // linear release of 0.2, the level at 0.15 is 0.5 * 0.5 = 0.25.
        return held(gate) * fall(r / release);
    }
};

// Times are in seconds and the frequency in Hz. The length leaves out the release, which
// renderNote adds, and velocity is a plain factor on the level.
struct Note {
    double at = 0, length = 0, frequency = 0, velocity = 1;
};

// readLayer brings the values into range and renderNote relies on it without looking again, for
// instance on at least one voice and a cutoff above zero.
struct Layer {
    Wave wave = Wave::Sine;
    Noise color = Noise::White;
    double volume = 1, pan = 0, duty = 0.5;
    double reverbSend = 0, delaySend = 0, drive = 0;
    double frequencyEnd = 0;  // 0: no sweep
    bool expSweep = true;
    double pitchSemitones = 0, pitchTime = 0.05;
    double fmRatio = 1, fmIndex = 0, fmDecay = 0;
    int voices = 1;
    double spread = 0;
    double vibratoRate = 0, vibratoDepth = 0;
    Envelope env;
    FilterType filter = FilterType::None;
    // A cutoffEnd of 0 means no sweep; a filterTime of 0 lets the sweep last as long as the note.
    double cutoff = 1000, cutoffEnd = 0, q = 0.7071, filterTime = 0;
    std::vector<Note> notes;
};

// Where a layer's notes go: straight to the mix, and its sends to the room and the echo.
struct Buses {
    synth::Stereo dry, reverb, delay;
    // The three buses grow together and never shrink here, so an index that fits the dry bus fits
    // the sends too.
    void fit(std::size_t n) {
        if (dry.size() >= n) return;
        dry.resize(n);
        reverb.resize(n);
        delay.resize(n);
    }
};

// A value that is missing, of another type or not finite gives the fallback and no error.
double num(const Json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    return std::isfinite(v) ? v : fallback;
}

std::string text(const Json& j, const char* key, std::string fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Bandlimited step correction for square and saw edges.
double polyBlep(double t, double dt) {
    // t is the phase and dt its step per sample; only the sample on either side of the wrap is
    // changed. With a dt of 0.1, a phase of 0.05 gives -0.25 and one of 0.95 gives 0.25, which
    // rounds off the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// White noise shaped to a colour; one per voice.
struct ColouredNoise {
    Noise color = Noise::White;
    double b[7] = {};
    double next(Rng& rng) {
        const double w = rng.uniform() * 2 - 1;
        switch (color) {
            case Noise::White:
                return w;
            case Noise::Pink: {  // a sum of one-pole filters that falls 3 dB an octave
                b[0] = 0.99886 * b[0] + w * 0.0555179;
                b[1] = 0.99332 * b[1] + w * 0.0750759;
                b[2] = 0.96900 * b[2] + w * 0.1538520;
                b[3] = 0.86650 * b[3] + w * 0.3104856;
                b[4] = 0.55000 * b[4] + w * 0.5329522;
                b[5] = -0.7616 * b[5] - w * 0.0168980;
                const double p = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
                // Stored after the sum, so that the sum takes the white noise of the sample
                // before.
                b[6] = w * 0.115926;
                return p * 0.11;
            }
            case Noise::Brown:  // leaky integration: 6 dB an octave
                // The division is the leak; without it the running sum would wander off without
                // limit.
                b[0] = (b[0] + 0.02 * w) / 1.02;
                return b[0] * 3.5;
        }
        return w;
    }
};

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    // Sets the coefficients and leaves z1 and z2 alone, so the cutoff can move in the middle of a
    // note without a break in the sound.
    void set(FilterType type, double cutoff, double q, double rate) {
        // Kept below half the sample rate, where the formulas stop working: at 44100 the highest
        // cutoff is 19845.
        const double f = std::clamp(cutoff, 10.0, rate * 0.45);
        const double w = kTau * f / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(0.05, q));
        const double a0 = 1 + alpha;
        switch (type) {
            case FilterType::Lowpass:
                b0 = (1 - cw) / 2 / a0, b1 = (1 - cw) / a0, b2 = b0;
                break;
            case FilterType::Highpass:
                b0 = (1 + cw) / 2 / a0, b1 = -(1 + cw) / a0, b2 = b0;
                break;
            case FilterType::Bandpass:
                b0 = alpha / a0, b1 = 0, b2 = -alpha / a0;
                break;
            case FilterType::None:
                b0 = 1, b1 = b2 = 0;
                break;
        }
        a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
    }
    double run(double x) {  // transposed direct form II
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The frequencies of a pitch or a chord, or nothing when one of them is unreadable.
std::vector<double> chord(const Json& pitch) {
    std::vector<double> out;
    auto one = [&out](const Json& p) {
        const double f = pitchFrequency(p);
        if (f <= 0) return false;
        out.push_back(f);
        return true;
    };
    if (pitch.is_array()) {
        for (const auto& p : pitch)
            if (!one(p)) return {};
    } else if (pitch.is_string() && pitch.get<std::string>().find('+') != std::string::npos) {
        // "C4+E4+G4" gives three frequencies. One bad part drops the whole chord, so that callers
        // can take an empty result as an error.
        std::stringstream parts(pitch.get<std::string>());
        for (std::string p; std::getline(parts, p, '+');)
            if (!one(p)) return {};
    } else if (!one(pitch)) {
        return {};
    }
    return out;
}

// A step sequence: each token one step long, from `start` (all in seconds).
bool readSteps(const std::string& steps, double start, double step, double gate, double frequency,
               std::vector<Note>& out, std::string& error) {
    std::string cleaned = steps;
    // Bars only help the reader of a recipe and take no time.
    std::replace(cleaned.begin(), cleaned.end(), '|', ' ');
    std::stringstream tokens(cleaned);
    std::size_t index = 0;
    std::size_t open = out.size();  // the notes of the step last started, held by "-"
    std::size_t held = 0;
    // Gives the notes of the last step their length, all those of a chord alike: held over two
    // steps of 0.5 s at a gate of 0.8, each lasts 0.8 s.
    auto close = [&] {
        for (std::size_t i = open; i < out.size(); ++i)
            out[i].length = static_cast<double>(held) * step * gate;
        open = out.size();
        held = 0;
    };
    // With steps of 0.5 s from 0 and a gate of 1, "C4 - . x" puts C4 at 0 for 1 s and x at 1.5 for
    // 0.5 s. The index counts rests and holds too, which keeps later notes in their place.
    for (std::string t; tokens >> t; ++index) {
        if (t == "-") {
            // After a rest or at the very start nothing is held, and the step passes in silence.
            if (held > 0) ++held;
            continue;
        }
        close();
        if (t == ".") continue;
        std::vector<double> freqs;
        double velocity = 1;
        // Both play the layer's own frequency, the second at half the velocity.
        if (t == "x" || t == "o") {
            freqs = {frequency};
            velocity = t == "x" ? 1.0 : 0.5;
        } else {
            freqs = chord(Json(t));
            if (freqs.empty()) {
                error = "unreadable step '" + t + "'";
                return false;
            }
        }
        for (double f : freqs)
            out.push_back(Note{start + static_cast<double>(index) * step, step, f, velocity});
        held = 1;
    }
    close();
    return true;
}

// Numbers out of range are clamped silently, while unknown names and unreadable pitches set the
// error, after which the layer is not to be used. Note starts, lengths, steps and repeats are in
// beats and are multiplied by `beat`; envelope, pitch, FM and filter times stay in seconds.
Layer readLayer(const Json& j, double beat, std::string& error) {
    Layer l;
    const std::string wave = text(j, "wave", "sine");
    if (wave == "sine")
        l.wave = Wave::Sine;
    else if (wave == "square")
        l.wave = Wave::Square;
    else if (wave == "saw")
        l.wave = Wave::Saw;
    else if (wave == "triangle")
        l.wave = Wave::Triangle;
    else if (wave == "noise")
        l.wave = Wave::Noise;
    else
        error = "unknown wave '" + wave + "'";
    const std::string color = text(j, "color", "white");
    if (color == "white")
        l.color = Noise::White;
    else if (color == "pink")
        l.color = Noise::Pink;
    else if (color == "brown")
        l.color = Noise::Brown;
    else
        error = "unknown noise colour '" + color + "'";
    l.volume = std::max(0.0, num(j, "volume", 1));
    l.pan = std::clamp(num(j, "pan", 0), -1.0, 1.0);
    l.reverbSend = std::clamp(num(j, "reverb", 0), 0.0, 4.0);
    l.delaySend = std::clamp(num(j, "delay", 0), 0.0, 4.0);
    l.drive = std::clamp(num(j, "drive", 0), 0.0, 50.0);
    l.duty = std::clamp(num(j, "duty", 0.5), 0.01, 0.99);
    l.frequencyEnd = std::max(0.0, num(j, "frequencyEnd", 0));
    l.expSweep = text(j, "sweep", "exp") != "linear";
    if (auto p = j.find("pitchEnvelope"); p != j.end() && p->is_object()) {
        // The fallback is 12 and not the 0 of Layer, so an empty object already turns the pitch
        // envelope on.
        l.pitchSemitones = std::clamp(num(*p, "semitones", 12), -96.0, 96.0);
        l.pitchTime = std::max(0.0005, num(*p, "time", 0.05));
    }
    if (auto f = j.find("fm"); f != j.end() && f->is_object()) {
        l.fmRatio = std::clamp(num(*f, "ratio", 1), 0.0, 64.0);
        l.fmIndex = std::clamp(num(*f, "index", 1), 0.0, 100.0);
        l.fmDecay = std::max(0.0, num(*f, "decay", 0));
    }
    l.voices = std::clamp(static_cast<int>(num(j, "voices", 1)), 1, 16);
    l.spread = num(j, "spread", 0);
    if (auto v = j.find("vibrato"); v != j.end() && v->is_object()) {
        l.vibratoRate = std::max(0.0, num(*v, "rate", 5));
        l.vibratoDepth = num(*v, "depth", 0);
    }
    if (auto e = j.find("envelope"); e != j.end() && e->is_object()) {
        l.env.attack = num(*e, "attack", l.env.attack);
        l.env.decay = num(*e, "decay", l.env.decay);
        l.env.sustain = std::clamp(num(*e, "sustain", l.env.sustain), 0.0, 1.0);
        l.env.release = num(*e, "release", l.env.release);
        const std::string curve = text(*e, "curve", "linear");
        if (curve != "linear" && curve != "exp") error = "unknown envelope curve '" + curve + "'";
        l.env.exponential = curve == "exp";
    }
    // A note that starts from silence never clicks.
    l.env.attack = std::max(0.001, l.env.attack);
    l.env.decay = std::max(0.001, l.env.decay);
    // Long enough for the note to fall to zero instead of being cut off.
    l.env.release = std::max(0.002, l.env.release);
    if (auto f = j.find("filter"); f != j.end() && f->is_object()) {
        const std::string type = text(*f, "type", "lowpass");
        if (type == "lowpass")
            l.filter = FilterType::Lowpass;
        else if (type == "highpass")
            l.filter = FilterType::Highpass;
        else if (type == "bandpass")
            l.filter = FilterType::Bandpass;
        else
            error = "unknown filter '" + type + "'";
        l.cutoff = std::max(10.0, num(*f, "cutoff", 1000));
        l.cutoffEnd = std::max(0.0, num(*f, "cutoffEnd", 0));
        l.q = num(*f, "q", 0.7071);
        l.filterTime = std::max(0.0, num(*f, "time", 0));
    }
    const double baseFreq = std::max(0.0, num(j, "frequency", 440));
    // Steps win over notes, and a layer with neither plays a single note.
    if (auto st = j.find("steps"); st != j.end()) {
        if (!st->is_string()) {
            error = "steps are a text";
            return l;
        }
        // At 120 beats a minute a beat is 0.5 s, so the fallback step of 0.25 lasts 0.125 s.
        const double step = std::max(1e-4, num(j, "step", 0.25)) * beat;
        const double gate = std::clamp(num(j, "gate", 1), 0.01, 1.0);
        if (!readSteps(st->get<std::string>(), std::max(0.0, num(j, "start", 0)) * beat, step, gate, baseFreq,
                       l.notes, error))
            return l;
    } else if (auto ns = j.find("notes"); ns != j.end() && ns->is_array()) {
        for (const auto& n : *ns) {
            if (!n.is_object()) continue;
            Note note;
            note.at = std::max(0.0, num(n, "at", 0)) * beat;
            note.length = std::max(0.0, num(n, "length", 1)) * beat;
            note.velocity = std::clamp(num(n, "velocity", 1), 0.0, 4.0);
            if (!n.contains("pitch")) {
                note.frequency = baseFreq;
                l.notes.push_back(note);
                continue;
            }
            const auto freqs = chord(n["pitch"]);
            if (freqs.empty()) {
                // Reading goes on, but renderRecipe refuses the recipe once the error is set.
                error = "unreadable pitch in notes";
                continue;
            }
            for (double f : freqs) {
                note.frequency = f;
                l.notes.push_back(note);
            }
        }
    } else {
        Note note;
        note.at = std::max(0.0, num(j, "start", 0)) * beat;
        note.length = std::max(0.0, num(j, "length", 0.25)) * beat;
        note.frequency = baseFreq;
        l.notes.push_back(note);
    }
    const int repeat = std::clamp(static_cast<int>(num(j, "repeat", 1)), 1, 4096);
    const double every = std::max(0.0, num(j, "every", 0)) * beat;
    if (repeat > 1 && every > 0) {
        // The count is taken before the loop, so that copies are not copied again. A repeat of 3
        // every 4 beats of 0.5 s adds the notes 2 s and 4 s later.
        const std::size_t n = l.notes.size();
        for (int r = 1; r < repeat; ++r)
            for (std::size_t i = 0; i < n; ++i) {
                Note copy = l.notes[i];
                copy.at += every * r;
                l.notes.push_back(copy);
            }
    }
    // Checked after the repeats, since they can carry a note far out and renderRecipe sizes its
    // buffers by the last note's end.
    for (const auto& n : l.notes)
        if (n.at + n.length + l.env.release > kMaxSeconds) error = "a note lies past ten minutes";
    return l;
}

// Adds one note to the buses. For each sample the voices are summed and filtered, then shaped by
// the envelope, driven, scaled and panned; what the buses held before stays.
void renderNote(const Layer& l, const Note& n, double rate, Rng& rng, Buses& out) {
    const double span = n.length + l.env.release;
    const auto first = static_cast<std::size_t>(std::llround(n.at * rate));
    const auto count = static_cast<std::size_t>(std::ceil(span * rate));
    out.fit(first + count);
    const double angle = (l.pan + 1) * std::numbers::pi / 4;  // equal power
    // In the middle both gains are 1; hard right the left is 0 and the right about 1.41, so the
    // power stays the same across the field.
    const double gl = std::cos(angle) * std::numbers::sqrt2, gr = std::sin(angle) * std::numbers::sqrt2;
    // Voices out of phase with each other add up in power, not in level, hence the root: four
    // voices are each halved.
    const double amp = l.volume * n.velocity / std::sqrt(static_cast<double>(l.voices));
    // Undoes the change of level in tanh at full scale, so that an input of 1 comes out as 1 at
    // whatever drive.
    const double driveNorm = l.drive > 0 ? 1 / std::tanh(l.drive) : 1;

    std::vector<double> phase(static_cast<std::size_t>(l.voices));
    std::vector<double> modPhase(static_cast<std::size_t>(l.voices), 0.0);
    std::vector<double> detune(static_cast<std::size_t>(l.voices), 1.0);
    std::vector<ColouredNoise> noise(static_cast<std::size_t>(l.voices), ColouredNoise{l.color, {}});
    for (int v = 0; v < l.voices; ++v) {
        // Several voices starting in phase would begin with one loud peak; a single voice starts
        // at zero and draws no random number.
        phase[static_cast<std::size_t>(v)] = l.voices > 1 ? rng.uniform() : 0.0;
        if (l.voices > 1) {
            // Spread evenly from one side to the other: three voices with a spread of 20 lie at
            // -20, 0 and 20 cents.
            const double cents = l.spread * (2.0 * v / (l.voices - 1) - 1.0);
            detune[static_cast<std::size_t>(v)] = std::pow(2.0, cents / 1200);
        }
    }
    // Level, frequency and modulation index at `t`: computed every few samples and joined by
    // straight lines, which is finer than the ear can tell and spares most of the cost.
    struct Control {
        double e, f, index;
    };
    auto control = [&](double t) {
        // Stays at 1 through the release, so a sweep holds its last frequency there; a note of no
        // length is at its end from the outset.
        const double progress = n.length > 0 ? std::min(1.0, t / n.length) : 1.0;
        // Halfway from 400 to 100 Hz the exponential sweep is at 200 and the linear one at 250.
        double f = n.frequency;
        if (l.frequencyEnd > 0 && n.frequency > 0)
            f = l.expSweep ? n.frequency * std::pow(l.frequencyEnd / n.frequency, progress)
                           : n.frequency + (l.frequencyEnd - n.frequency) * progress;
        // Twelve semitones start the note an octave up; after one pitchTime the factor is down to
        // about 1.29, and it goes on toward 1.
        if (l.pitchSemitones != 0) f *= std::exp2(l.pitchSemitones / 12 * std::exp(-t / l.pitchTime));
        if (l.vibratoDepth != 0)
            f *= std::pow(2.0, l.vibratoDepth * std::sin(kTau * l.vibratoRate * t) / 1200);
        const double index = l.fmDecay > 0 ? l.fmIndex * std::exp(-t / l.fmDecay) : l.fmIndex;
        return Control{l.env.at(t, n.length), f, index};
    };
    constexpr std::size_t kBlock = 8;
    // `to` starts out as the control at zero because the first block moves it into `from`. At
    // sample 8 the pair stands for samples 8 and 16, and sample 12 takes the mean of the two.
    Control from{}, to = control(0);
    Biquad filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const std::size_t within = i % kBlock;
        if (within == 0) {
            from = to;
            to = control(static_cast<double>(i + kBlock) / rate);
        }
        const double w = static_cast<double>(within) / kBlock;
        const double e = from.e + (to.e - from.e) * w;
        const double f = from.f + (to.f - from.f) * w;
        const double index = from.index + (to.index - from.index) * w;
        const double progress = n.length > 0 ? std::min(1.0, t / n.length) : 1.0;
        double s = 0;
        for (std::size_t v = 0; v < phase.size(); ++v) {
            // At most half a cycle per sample, the highest frequency the rate can carry. It also
            // means that one subtraction is enough to bring the phase back below 1.
            const double dt = std::min(0.5, f * detune[v] / rate);
            double& p = phase[v];
            switch (l.wave) {
                case Wave::Sine:
                    if (index > 0) {
                        // The modulator shifts the phase of the carrier and does not touch its
                        // step, so the pitch stays put however large the index is.
                        s += std::sin(kTau * p + index * std::sin(kTau * modPhase[v]));
                        modPhase[v] += dt * l.fmRatio;
                        // A ratio of up to 64 can move this phase by many cycles in one sample,
                        // hence floor and not a single subtraction.
                        modPhase[v] -= std::floor(modPhase[v]);
                    } else {
                        s += std::sin(kTau * p);
                    }
                    break;
                case Wave::Saw:
                    s += 2 * p - 1 - polyBlep(p, dt);
                    break;
                case Wave::Square: {
                    double q = p < l.duty ? 1.0 : -1.0;
                    q += polyBlep(p, dt);
                    // The falling edge lies at the duty; the shifted phase is 0 there, and the
                    // minus sign turns the correction over.
                    q -= polyBlep(std::fmod(p + 1 - l.duty, 1.0), dt);
                    s += q;
                    break;
                }
                case Wave::Triangle:
                    // Runs from -1 at phase 0 to 1 at 0.5 and back. It has corners but no jump, so
                    // it needs no step correction.
                    s += 1 - 4 * std::abs(p - 0.5);
                    break;
                case Wave::Noise:
                    s += noise[v].next(rng);
                    break;
            }
            p += dt;
            if (p >= 1) p -= 1;
        }
        if (l.filter != FilterType::None) {
            // Coefficients are costly to work out, so they are renewed every 16 samples; sample 0
            // is one of these, which sets the filter before its first run.
            if (i % 16 == 0) {
                double c = l.cutoff;
                const double fp = l.filterTime > 0 ? std::min(1.0, t / l.filterTime) : progress;
                // The sweep is even in pitch: halfway from 1000 to 4000 Hz it stands at 2000.
                if (l.cutoffEnd > 0) c = l.cutoff * std::pow(l.cutoffEnd / l.cutoff, fp);
                filter.set(l.filter, c, l.q, rate);
            }
            s = filter.run(s);
        }
        double o = s * e;
        // Drive comes after the envelope, so a note distorts less as it fades, and before the
        // volume, which therefore changes the loudness but not the tone.
        if (l.drive > 0) o = std::tanh(o * l.drive) * driveNorm;
        o *= amp;
        const std::size_t at = first + i;
        out.dry.left[at] += o * gl;
        out.dry.right[at] += o * gr;
        // The sends are taken after volume and pan, so a quieter layer is quieter in the effects
        // too.
        if (l.reverbSend > 0) {
            out.reverb.left[at] += o * gl * l.reverbSend;
            out.reverb.right[at] += o * gr * l.reverbSend;
        }
        if (l.delaySend > 0) {
            out.delay.left[at] += o * gl * l.delaySend;
            out.delay.right[at] += o * gr * l.delaySend;
        }
    }
}

}  // namespace

// Takes a MIDI number or a note name and returns 0 for what it cannot read. "A4" is 12 * 5 + 9 =
// 69 and gives 440 Hz; "Bb3" is 12 * 4 + 11 - 1 = 58 and gives about 233 Hz.
float pitchFrequency(const Json& pitch) {
    double midi = -1;
    if (pitch.is_number()) {
        midi = pitch.get<double>();
    } else if (pitch.is_string()) {
        const std::string s = pitch.get<std::string>();
        static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (s.empty()) return 0;
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        if (letter < 'A' || letter > 'G') return 0;
        int semis = steps[letter - 'A'];
        std::size_t i = 1;
        while (i < s.size() && (s[i] == '#' || s[i] == 'b')) semis += s[i++] == '#' ? 1 : -1;
        if (i >= s.size()) return 0;
        int octave = 0;
        try {
            std::size_t used = 0;
            octave = std::stoi(s.substr(i), &used);
            // stoi stops at the first character it cannot use, so without this "C4x" would pass as
            // C4.
            if (used != s.size() - i) return 0;
        } catch (const std::exception&) {
            return 0;
        }
        midi = 12.0 * (octave + 1) + semis;
    }
    // Written as a negated test so that a value that is not a number is refused too; a pitch of
    // another type still has the -1 from the top.
    if (!(midi >= 0 && midi <= 140)) return 0;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12));
}

std::shared_ptr<AudioClip> renderRecipe(const Json& recipe, std::string name, std::string* error,
                                        std::stop_token stop) {
    auto fail = [error](std::string m) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!recipe.is_object()) return fail("a recipe is an object");
    const double rate = std::clamp(num(recipe, "sampleRate", 44100), 8000.0, 96000.0);
    const bool stereo = recipe.value("stereo", false);
    const bool loop = recipe.value("loop", false);
    const double bpm = num(recipe, "bpm", 0);
    // Without a tempo a beat is one second, and the recipe's times can be read as seconds.
    const double beat = bpm > 0 ? 60.0 / bpm : 1.0;
    const double peakDb = std::min(0.0, num(recipe, "peak", -1));
    const double limitDb = std::clamp(num(recipe, "limit", 0), 0.0, 40.0);
    Rng rng{static_cast<std::uint64_t>(num(recipe, "seed", 1)) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull};

    synth::ReverbSettings room;
    if (auto r = recipe.find("reverb"); r != recipe.end() && r->is_object()) {
        room.size = num(*r, "size", room.size);
        room.damp = num(*r, "damp", room.damp);
        room.width = num(*r, "width", room.width);
    }
    synth::DelaySettings echo;
    if (auto d = recipe.find("delay"); d != recipe.end() && d->is_object()) {
        echo.seconds = std::clamp(num(*d, "time", echo.seconds) * beat, 0.001, 10.0);
        echo.feedback = num(*d, "feedback", echo.feedback);
        echo.damp = num(*d, "damp", echo.damp);
        echo.pingPong = d->value("pingPong", false);
    }

    auto layers = recipe.find("layers");
    if (layers == recipe.end() || !layers->is_array() || layers->empty())
        return fail("a recipe needs layers");
    std::vector<Layer> parsed;
    bool sendsReverb = false, sendsDelay = false;
    double end = 0;
    std::string problem;
    for (const auto& lj : *layers) {
        if (!lj.is_object()) return fail("a layer is an object");
        parsed.push_back(readLayer(lj, beat, problem));
        if (!problem.empty()) return fail(problem);
        const Layer& l = parsed.back();
        sendsReverb = sendsReverb || l.reverbSend > 0;
        sendsDelay = sendsDelay || l.delaySend > 0;
        for (const auto& n : l.notes) end = std::max(end, n.at + n.length + l.env.release);
    }
    Buses buses;
    // The two spare frames cover the separate rounding of a note's start and its length in
    // renderNote, so the buses need not grow while notes are added.
    buses.fit(static_cast<std::size_t>(std::ceil(end * rate)) + 2);
    for (const Layer& l : parsed)
        for (const auto& n : l.notes) {
            if (stop.stop_requested()) return fail("stopped");
            renderNote(l, n, rate, rng, buses);
        }
    const double given = num(recipe, "duration", 0) * beat;
    if (given > kMaxSeconds) return fail("longer than ten minutes");
    double tail = 0;  // what the effects ring on after the last note
    if (sendsDelay) tail += echo.tailSeconds();
    if (sendsReverb) tail += room.tailSeconds();
    // A duration of 8 beats at 120 a minute and 44100 Hz gives 176400 frames. With none given, the
    // last note and the ringing of the effects set the length.
    std::size_t frames = given > 0 ? static_cast<std::size_t>(std::llround(given * rate))
                                   : buses.dry.size() + static_cast<std::size_t>(tail * rate);
    if (frames == 0) return fail("the recipe makes no sound");
    // Only grows the buses: sound past the wanted end is still there for the loop or the fade
    // below.
    buses.fit(frames);

    if (loop) {
        // What rings past the end continues at the start, so the end runs into the start.
        for (synth::Stereo* bus : {&buses.dry, &buses.reverb, &buses.delay}) {
            for (std::size_t i = frames; i < bus->size(); ++i) {
                // The remainder folds a tail longer than the loop as often as needed: with 100
                // frames, frame 230 is added to frame 30.
                bus->left[i % frames] += bus->left[i];
                bus->right[i % frames] += bus->right[i];
            }
            bus->left.resize(frames);
            bus->right.resize(frames);
        }
    }
    synth::Stereo& mix = buses.dry;
    if (sendsDelay) {
        // The echoes are also heard in the room.
        synth::Stereo echoes;
        echoes.resize(buses.delay.size());
        synth::addDelay(echo, rate, buses.delay, echoes, loop);
        // The room gets the echoes at half level. This has to come before addReverb, which reads
        // that bus.
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            mix.left[i] += echoes.left[i];
            mix.right[i] += echoes.right[i];
            buses.reverb.left[i] += echoes.left[i] * 0.5;
            buses.reverb.right[i] += echoes.right[i] * 0.5;
        }
    }
    if (stop.stop_requested()) return fail("stopped");
    if (sendsReverb) synth::addReverb(room, rate, buses.reverb, mix, loop);
    if (!loop && mix.size() > frames) {
        // Cut short by the duration: a short fade so that the cut does not click.
        const std::size_t fade = std::min(frames, static_cast<std::size_t>(rate * 0.005));
        for (std::size_t i = 0; i < fade; ++i) {
            // Counted back from the end: the last frame is multiplied by 0, and at 44100 Hz the
            // fade reaches 220 frames back.
            const double g = static_cast<double>(i) / static_cast<double>(fade);
            mix.left[frames - 1 - i] *= g;
            mix.right[frames - 1 - i] *= g;
        }
    }
    mix.left.resize(frames);
    mix.right.resize(frames);
    if (!stereo)
        for (std::size_t i = 0; i < frames; ++i)
            mix.left[i] = mix.right[i] = (mix.left[i] + mix.right[i]) * 0.5;
    // Done before the conversion, since lround has no defined result for such a sample.
    for (std::size_t i = 0; i < frames; ++i)
        if (!std::isfinite(mix.left[i]) || !std::isfinite(mix.right[i]))
            return fail("the recipe makes a sample that is not a number");
    // The peak is measured only after these two, because either can change the highest sample.
    synth::removeDc(mix, rate, loop);
    synth::limit(mix, limitDb, rate, loop);

    double peak = 0;
    for (std::size_t i = 0; i < frames; ++i)
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    // A peak of -1 dB makes the target about 29204.
    const double target = std::pow(10.0, peakDb / 20) * 32767.0;
    // Both channels share the gain, which keeps their balance; near silence it is 0, to avoid a
    // division by nothing.
    const double gain = peak > 1e-12 ? target / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(frames * (stereo ? 2 : 1));
    auto toPcm = [gain](double v) {
        // Clamped before the cast, which would otherwise wrap a value out of range to the opposite
        // sign.
        return static_cast<std::int16_t>(std::clamp(std::lround(v * gain), -32767l, 32767l));
    };
    for (std::size_t i = 0; i < frames; ++i) {
        pcm.push_back(toPcm(mix.left[i]));
        if (stereo) pcm.push_back(toPcm(mix.right[i]));
    }
    return std::make_shared<AudioClip>(std::move(name), stereo ? 2 : 1, static_cast<int>(rate),
                                       std::move(pcm));
}

}  // namespace engine
