#include "engine/audio/Synth.h"

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMaxSeconds = 600;

struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;
    // Level at `t` seconds into a note held for `gate` seconds.
    double at(double t, double gate) const {
        auto held = [this](double x) {
            if (x < attack) return x / attack;
            x -= attack;
            if (x < decay) return 1 + (sustain - 1) * (x / decay);
            return sustain;
        };
        if (t < gate) return held(t);
        const double r = t - gate;
        if (r >= release) return 0.0;
        return held(gate) * (1 - r / release);
    }
};

struct Note {
    double at = 0, length = 0, frequency = 0, velocity = 1;
};

struct Layer {
    Wave wave = Wave::Sine;
    double volume = 1, pan = 0, duty = 0.5;
    double frequencyEnd = 0;  // 0: no sweep
    bool expSweep = true;
    int voices = 1;
    double spread = 0;
    double vibratoRate = 0, vibratoDepth = 0;
    Envelope env;
    FilterType filter = FilterType::None;
    double cutoff = 1000, cutoffEnd = 0, q = 0.7071;
    std::vector<Note> notes;
};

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

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void set(FilterType type, double cutoff, double q, double rate) {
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
    l.volume = std::max(0.0, num(j, "volume", 1));
    l.pan = std::clamp(num(j, "pan", 0), -1.0, 1.0);
    l.duty = std::clamp(num(j, "duty", 0.5), 0.01, 0.99);
    l.frequencyEnd = std::max(0.0, num(j, "frequencyEnd", 0));
    l.expSweep = text(j, "sweep", "exp") != "linear";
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
    }
    // A note that starts from silence never clicks.
    l.env.attack = std::max(0.001, l.env.attack);
    l.env.decay = std::max(0.001, l.env.decay);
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
    }
    const double baseFreq = std::max(0.0, num(j, "frequency", 440));
    if (auto ns = j.find("notes"); ns != j.end() && ns->is_array()) {
        for (const auto& n : *ns) {
            if (!n.is_object()) continue;
            Note note;
            note.at = std::max(0.0, num(n, "at", 0)) * beat;
            note.length = std::max(0.0, num(n, "length", 1)) * beat;
            note.velocity = std::clamp(num(n, "velocity", 1), 0.0, 4.0);
            note.frequency = n.contains("pitch") ? pitchFrequency(n["pitch"]) : baseFreq;
            if (note.frequency <= 0 && l.wave != Wave::Noise) {
                error = "unreadable pitch in notes";
                continue;
            }
            l.notes.push_back(note);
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
        const std::size_t n = l.notes.size();
        for (int r = 1; r < repeat; ++r)
            for (std::size_t i = 0; i < n; ++i) {
                Note copy = l.notes[i];
                copy.at += every * r;
                l.notes.push_back(copy);
            }
    }
    for (const auto& n : l.notes)
        if (n.at + n.length + l.env.release > kMaxSeconds) error = "a note lies past ten minutes";
    return l;
}

void renderNote(const Layer& l, const Note& n, double rate, Rng& rng, std::vector<double>& left,
                std::vector<double>& right) {
    const double span = n.length + l.env.release;
    const auto first = static_cast<std::size_t>(std::llround(n.at * rate));
    const auto count = static_cast<std::size_t>(std::ceil(span * rate));
    if (left.size() < first + count) {
        left.resize(first + count, 0.0);
        right.resize(first + count, 0.0);
    }
    const double angle = (l.pan + 1) * std::numbers::pi / 4;  // equal power
    const double gl = std::cos(angle) * std::numbers::sqrt2, gr = std::sin(angle) * std::numbers::sqrt2;
    const double amp = l.volume * n.velocity / std::sqrt(static_cast<double>(l.voices));

    std::vector<double> phase(static_cast<std::size_t>(l.voices));
    std::vector<double> detune(static_cast<std::size_t>(l.voices), 1.0);
    for (int v = 0; v < l.voices; ++v) {
        phase[static_cast<std::size_t>(v)] = l.voices > 1 ? rng.uniform() : 0.0;
        if (l.voices > 1) {
            const double cents = l.spread * (2.0 * v / (l.voices - 1) - 1.0);
            detune[static_cast<std::size_t>(v)] = std::pow(2.0, cents / 1200);
        }
    }
    Biquad filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double e = l.env.at(t, n.length);
        const double progress = n.length > 0 ? std::min(1.0, t / n.length) : 1.0;
        double f = n.frequency;
        if (l.frequencyEnd > 0 && n.frequency > 0)
            f = l.expSweep ? n.frequency * std::pow(l.frequencyEnd / n.frequency, progress)
                           : n.frequency + (l.frequencyEnd - n.frequency) * progress;
        if (l.vibratoDepth != 0)
            f *= std::pow(2.0, l.vibratoDepth * std::sin(kTau * l.vibratoRate * t) / 1200);
        double s = 0;
        for (std::size_t v = 0; v < phase.size(); ++v) {
            const double dt = std::min(0.5, f * detune[v] / rate);
            double& p = phase[v];
            switch (l.wave) {
                case Wave::Sine:
                    s += std::sin(kTau * p);
                    break;
                case Wave::Saw:
                    s += 2 * p - 1 - polyBlep(p, dt);
                    break;
                case Wave::Square: {
                    double q = p < l.duty ? 1.0 : -1.0;
                    q += polyBlep(p, dt);
                    q -= polyBlep(std::fmod(p + 1 - l.duty, 1.0), dt);
                    s += q;
                    break;
                }
                case Wave::Triangle:
                    s += 1 - 4 * std::abs(p - 0.5);
                    break;
                case Wave::Noise:
                    s += rng.uniform() * 2 - 1;
                    break;
            }
            p += dt;
            if (p >= 1) p -= 1;
        }
        if (l.filter != FilterType::None) {
            if (i % 16 == 0) {
                double c = l.cutoff;
                if (l.cutoffEnd > 0) c = l.cutoff * std::pow(l.cutoffEnd / l.cutoff, progress);
                filter.set(l.filter, c, l.q, rate);
            }
            s = filter.run(s);
        }
        const double out = s * e * amp;
        left[first + i] += out * gl;
        right[first + i] += out * gr;
    }
}

}  // namespace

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
            if (used != s.size() - i) return 0;
        } catch (const std::exception&) {
            return 0;
        }
        midi = 12.0 * (octave + 1) + semis;
    }
    if (!(midi >= 0 && midi <= 140)) return 0;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12));
}

std::shared_ptr<AudioClip> renderRecipe(const Json& recipe, std::string name, std::string* error) {
    auto fail = [error](std::string m) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!recipe.is_object()) return fail("a recipe is an object");
    const double rate = std::clamp(num(recipe, "sampleRate", 44100), 8000.0, 96000.0);
    const bool stereo = recipe.value("stereo", false);
    const bool loop = recipe.value("loop", false);
    const double bpm = num(recipe, "bpm", 0);
    const double beat = bpm > 0 ? 60.0 / bpm : 1.0;
    const double peakDb = std::min(0.0, num(recipe, "peak", -1));
    Rng rng{static_cast<std::uint64_t>(num(recipe, "seed", 1)) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull};

    auto layers = recipe.find("layers");
    if (layers == recipe.end() || !layers->is_array() || layers->empty())
        return fail("a recipe needs layers");
    std::vector<double> left, right;
    std::string problem;
    for (const auto& lj : *layers) {
        if (!lj.is_object()) return fail("a layer is an object");
        const Layer l = readLayer(lj, beat, problem);
        if (!problem.empty()) return fail(problem);
        for (const auto& n : l.notes) renderNote(l, n, rate, rng, left, right);
    }
    const double given = num(recipe, "duration", 0) * beat;
    std::size_t frames = given > 0 ? static_cast<std::size_t>(std::llround(given * rate)) : left.size();
    if (frames == 0) return fail("the recipe makes no sound");
    if (given > kMaxSeconds) return fail("longer than ten minutes");
    left.resize(std::max(left.size(), frames), 0.0);
    right.resize(left.size(), 0.0);

    if (loop) {
        // What rings past the end continues at the start, so the end runs into the start.
        for (std::size_t i = frames; i < left.size(); ++i) {
            left[i % frames] += left[i];
            right[i % frames] += right[i];
        }
    } else if (left.size() > frames) {
        // Cut short by the duration: a short fade so that the cut does not click.
        const std::size_t fade = std::min(frames, static_cast<std::size_t>(rate * 0.005));
        for (std::size_t i = 0; i < fade; ++i) {
            const double g = static_cast<double>(i) / static_cast<double>(fade);
            left[frames - 1 - i] *= g;
            right[frames - 1 - i] *= g;
        }
    }
    left.resize(frames);
    right.resize(frames);

    double peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        if (!stereo) left[i] = (left[i] + right[i]) * 0.5;
        peak = std::max(peak, std::abs(left[i]));
        if (stereo) peak = std::max(peak, std::abs(right[i]));
    }
    const double target = std::pow(10.0, peakDb / 20) * 32767.0;
    const double gain = peak > 1e-12 ? target / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(frames * (stereo ? 2 : 1));
    auto toPcm = [gain](double v) {
        return static_cast<std::int16_t>(std::clamp(std::lround(v * gain), -32767l, 32767l));
    };
    for (std::size_t i = 0; i < frames; ++i) {
        pcm.push_back(toPcm(left[i]));
        if (stereo) pcm.push_back(toPcm(right[i]));
    }
    return std::make_shared<AudioClip>(std::move(name), stereo ? 2 : 1, static_cast<int>(rate),
                                       std::move(pcm));
}

}  // namespace engine
