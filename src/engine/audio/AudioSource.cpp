/*
 * Keeps every sound as a Playback record whose position tick moves on by the clock, with the
 * OpenAL voice only following it, so a sound without a device or a voice still ends on time. play
 * and playOneShot fill in a record and register the source; the voice is asked for in a later
 * tick, by startVoice, and syncVoice then sets its gain, pitch and direction. main_ counts only
 * while hasMain_ is set, and paused_ holds for it and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clipPath_);
    f("volume", &AudioSource::volume_);
    f("pitch", &AudioSource::pitch_);
    f("loop", &AudioSource::loop_);
    f("mute", &AudioSource::mute_);
    f("playOnAwake", &AudioSource::playOnAwake_);
    f("spatialBlend", &AudioSource::spatialBlend_);
    f("minDistance", &AudioSource::minDistance_);
    f("maxDistance", &AudioSource::maxDistance_);
    f("rolloff", &AudioSource::rolloff_);
    f("priority", &AudioSource::priority_);
}

AudioSource::~AudioSource() {
    if (Audio* a = audio()) {
        if (hasMain_) endPlayback(a, main_);
        for (auto& s : shots_) endPlayback(a, s);
        if (registered_) a->remove(this);
    }
}

Audio* AudioSource::audio() const {
    Runtime* rt = Runtime::tryGet();
    return rt ? rt->system<Audio>() : nullptr;
}

void AudioSource::awake() {
    // A clip set before this runs is kept; the path is loaded only when there is none.
    if (!clipPath_.empty() && !clip_) clip_ = Runtime::get().assets().load<AudioClip>(clipPath_);
}

void AudioSource::onEnable() {
    Audio::get().add(this);
    // Set before play, which would otherwise add the source a second time.
    registered_ = true;
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
    if (Audio* a = audio()) a->remove(this);
    registered_ = false;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (hasMain_) {
        endPlayback(audio(), main_);
        hasMain_ = false;
    }
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}
// The record and the voice both change: tick wraps the position by the one, AL repeats the buffer
// by the other.
void AudioSource::setLoop(bool l) {
    loop_ = l;
    if (hasMain_) {
        main_.loop = l;
        if (Audio* a = audio())
            if (unsigned src = a->sourceOf(main_.voice)) alSourcei(src, AL_LOOPING, l ? AL_TRUE : AL_FALSE);
    }
}
void AudioSource::setSpatialBlend(float b) {
    spatialBlend_ = std::clamp(b, 0.0f, 1.0f);
}
void AudioSource::setMinDistance(float d) {
    minDistance_ = std::max(0.0f, d);
}
void AudioSource::setMaxDistance(float d) {
    maxDistance_ = std::max(0.01f, d);
}
void AudioSource::setPriority(int p) {
    priority_ = std::clamp(p, 0, 256);
}

void AudioSource::play() {
    if (!clip_) return;
    if (hasMain_) endPlayback(audio(), main_);
    main_ = Playback{};
    main_.clip = clip_;
    main_.loop = loop_;
    hasMain_ = true;
    paused_ = false;
    Audio::get().clipStarted(clip_->name());
    if (!registered_ && isActiveAndEnabled()) {
        Audio::get().add(this);
        registered_ = true;
    }
}

void AudioSource::stop() {
    Audio* a = audio();
    if (hasMain_) endPlayback(a, main_);
    hasMain_ = false;
    for (auto& s : shots_) endPlayback(a, s);
    shots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    // With nothing to hold, paused_ stays false, so a sound started afterwards is not caught by an
    // earlier pause.
    if (paused_ || (!hasMain_ && shots_.empty())) return;
    paused_ = true;
    if (Audio* a = audio()) {
        if (hasMain_)
            if (unsigned src = a->sourceOf(main_.voice)) alSourcePause(src);
        for (auto& s : shots_)
            if (unsigned src = a->sourceOf(s.voice)) alSourcePause(src);
    }
}

void AudioSource::unpause() {
    if (!paused_) return;
    paused_ = false;
    // While the system itself is paused only the flag changes, and the voices wait for
    // resumeVoices.
    if (Audio* a = audio(); a && !a->paused()) resumeVoices(*a);
}

void AudioSource::resumeVoices(Audio& audio) {
    if (paused_) return;
    // Only a paused voice is played, since alSourcePlay on one already playing would start it
    // again from the beginning.
    const auto resume = [&](const Playback& p) {
        const unsigned src = audio.sourceOf(p.voice);
        ALint state = AL_STOPPED;
        if (src) alGetSourcei(src, AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(src);
    };
    if (hasMain_) resume(main_);
    for (const auto& s : shots_) resume(s);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Audio::get().clipStarted(clip->name());
    Playback p;
    p.clip = std::move(clip);
    p.volumeScale = std::max(0.0f, volumeScale);
    shots_.push_back(std::move(p));
    if (!registered_ && isActiveAndEnabled()) {
        Audio::get().add(this);
        registered_ = true;
    }
}

bool AudioSource::isPlaying() const {
    return !paused_ && (hasMain_ || !shots_.empty());
}

float AudioSource::time() const {
    return hasMain_ ? static_cast<float>(main_.position) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (!hasMain_ || !main_.clip) return;
    const float len = main_.clip->length();
    // Held just short of the end: 5 on a two-second clip gives 1.9999, as AL refuses an offset
    // past the buffer.
    main_.position = std::clamp(seconds, 0.0f, std::max(0.0f, len - 1e-4f));
    if (Audio* a = audio())
        if (unsigned src = a->sourceOf(main_.voice))
            alSourcef(src, AL_SEC_OFFSET, static_cast<float>(main_.position));
}

// Only the blended share of the volume falls with distance. With volume 0.8, blend 0.5 and a
// linear rolloff from 1 to 11, a source 6 away has att 0.5 and a gain of 0.8 * (0.5 + 0.5 * 0.5) =
// 0.6.
float AudioSource::heardGain(const Vec3& listener, bool hasListener) const {
    if (mute_) return 0;
    float att = 1;
    if (spatialBlend_ > 0 && hasListener) {
        const float d = glm::length(transform().position() - listener);
        const float lo = std::min(minDistance_, maxDistance_);
        if (rolloff_ == AudioRolloff::Linear) {
            att = maxDistance_ > lo ? std::clamp(1 - (d - lo) / (maxDistance_ - lo), 0.0f, 1.0f)
                                    : (d <= lo ? 1.0f : 0.0f);
        } else {
            // Inverse distance beyond the minimum, held still past the maximum.
            const float dd = std::clamp(d, std::max(lo, 1e-3f), maxDistance_);
            // With the default distances of 1 and 500, a source 4 away gets 0.25, and one past 500
            // stays at 0.002.
            att = std::min(1.0f, std::max(lo, 1e-3f) / dd);
        }
    }
    return volume_ * ((1 - spatialBlend_) + spatialBlend_ * att);
}

void AudioSource::startVoice(Audio& audio, Playback& p) {
    // Set whatever comes of the rest, since tick moves only started playbacks on: a sound that
    // gets no voice runs silently to its end.
    p.started = true;
    if (!audio.hasDevice()) return;
    const unsigned buffer = audio.bufferOf(p.clip);
    if (!buffer) {
        p.unplayable = true;
        return;
    }
    p.voice = audio.acquire(priority_);
    const unsigned src = audio.sourceOf(p.voice);
    if (!src) return;
    alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // A voice that comes late joins at the place the clock has reached.
    alSourcef(src, AL_SEC_OFFSET, static_cast<float>(p.position));
    alSourcePlay(src);
}

void AudioSource::syncVoice(Audio& audio, Playback& p, float gain, const Vec3& pan) {
    const unsigned src = audio.sourceOf(p.voice);
    if (!src) return;
    alSourcef(src, AL_GAIN, gain * p.volumeScale);
    alSourcef(src, AL_PITCH, std::clamp(pitch_, 0.01f, 8.0f));
    alSource3f(src, AL_POSITION, pan.x, pan.y, pan.z);
}

// The empty clip marks a one-shot for removal in tick; main_ goes by hasMain_, which this leaves
// to the caller.
void AudioSource::endPlayback(Audio* audio, Playback& p) {
    if (audio) audio->release(p.voice);
    p.voice = {};
    p.clip.reset();
}

void AudioSource::tick(Audio& audio, float dt) {
    if (!paused_) {
        const double step = static_cast<double>(dt) * std::max(0.0f, pitch_);
        if (hasMain_) {
            const double len = main_.clip ? main_.clip->length() : 0.0;
            // Not yet started in its first tick, a sound begins at zero however long the frame
            // was.
            if (main_.started) main_.position += step;
            if (main_.position >= len) {
                if (main_.loop && len > 0) {
                    // The remainder keeps the beat: 1.9 plus 0.3 in a two-second clip goes on at
                    // 0.2, not at 0.
                    main_.position = std::fmod(main_.position, len);
                } else {
                    endPlayback(&audio, main_);
                    hasMain_ = false;
                }
            }
        }
        for (auto& s : shots_) {
            if (s.started) s.position += step;
            if (s.position >= s.clip->length()) endPlayback(&audio, s);
        }
        std::erase_if(shots_, [](const Playback& s) { return !s.clip; });
    }
    if (!audio.hasDevice() || (!hasMain_ && shots_.empty())) {
        if (hasMain_) main_.started = true;
        for (auto& s : shots_) s.started = true;
        return;
    }
    Vec3 lp{0};
    Quat lr{1, 0, 0, 0};
    const bool hasListener = audio.listenerPose(lp, lr);
    const float gain = heardGain(lp, hasListener);
    // Straight ahead for a flat sound, toward the source for a placed one; AL looks down -z.
    Vec3 dir{0, 0, 1};
    if (spatialBlend_ > 0 && hasListener) {
        const Vec3 local = glm::inverse(lr) * (transform().position() - lp);
        if (glm::length(local) > 1e-4f) dir = glm::normalize(local);
    }
    Vec3 mixed = glm::mix(Vec3{0, 0, 1}, dir, spatialBlend_);
    // At a blend of 0.5 a source right behind cancels the forward direction to zero, which cannot
    // be normalized.
    mixed = glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : Vec3{0, 0, 1};
    const Vec3 pan{mixed.x, mixed.y, -mixed.z};
    auto drive = [&](Playback& p) {
        // A first start does not look for a free voice, but a later try does, and a clip the
        // device refused is not tried again.
        if (!p.started && !paused_) {
            startVoice(audio, p);
        } else if (!paused_ && !p.unplayable && !audio.sourceOf(p.voice) && audio.hasFreeVoice()) {
            startVoice(audio, p);  // heard again once a voice is free
        }
        syncVoice(audio, p, gain, pan);
    };
    if (hasMain_) drive(main_);
    for (auto& s : shots_) drive(s);
}

}  // namespace engine
