/*
 * Computes easing curves and maps them to and from their names. evaluateEase cuts progress to
 * 0..1, then builds the variants of a family from one In curve through inOf, outOf and inOutOf;
 * bounce alone is derived from its Out form. easeFromName and easeName share the kNames table,
 * whose positions stand for the Ease values.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, split at 1/2.75, 2/2.75 and 2.5/2.75. Each of the last
// three dips to its added constant in its middle and is back at 1 where it ends. For t = 0.5 the
// second applies: t becomes about -0.045 and the result about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int p) {
    float r = 1;
    for (int i = 0; i < p; ++i) r *= t;
    return r;
}

// In, Out and InOut of a curve given as its In form.
template <class F>
float inOf(F f, float t) {
    return f(t);
}
template <class F>
float outOf(F f, float t) {
    // Runs the curve backwards and upside down, so a slow start becomes a slow end: quad at 0.25
    // gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - f(1 - t);
}
template <class F>
float inOutOf(F f, float t) {
    // Each half is the whole In curve at double speed and half height. The halves meet at 0.5
    // because f(1) is 1; quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? f(2 * t) / 2 : 1 - f(2 - 2 * t) / 2;
}

// The order must match enum Ease, because an index here is cast to an Ease and back.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The ends return exact values, so rounding inside a curve can't leave a finished tween
    // slightly off.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    const auto quad = [](float x) { return power(x, 2); };
    const auto cubic = [](float x) { return power(x, 3); };
    const auto quart = [](float x) { return power(x, 4); };
    const auto quint = [](float x) { return power(x, 5); };
    const auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    // Negative until x passes about 0.63, which is kBack / (kBack + 1); that is the pull back
    // before the move.
    const auto back = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    const auto elastic = [](float x) {
        if (x <= 0) return 0.0f;
        if (x >= 1) return 1.0f;
        return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
    };
    const auto bounce = [](float x) { return 1 - outBounce(1 - x); };

    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inOf(sine, t);
        case Ease::OutSine:
            return outOf(sine, t);
        case Ease::InOutSine:
            return inOutOf(sine, t);
        case Ease::InQuad:
            return inOf(quad, t);
        case Ease::OutQuad:
            return outOf(quad, t);
        case Ease::InOutQuad:
            return inOutOf(quad, t);
        case Ease::InCubic:
            return inOf(cubic, t);
        case Ease::OutCubic:
            return outOf(cubic, t);
        case Ease::InOutCubic:
            return inOutOf(cubic, t);
        case Ease::InQuart:
            return inOf(quart, t);
        case Ease::OutQuart:
            return outOf(quart, t);
        case Ease::InOutQuart:
            return inOutOf(quart, t);
        case Ease::InQuint:
            return inOf(quint, t);
        case Ease::OutQuint:
            return outOf(quint, t);
        case Ease::InOutQuint:
            return inOutOf(quint, t);
        case Ease::InExpo:
            return inOf(expo, t);
        case Ease::OutExpo:
            return outOf(expo, t);
        case Ease::InOutExpo:
            return inOutOf(expo, t);
        case Ease::InCirc:
            return inOf(circ, t);
        case Ease::OutCirc:
            return outOf(circ, t);
        case Ease::InOutCirc:
            return inOutOf(circ, t);
        case Ease::InBack:
            return inOf(back, t);
        case Ease::OutBack:
            return outOf(back, t);
        case Ease::InOutBack:
            return inOutOf(back, t);
        case Ease::InElastic:
            return inOf(elastic, t);
        case Ease::OutElastic:
            return outOf(elastic, t);
        case Ease::InOutElastic:
            return inOutOf(elastic, t);
        case Ease::InBounce:
            return inOf(bounce, t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOutOf(bounce, t);
    }
    // Reached only by a value that is no enumerator, which then eases like Linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto& n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        // The casts keep tolower within the range it accepts, since a plain char may be negative.
        for (std::size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // The cast turns a negative value into a huge index, so it too reads as Linear.
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
