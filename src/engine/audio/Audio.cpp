/*
 * Opens the default OpenAL device, shares a pool of its voices among the audio sources and keeps
 * one AL buffer per clip. acquire() hands out a ticket, and sourceOf() turns it into an AL source
 * for as long as the voice's generation still matches, so the loss of a voice shows at the next
 * look-up. Each frame update() ticks the sources, unless the application is paused. Without a
 * device there are no voices or buffers, and the same calls give empty tickets and zeros.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace engine {
namespace {
constexpr std::size_t kMaxVoices = 32;
}

Audio::Audio() : app_(&Runtime::get().app()) {
    registerAudioAssets(Runtime::get().assets());
    // Done before the device is opened, so that the pause is followed even when the constructor
    // returns early and sound is silent.
    app_->onPause.add(Action<bool>(this, &Audio::setPaused));
    paused_ = app_->paused();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::warning("no sound device: sound plays silently");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::warning("no sound context: sound plays silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
    if (const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
    // Attenuation and panning are worked out here, so that a half-placed sound blends the two.
    alDistanceModel(AL_NONE);
    // Clears any earlier error, so that the first check in the loop judges alGenSources alone.
    alGetError();
    for (std::size_t i = 0; i < kMaxVoices; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        // A device may offer fewer than kMaxVoices sources; the pool is then as large as it got.
        if (alGetError() != AL_NO_ERROR) break;
        // Positions are taken relative to the listener, so AL itself needs no listener pose.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        voices_.push_back({s, 1, false, 0});
    }
    alListenerf(AL_GAIN, volume_);
}

Audio::~Audio() {
    app_->onPause.remove(Action<bool>(this, &Audio::setPaused));
    if (!device_) return;
    // Sources go before buffers, because AL refuses to delete a buffer that is still attached to a
    // source.
    for (auto& v : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

Audio& Audio::get() {
    Runtime& rt = Runtime::get();
    if (auto* a = rt.system<Audio>()) return *a;
    return rt.addSystem<Audio>();
}

void Audio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) alListenerf(AL_GAIN, volume_);
}

std::size_t Audio::voicesInUse() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

std::size_t Audio::voicesSounding() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        // An idle voice keeps this value and is not counted; nor is a busy voice that is paused.
        ALint state = AL_STOPPED;
        if (v.busy) alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }));
}

void Audio::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!device_) return;
    if (paused) {
        for (const Voice& v : voices_)
            if (v.busy) alSourcePause(v.source);
        return;
    }
    // A voice does not record why it was paused, so resuming is left to the sources.
    for (AudioSource* s : sources_) s->resumeVoices(*this);
}

// Takes the first idle voice, or else the one with the highest priority number, the first of them
// on a tie. If all are busy and the highest number is 128, a newcomer of 100 gets that voice,
// while another 128 gets an empty ticket.
Audio::VoiceTicket Audio::acquire(int priority) {
    int pick = -1;
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].busy) {
            pick = static_cast<int>(i);
            break;
        }
    if (pick < 0) {
        // All busy: the least important voice goes, if it matters less than the newcomer.
        int worst = -1;
        for (std::size_t i = 0; i < voices_.size(); ++i)
            if (worst < 0 || voices_[i].priority > voices_[static_cast<std::size_t>(worst)].priority)
                worst = static_cast<int>(i);
        if (worst < 0 || voices_[static_cast<std::size_t>(worst)].priority <= priority) return {};
        Voice& v = voices_[static_cast<std::size_t>(worst)];
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        // Makes the former holder's ticket stale: its sourceOf() gives 0, and a late release()
        // from it cannot stop the newcomer's sound.
        ++v.generation;
        pick = worst;
    }
    Voice& v = voices_[static_cast<std::size_t>(pick)];
    v.busy = true;
    v.priority = priority;
    return {pick, v.generation};
}

bool Audio::hasFreeVoice() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy; });
}

// AL does not use 0 as a source name, so it can stand for a ticket that is empty or out of date.
unsigned Audio::sourceOf(VoiceTicket t) const {
    if (t.index < 0 || static_cast<std::size_t>(t.index) >= voices_.size()) return 0;
    const Voice& v = voices_[static_cast<std::size_t>(t.index)];
    return v.busy && v.generation == t.generation ? v.source : 0;
}

void Audio::release(VoiceTicket t) {
    if (!sourceOf(t)) return;
    Voice& v = voices_[static_cast<std::size_t>(t.index)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.busy = false;
    ++v.generation;
}

// Buffers are keyed by the clip's raw address and do not keep the clip alive. The weak pointer
// tells whether that address still belongs to the same clip.
unsigned Audio::bufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (!device_ || !clip || clip->samples().empty()) return 0;
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second.id;
        alDeleteBuffers(1, &it->second.id);  // an earlier clip at the same address
        buffers_.erase(it);
    }
    ALuint id = 0;
    alGetError();
    alGenBuffers(1, &id);
    const auto& s = clip->samples();
    alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.data(),
                 static_cast<ALsizei>(s.size() * sizeof(s[0])), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::error("sound '{}' could not be handed to the device", clip->name());
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = {clip, id};
    return id;
}

void Audio::sweepBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void Audio::add(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void Audio::remove(AudioSource* s) {
    std::erase(sources_, s);
}
void Audio::add(AudioListener* l) {
    // Adding a listener again moves it to the end, and listenerPose() uses the last one. When that
    // one is removed, the one added before it takes over.
    remove(l);
    listeners_.push_back(l);
}
void Audio::remove(AudioListener* l) {
    std::erase(listeners_, l);
}

bool Audio::listenerPose(Vec3& position, Quat& rotation) const {
    if (listeners_.empty()) return false;
    const Transform& t = listeners_.back()->transform();
    position = t.position();
    rotation = t.rotation();
    return true;
}

void Audio::update() {
    if (paused_) return;
    const float dt = Time::unscaledDeltaTime();
    // A tick may add or remove sources, so the loop walks a copy. A source removed meanwhile may
    // already be destroyed, so its pointer is looked up in the live list before it is used; one
    // added meanwhile waits for the next frame.
    const auto snapshot = sources_;
    for (AudioSource* s : snapshot)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->tick(*this, dt);
    // The buffer of a clip that has died stays until this sweep, once every 120 unpaused frames.
    if (device_ && ++frames_ % 120 == 0) sweepBuffers();
}

void AudioListener::onEnable() {
    Audio::get().add(this);
}
void AudioListener::onDisable() {
    // get() would add a sound system just to leave it, perhaps during shutdown, so this asks only
    // for one that exists.
    if (Runtime* rt = Runtime::tryGet())
        if (Audio* a = rt->system<Audio>()) a->remove(this);
}

}  // namespace engine
