/*
 * Keeps one list of running shakes that sources append to and listeners read, so a source needs no
 * link to a camera. generateImpulse() stamps an impulse with the current time; in lateUpdate() a
 * listener sums the list into an offset and a turn, applies its gain and hands them to the Camera
 * on its own object. Finished entries leave through prune(), which runs whenever an impulse is
 * added, sampled or counted.
 */
#include "engine/render/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

struct Impulse {
    Vec3 position;
    Vec3 velocity;
    float amplitude;
    float frequency;
    float sustain;
    float decay;
    float start;
    Vec3 phase;  // random per axis, so no two shakes look alike
};

std::vector<Impulse>& impulses() {
    static std::vector<Impulse> list;
    return list;
}

// Full strength while sustained, then easing out to nothing over the decay.
float envelope(const Impulse& im, float t) {
    if (t < 0) return 0;
    if (t <= im.sustain) return 1;
    // With no decay the shake stops here, which also keeps the division below from dividing by
    // zero.
    if (im.decay <= 0) return 0;
    // With sustain 0.2 and decay 0.7, t = 0.55 gives s = 0.5 and a strength of 0.25. Squaring
    // flattens the end of the curve, so the shake fades without a jolt.
    const float s = (t - im.sustain) / im.decay;
    if (s >= 1) return 0;
    return (1 - s) * (1 - s);
}

// Smooth noise: sines at unrelated frequencies read as a random wobble.
float wobble(float t, float freq, float phase) {
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    // The weights add up to 1, so the result stays between -1 and 1.
    return 0.6f * std::sin(tau * 7.3f * freq * t + phase) +
           0.3f * std::sin(tau * 12.9f * freq * t + phase * 1.7f) +
           0.1f * std::sin(tau * 21.1f * freq * t + phase * 2.3f);
}

void prune(float now) {
    auto& list = impulses();
    // Impulses from a clock that has been reset (start in the future) are dropped too.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [now](const Impulse& im) {
                                  return im.start > now + 1e-3f || now - im.start > im.sustain + im.decay;
                              }),
               list.end());
}

}  // namespace

void CameraShakeSource::describe(Fields<CameraShakeSource>& f) {
    f("amplitudeGain", &CameraShakeSource::amplitudeGain_);
    f("frequencyGain", &CameraShakeSource::frequencyGain_);
    f("sustainTime", &CameraShakeSource::sustainTime_);
    f("decayTime", &CameraShakeSource::decayTime_);
    f("defaultVelocity", &CameraShakeSource::defaultVelocity_);
}

void CameraShakeSource::generateImpulse(Vec3 position, Vec3 velocity) {
    const float now = Time::time();
    prune(now);
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    // Gains and times are copied, so changing the source later leaves running shakes alone.
    // Negative times become 0.
    impulses().push_back({position, velocity, amplitudeGain_, frequencyGain_, std::max(sustainTime_, 0.0f),
                          std::max(decayTime_, 0.0f), now,
                          Vec3{Random::value() * tau, Random::value() * tau, Random::value() * tau}});
}

void CameraShakeSource::generateImpulse() {
    generateImpulse(transform().position(), defaultVelocity_);
}

void CameraShakeListener::describe(Fields<CameraShakeListener>& f) {
    f("gain", &CameraShakeListener::gain_);
}

void CameraShakeListener::sample(float time, Vec3& offset, Quat& rotation) {
    prune(time);
    offset = Vec3{0};
    Vec3 turn{0};  // degrees about x, y, z
    for (const Impulse& im : impulses()) {
        const float t = time - im.start;
        const float e = envelope(im, t);
        if (e <= 0) continue;
        const float strength = glm::length(im.velocity) * im.amplitude * e;
        // Most of the motion along the impulse's direction, some across it.
        const Vec3 main = safeNormalize(im.velocity);
        // An axis near vertical is almost parallel to up and their cross product would vanish, so
        // right is used: the default velocity (0, -0.3, 0) takes that branch.
        const Vec3 across1 = safeNormalize(glm::cross(main, std::abs(main.y) > 0.9f ? kRight : kUp));
        const Vec3 across2 = glm::cross(main, across1);
        const Vec3 w{wobble(t, im.frequency, im.phase.x), wobble(t, im.frequency, im.phase.y),
                     wobble(t, im.frequency, im.phase.z)};
        offset += strength * (main * w.x + across1 * (0.35f * w.y) + across2 * (0.35f * w.z));
        turn += strength * Vec3{w.y, w.z * 0.5f, w.x * 0.7f} * 1.5f;
    }
    rotation = quatFromEuler(turn);
}

int CameraShakeListener::activeImpulses() {
    prune(Time::time());
    return static_cast<int>(impulses().size());
}

void CameraShakeListener::lateUpdate() {
    Camera* cam = getComponent<Camera>();
    if (!cam) return;
    Vec3 offset;
    Quat rot;
    sample(Time::time(), offset, rot);
    // The offset grows with the gain without limit, but the turn stops at its full size: a gain of
    // 2 doubles only the offset.
    cam->setShake(offset * gain_, glm::slerp(Quat{1, 0, 0, 0}, rot, std::clamp(gain_, 0.0f, 1.0f)));
}

void CameraShakeListener::onDisable() {
    // The camera keeps the last shake it was given, so without this its view would stay displaced.
    if (Camera* cam = getComponent<Camera>()) cam->setShake(Vec3{0}, Quat{1, 0, 0, 0});
}

}  // namespace engine
