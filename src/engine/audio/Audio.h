// The sound system: one output device, a pool of voices, the listener and every audio source.
//
// Without a device (no sound card, or ALSOFT_DRIVERS=null giving none) everything still works
// and keeps time, only silently. Sources play on voices from a fixed pool; when all are busy the
// source of lowest priority (highest number) loses its voice and plays on unheard.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class AudioClip;
class AudioSource;
class AudioListener;

class Audio : public System {
public:
    Audio();
    ~Audio() override;

    // The running engine's sound system, added on first use.
    static Audio& get();

    // True when a device opened; false means the system plays silently.
    bool hasDevice() const { return device_ != nullptr; }
    const std::string& deviceName() const { return deviceName_; }

    // The global listener volume, 0..1: silences or restores everything without stopping it.
    void setVolume(float volume);
    float volume() const { return volume_; }

    // Raised with a clip's name each time a source starts it, its own clip or a one-shot.
    Event<const std::string&> clipStarted;

    std::size_t voiceCount() const { return voices_.size(); }
    std::size_t voicesInUse() const;
    // Voices that the device is sounding now.
    std::size_t voicesSounding() const;

    // While the application is in the background every voice holds where it is and no sound
    // moves on; the sources still count as playing, as they will be again on its return. A
    // source paused of its own stays paused after it.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    void update() override;

    // Plumbing of the sources and listeners.
    struct VoiceTicket {
        int index = -1;
        std::uint32_t generation = 0;
        explicit operator bool() const { return index >= 0; }
    };
    // A voice for a sound of `priority` (0 most important); empty when none can be had.
    VoiceTicket acquire(int priority);
    // The voice's AL source while the ticket still holds it, else 0.
    unsigned sourceOf(VoiceTicket t) const;
    void release(VoiceTicket t);
    bool hasFreeVoice() const;
    // The AL buffer of a clip, made on first use; 0 without a device.
    unsigned bufferOf(const std::shared_ptr<AudioClip>& clip);
    void add(AudioSource* s);
    void remove(AudioSource* s);
    void add(AudioListener* l);
    void remove(AudioListener* l);
    // The listener's place and turn, for the sources' attenuation and panning.
    bool listenerPose(Vec3& position, Quat& rotation) const;

private:
    struct Voice {
        unsigned source = 0;
        std::uint32_t generation = 1;
        bool busy = false;
        int priority = 0;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned id = 0;
    };
    void sweepBuffers();

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string deviceName_;
    float volume_ = 1;
    std::vector<Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    int frames_ = 0;
    bool paused_ = false;
    Application* app_ = nullptr;  // whose pause holds the sound
};

}  // namespace engine
