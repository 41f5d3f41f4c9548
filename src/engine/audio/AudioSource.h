// A sound player on a scene object: one clip of its own, plus any number of one-shots.
//
// Playback time runs on real time at the pitch, so a source reports playing for as long as its
// sound lasts, heard or not. Disabling the source stops it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class AudioRolloff { Logarithmic, Linear };

class AudioSource : public Component {
    RF_COMPONENT(AudioSource, Component)
public:
    static void describe(Fields<AudioSource>& f);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // Changing the clip stops what the source plays of its own.
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void setLoop(bool l);
    bool mute() const { return mute_; }
    void setMute(bool m) { mute_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    // 0 plays flat (2D), 1 fully placed in the world (3D) with distance attenuation.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float b);
    float minDistance() const { return minDistance_; }
    void setMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float d);
    AudioRolloff rolloff() const { return rolloff_; }
    void setRolloff(AudioRolloff r) { rolloff_ = r; }
    // 0 is the most important, 256 the least; 128 by default.
    int priority() const { return priority_; }
    void setPriority(int p);

    // Plays the clip from its start, also when it was already playing or paused.
    void play();
    void stop();  // the clip and every one-shot
    void pause();
    void unpause();
    // Plays `clip` once over whatever the source plays, at its volume times `volumeScale`.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // The clip or a one-shot is sounding (paused counts as not playing).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;
    void setTime(float seconds);

    // The gain that distance and mute give, for the system's update.
    float heardGain(const Vec3& listener, bool hasListener) const;
    // Advances playback by `dt` real seconds and brings the voices up to date.
    void tick(Audio& audio, float dt);
    // The system's pause is over: sounds again what it held, unless paused of its own.
    void resumeVoices(Audio& audio);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        bool loop = false;
        Audio::VoiceTicket voice;
        bool started = false;     // the voice has been asked for
        bool unplayable = false;  // the device refused the clip
    };
    void startVoice(Audio& audio, Playback& p);
    void syncVoice(Audio& audio, Playback& p, float gain, const Vec3& pan);
    void endPlayback(Audio* audio, Playback& p);
    Audio* audio() const;

    std::string clipPath_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    int priority_ = 128;

    std::shared_ptr<AudioClip> clip_;
    bool hasMain_ = false;
    Playback main_;
    std::vector<Playback> shots_;
    bool paused_ = false;
    bool registered_ = false;
};

}  // namespace engine
