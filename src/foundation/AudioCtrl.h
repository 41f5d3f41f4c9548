// The game's one audio manager: background music, one foreground sound, a pool of players for
// overlapping game sounds ("multiple"), a pool of 2D one-shot players for interface sounds, and
// positional sounds attached to scene objects.
//
// Every source lives on a child of the object "AudioCtrl", which carries the listener and
// survives scene loads. Clips are loaded by resource path on first use and kept for the run, a
// failed load included. A pooled player is free once its source has stopped playing.
//
// Each pooled play of a sound that does not loop registers an end timer with the framework
// timers; the manager makes sure that service is advanced once a frame, and a player keeps at
// most one pending end timer, so records never pile up over a long run. A looping sound plays on
// its source until it is stopped.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"
#include "foundation/FrameworkManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace TarnFramework {

class AudioCtrl : public IManager, public IUpdateProxy {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // One pooled player; owned by the manager's pools and never handed out.
    class AudioSourcePlayer : public engine::Trackable {
    public:
        explicit AudioSourcePlayer(engine::AudioSource* source);
        ~AudioSourcePlayer();
        AudioSourcePlayer(const AudioSourcePlayer&) = delete;
        AudioSourcePlayer& operator=(const AudioSourcePlayer&) = delete;

        engine::Ref<engine::AudioSource> audioSource;
        engine::Action<> OnPlayEnd;
        std::int64_t timerId = -1;

        bool isPlaying() const;
        bool IsLoop() const;
        void SetIsLoop(bool loop);
        int priority() const;
        void SetPriority(int p);
        float volume() const;
        void SetVolume(float v);
        bool mute() const;
        void SetMute(bool m);

        void SetParams(const Clip& clip, bool isLoop, float speed);
        void Play();
        void PlayOneShot();
        void Stop();
        void HandlePlayEnd();
        void Release();
        void Dispose();

    private:
        void registerEndTimer();
    };

    static AudioCtrl& Instance();
    AudioCtrl();
    ~AudioCtrl() override;
    AudioCtrl(const AudioCtrl&) = delete;
    AudioCtrl& operator=(const AudioCtrl&) = delete;

    int BackgroundPriority = 0;
    int SinglePriority = 10;
    int MultiplePriority = 20;
    int WorldPriority = 30;
    float BackgroundVolume = 0.2f;
    float SingleVolume = 1;
    float MultipleVolume = 1;
    float WorldVolume = 1;

    // Raised by Update once the sound started by PlaySingleSound has ended.
    engine::Event<> SingleSoundEndOfPlayEvent;

    void Init() override;
    float TimeSinceUpdate() const override { return timeSinceUpdate_; }
    void SetTimeSinceUpdate(float value) override { timeSinceUpdate_ = value; }
    void Update(float deltaTime) override;
    virtual void Dispose();

    void PlayBackgroundMusic(const std::string& audioName, bool isLoop, float speed);
    void PlayBackgroundMusic(const Clip& clip, bool isLoop, float speed);
    void PauseBackgroundMusic(bool isGradual);
    void UnPauseBackgroundMusic(bool isGradual);
    void StopBackgroundMusic();

    void PlaySingleSound(const std::string& audioName, bool isLoop, float speed);
    void PlaySingleSound(const Clip& clip, bool isLoop, float speed);
    void PauseSingleSound(bool isGradual);
    void UnPauseSingleSound(bool isGradual);
    void StopSingleSound();

    void PlayMultipleSound(const std::string& audioName, bool isLoop, float speed);
    void PlayMultipleSound(const Clip& clip, bool isLoop, float speed);
    // Stops every playing pooled player of the clip at that path.
    void StopMultipleSound(const std::string& name);
    void StopAllMultipleSound();
    void ClearIdleMultipleAudioSource();

    void PlaySingleSound2D(const std::string& audioName, bool isLoop, float speed);
    void PlaySingleSound2D(const Clip& clip, bool isLoop, float speed);
    // By the clip's own asset name ("mainBgm"), not its resource path.
    void StopSingleSound2D(const std::string& name);
    void StopAllSingleSound2D();
    void ClearIdleSingleAudioSource2D();

    void PlayRolloffWorldSound(engine::GameObject& target, const Clip& clip, bool isLoop, float speed,
                               engine::AudioRolloff rolloffMode, float maxDistance);
    void PlayRolloffWorldSound(engine::GameObject& target, const std::string& audioName, bool isLoop,
                               float speed, engine::AudioRolloff rolloffMode, float maxDistance);
    void PlayWorldSound(engine::GameObject& target, const Clip& clip, bool isLoop, float speed);
    void PlayWorldSound(engine::GameObject& target, const std::string& audioName, bool isLoop, float speed);
    void PauseWorldSound(engine::GameObject& target, bool isGradual);
    void UnPauseWorldSound(engine::GameObject& target, bool isGradual);
    void StopAllWorldSound();
    void ClearIdleWorldAudioSource();

    // The global listener volume: 1 on, 0 off; nothing stops.
    void SwitchAudioListener(bool isOn);
    bool Mute() const { return _isMute; }
    void SetMute(bool mute);
    void SwitchBackguoundAudio(bool isOn);
    void SwitchOtherAudio(bool isOn);

    // The clip at a path, loaded on first use; null when it does not load.
    Clip ExtractIdleAudioClip(const std::string& audioName);

    // For tools and tests.
    engine::GameObject* root() const { return _root.get(); }
    engine::AudioSource* backgroundSource() const { return _backgroundAudio.get(); }
    engine::AudioSource* singleSource() const { return _singleAudio.get(); }
    const std::vector<std::unique_ptr<AudioSourcePlayer>>& multiplePool() const { return _multipleAudio; }
    const std::vector<std::unique_ptr<AudioSourcePlayer>>& singlePool2D() const { return _singleAudio2D; }
    engine::AudioSource* worldSource(const engine::GameObject& target) const;

private:
    enum class Channel { Background, Single, Multiple, Single2D, World };
    void eachSource(Channel channel, const std::function<void(engine::AudioSource&)>& apply);

    struct WorldEntry {
        engine::ObjectRef target;
        engine::Ref<engine::AudioSource> source;
    };
    engine::AudioSource* createSource(const std::string& name, int priority, float volume);
    engine::AudioSource* configure(engine::AudioSource* source, int priority, float volume);
    AudioSourcePlayer& ExtractIdleMultipleAudioSource();
    AudioSourcePlayer& ExtractIdleSingleAudioSource2D();
    AudioSourcePlayer& extractIdle(std::vector<std::unique_ptr<AudioSourcePlayer>>& pool, const char* name);
    void playOn(engine::AudioSource* source, const Clip& clip, bool isLoop, float speed);
    void fade(engine::AudioSource* source, float to, bool isGradual);
    WorldEntry* findWorld(const engine::GameObject& target);
    static void clearIdle(std::vector<std::unique_ptr<AudioSourcePlayer>>& pool);

    float timeSinceUpdate_ = 0;
    int _backgroundPriorityCache = 0;
    int _singlePriorityCache = 0;
    int _multiplePriorityCache = 0;
    int _worldPriorityCache = 0;
    float _backgroundVolumeCache = 0;
    float _singleVolumeCache = 0;
    float _multipleVolumeCache = 0;
    float _worldVolumeCache = 0;
    engine::Ref<engine::AudioSource> _backgroundAudio;
    engine::Ref<engine::AudioSource> _singleAudio;
    std::vector<std::unique_ptr<AudioSourcePlayer>> _singleAudio2D;
    std::vector<std::unique_ptr<AudioSourcePlayer>> _multipleAudio;
    std::vector<WorldEntry> _worldAudio;
    std::map<std::string, Clip> _audioClipDic;
    bool _isMute = false;
    bool _singleSoundPlayDetector = false;
    engine::ObjectRef _root;
    bool _isBackgroundAuido = true;
    bool _isOtherAuido = true;
};

}  // namespace TarnFramework
