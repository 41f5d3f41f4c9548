// Camera shake: sources send out impulses that every listener hears. A listener on a camera
// adds a noisy, decaying offset to the camera's view each frame; the camera's transform is
// never moved, so the shake cannot drift its real pose.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace engine {

class CameraShakeSource : public Component {
    RF_COMPONENT(CameraShakeSource, Component)
public:
    static void describe(Fields<CameraShakeSource>& f);

    // Starts a shake from `position`; the velocity's direction is the main axis of the shake
    // and its length scales the strength.
    void generateImpulse(Vec3 position, Vec3 velocity);
    // From the source's own position, with its default velocity.
    void generateImpulse();

    float amplitudeGain() const { return amplitudeGain_; }
    void setAmplitudeGain(float g) { amplitudeGain_ = g; }
    float frequencyGain() const { return frequencyGain_; }
    void setFrequencyGain(float g) { frequencyGain_ = g; }
    float sustainTime() const { return sustainTime_; }
    void setSustainTime(float s) { sustainTime_ = s; }
    float decayTime() const { return decayTime_; }
    void setDecayTime(float s) { decayTime_ = s; }

private:
    float amplitudeGain_ = 1;
    float frequencyGain_ = 1;
    float sustainTime_ = 0.2f;
    float decayTime_ = 0.7f;
    Vec3 defaultVelocity_{0, -0.3f, 0};
};

class CameraShakeListener : public Component {
    RF_COMPONENT(CameraShakeListener, Component)
public:
    static void describe(Fields<CameraShakeListener>& f);

    float gain() const { return gain_; }
    void setGain(float g) { gain_ = g; }
    // What the impulses add now: a position offset and a small turn.
    static void sample(float time, Vec3& offset, Quat& rotation);
    // Impulses still being felt.
    static int activeImpulses();

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    float gain_ = 1;
};

}  // namespace engine
