/*
 * Plays sounds through engine sources in five channels: one background source, one single source,
 * two growing pools, and one source per target object in the world. Calls by name fetch the clip
 * from a shared cache and forward to the overload taking a clip. Init() must run before background
 * or single sounds, because playing on a missing source does nothing; pool and world sources are
 * made on demand. Update() has to run regularly to raise the single sound's end event and to carry
 * changed priority and volume settings to existing sources. Sources can be destroyed from outside,
 * so each use looks them up again.
 */
#include "foundation/AudioCtrl.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/FrameworkTimerTicker.h"
#include "foundation/Singleton.h"
#include "platform/AssetLoader.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace TarnFramework {

namespace {

// The tolerance is a millionth of the larger magnitude: 0.5 and 0.5000001 count as equal, 0.5 and
// 0.51 do not. The tiny floor makes two zeros equal, as 0 < 0 would be false.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}

}  // namespace

// ---- the pooled player ----

AudioCtrl::AudioSourcePlayer::AudioSourcePlayer(engine::AudioSource* source) : audioSource(source) {}

AudioCtrl::AudioSourcePlayer::~AudioSourcePlayer() = default;

// If the source is gone, this and the getters below answer false or 0 and the setters do nothing,
// so callers need no check of their own.
bool AudioCtrl::AudioSourcePlayer::isPlaying() const {
    engine::AudioSource* s = audioSource.get();
    return s && s->isPlaying();
}
bool AudioCtrl::AudioSourcePlayer::IsLoop() const {
    engine::AudioSource* s = audioSource.get();
    return s && s->loop();
}
void AudioCtrl::AudioSourcePlayer::SetIsLoop(bool loop) {
    if (engine::AudioSource* s = audioSource.get()) s->setLoop(loop);
}
int AudioCtrl::AudioSourcePlayer::priority() const {
    engine::AudioSource* s = audioSource.get();
    return s ? s->priority() : 0;
}
void AudioCtrl::AudioSourcePlayer::SetPriority(int p) {
    if (engine::AudioSource* s = audioSource.get()) s->setPriority(p);
}
float AudioCtrl::AudioSourcePlayer::volume() const {
    engine::AudioSource* s = audioSource.get();
    return s ? s->volume() : 0;
}
void AudioCtrl::AudioSourcePlayer::SetVolume(float v) {
    if (engine::AudioSource* s = audioSource.get()) s->setVolume(v);
}
bool AudioCtrl::AudioSourcePlayer::mute() const {
    engine::AudioSource* s = audioSource.get();
    return s && s->mute();
}
void AudioCtrl::AudioSourcePlayer::SetMute(bool m) {
    if (engine::AudioSource* s = audioSource.get()) s->setMute(m);
}

// Must precede Play or PlayOneShot, because the end timer is worked out from the clip, loop flag
// and pitch set here. Blend 0 makes the sound independent of position. Volume and mute are left
// alone.
void AudioCtrl::AudioSourcePlayer::SetParams(const Clip& clip, bool isLoop, float speed) {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    s->setClip(clip);
    s->setLoop(isLoop);
    s->setPitch(speed);
    s->setSpatialBlend(0);
}

// Arranges for HandlePlayEnd to run when the current clip should be over. At most one such timer
// belongs to a player, and its id is kept so that Stop and Release can cancel it.
void AudioCtrl::AudioSourcePlayer::registerEndTimer() {
    engine::AudioSource* s = audioSource.get();
    if (!s || !s->clip()) return;
    // A player reused before its last end timer fired drops that timer, so that it neither
    // releases the new sound nor stays behind in the timer list.
    if (timerId != -1) Timer::Cancel(timerId);
    timerId = -1;
    // A looping source goes round by itself until it is stopped: an end timer on game time
    // would only restart it with a jump, and drift from it whenever the time scale changes.
    if (s->loop()) return;
    // The source plays at its pitch, so the sound lasts the clip's length over the speed.
    const float speed = std::fabs(s->pitch());
    // A 3 second clip at speed 1.5 ends after 2 seconds. The absolute value covers negative pitch,
    // and a speed of 0 falls back to the clip's length instead of dividing by it.
    const float duration = speed > 0 ? s->clip()->length() / speed : s->clip()->length();
    timerId = Timer::Register(duration, Timer::Callback(*this, [this] { HandlePlayEnd(); }), {}, {}, {},
                              false, false, nullptr);
}

void AudioCtrl::AudioSourcePlayer::Play() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    s->play();
    registerEndTimer();
}

// The clip stored by SetParams serves twice: it is the sound played and the length the end timer
// measures.
void AudioCtrl::AudioSourcePlayer::PlayOneShot() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    if (s->clip()) s->playOneShot(s->clip());
    registerEndTimer();
}

// Cancelling the timer means that OnPlayEnd does not run for a sound stopped by hand. The player
// stays in its pool and counts as idle once its source no longer plays.
void AudioCtrl::AudioSourcePlayer::Stop() {
    if (engine::AudioSource* s = audioSource.get()) s->stop();
    if (timerId != -1) Timer::Cancel(timerId);
}

void AudioCtrl::AudioSourcePlayer::HandlePlayEnd() {
    timerId = -1;  // this timer has fired and is done
    // Runs before Release, which clears the callback.
    if (OnPlayEnd) OnPlayEnd();
    // A looping source gets no timer, so this branch is for a loop flag switched on after the
    // timer was started.
    if (IsLoop()) {
        Play();
    } else {
        Release();
    }
}

// Returns the player to a blank state but keeps its source for the next sound. Calling it again is
// harmless, since the timer id is reset to -1.
void AudioCtrl::AudioSourcePlayer::Release() {
    if (timerId != -1) Timer::Cancel(timerId);
    timerId = -1;
    if (engine::AudioSource* s = audioSource.get()) s->setClip(nullptr);
    OnPlayEnd = {};
}

void AudioCtrl::AudioSourcePlayer::Dispose() {
    Release();
    // The object was made for this source alone by createSource, so the whole object goes, not
    // just the component. During shutdown the runtime may already be gone, and then nothing is
    // left to destroy here.
    if (engine::AudioSource* s = audioSource.get())
        if (engine::Runtime* rt = engine::Runtime::tryGet()) rt->world().destroy(&s->gameObject());
    audioSource.reset();
}

// ---- the manager ----

AudioCtrl& AudioCtrl::Instance() {
    // One manager per run of the engine: a new runtime starts with a new one.
    static std::unique_ptr<AudioCtrl> instance;
    static engine::LifeToken run;
    const engine::LifeToken now = singleton_detail::currentRun();
    if (!instance || !singleton_detail::sameRun(run, now)) {
        // The old manager goes first, so its members are released before the new constructor adds
        // an object to the current world.
        instance.reset();
        instance = std::make_unique<AudioCtrl>();
        run = now;
    }
    return *instance;
}

// Needs a running engine. The root object carries the listener and is kept across scene loads, so
// the sources below it keep playing when a scene is unloaded. No source is made yet: Init() makes
// two, and the pools grow when used.
AudioCtrl::AudioCtrl() {
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* go = world.create("AudioCtrl");
    go->addComponent<engine::AudioListener>();
    world.dontDestroyOnLoad(go);
    _root = go;
    FrameworkTimerTicker::ensure();
}

AudioCtrl::~AudioCtrl() = default;

// Shared by the sources under the root and those attached to targets. With play-on-awake off, a
// source sounds only after an explicit play, and one created while SetMute(true) is in force
// starts muted.
engine::AudioSource* AudioCtrl::configure(engine::AudioSource* source, int priority, float volume) {
    source->setPlayOnAwake(false);
    source->setPriority(priority);
    source->setVolume(volume);
    source->setMute(_isMute);
    return source;
}

// Gives every source its own child object, so Dispose on a pooled player can destroy that object
// without touching the others.
engine::AudioSource* AudioCtrl::createSource(const std::string& name, int priority, float volume) {
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* root = _root.get();
    if (!root) {
        // The root was destroyed from outside: make it again, so the manager keeps working.
        root = world.create("AudioCtrl");
        root->addComponent<engine::AudioListener>();
        world.dontDestroyOnLoad(root);
        _root = root;
    }
    engine::GameObject* child = world.create(name, &root->transform());
    // The identity transform puts the source exactly at the root, where the listener is.
    child->transform().setLocalPosition(engine::Vec3(0));
    child->transform().setLocalRotation(engine::Quat(1, 0, 0, 0));
    child->transform().setLocalScale(engine::Vec3(1));
    return configure(child->addComponent<engine::AudioSource>(), priority, volume);
}

// Each source is made only when its reference is empty. Repeated calls therefore change nothing,
// and a call after a source was destroyed replaces it.
void AudioCtrl::Init() {
    if (!_backgroundAudio)
        _backgroundAudio = createSource("BackgroundAudio", BackgroundPriority, BackgroundVolume);
    if (!_singleAudio) _singleAudio = createSource("SingleAudio", SinglePriority, SingleVolume);
}

// Whatever the loader returns is stored under the name, so later requests for the same name do not
// reach the loader again.
AudioCtrl::Clip AudioCtrl::ExtractIdleAudioClip(const std::string& audioName) {
    if (auto it = _audioClipDic.find(audioName); it != _audioClipDic.end()) return it->second;
    Clip clip = AssetLoader::Load<engine::AudioClip>(audioName);
    _audioClipDic.emplace(audioName, clip);
    return clip;
}

// The sound already on the source is cut off, since these channels hold one at a time. Volume and
// mute keep their present values, including a volume lowered by an earlier fade.
void AudioCtrl::playOn(engine::AudioSource* source, const Clip& clip, bool isLoop, float speed) {
    if (!source) return;
    if (source->isPlaying()) source->stop();
    source->setClip(clip);
    source->setLoop(isLoop);
    source->setPitch(speed);
    source->setSpatialBlend(0);
    source->play();
}

// Pausing and resuming are volume changes: the source runs on silently, so its position advances
// and isPlaying() stays true. A source that is not playing is left alone.
void AudioCtrl::fade(engine::AudioSource* source, float to, bool isGradual) {
    if (!source || !source->isPlaying()) return;
    if (!isGradual) {
        source->setVolume(to);
        return;
    }
    // The tween outlives this call and the source may be destroyed meanwhile, so both callbacks
    // hold a reference and test it instead of capturing the raw pointer.
    engine::Ref<engine::AudioSource> ref(source);
    engine::Tweens::to(engine::Delegate<float()>([ref] { return ref ? ref->volume() : 0.0f; }),
                       engine::Action<float>([ref](float v) {
                           if (ref) ref->setVolume(v);
                       }),
                       to, 2)
        .setTarget(*source);
}

// ---- background and single ----

void AudioCtrl::PlayBackgroundMusic(const std::string& audioName, bool isLoop, float speed) {
    PlayBackgroundMusic(ExtractIdleAudioClip(audioName), isLoop, speed);
}
void AudioCtrl::PlayBackgroundMusic(const Clip& clip, bool isLoop, float speed) {
    playOn(_backgroundAudio.get(), clip, isLoop, speed);
}
void AudioCtrl::PauseBackgroundMusic(bool isGradual) {
    fade(_backgroundAudio.get(), 0, isGradual);
}
void AudioCtrl::UnPauseBackgroundMusic(bool isGradual) {
    // Returns to the channel's present BackgroundVolume, not to the level the source had when it
    // was paused.
    fade(_backgroundAudio.get(), BackgroundVolume, isGradual);
}
void AudioCtrl::StopBackgroundMusic() {
    if (engine::AudioSource* s = _backgroundAudio.get(); s && s->isPlaying()) s->stop();
}

void AudioCtrl::PlaySingleSound(const std::string& audioName, bool isLoop, float speed) {
    PlaySingleSound(ExtractIdleAudioClip(audioName), isLoop, speed);
}
void AudioCtrl::PlaySingleSound(const Clip& clip, bool isLoop, float speed) {
    playOn(_singleAudio.get(), clip, isLoop, speed);
    // Arms the check in Update that raises the end event. A second sound started before the first
    // has ended shares the flag, so the two produce one event.
    _singleSoundPlayDetector = true;
}
void AudioCtrl::PauseSingleSound(bool isGradual) {
    fade(_singleAudio.get(), 0, isGradual);
}
void AudioCtrl::UnPauseSingleSound(bool isGradual) {
    fade(_singleAudio.get(), SingleVolume, isGradual);
}
// The flag set by PlaySingleSound stays up, so the next Update sees a silent source and raises the
// end event for a stopped sound as well.
void AudioCtrl::StopSingleSound() {
    if (engine::AudioSource* s = _singleAudio.get(); s && s->isPlaying()) s->stop();
}

// ---- pools ----

AudioCtrl::AudioSourcePlayer& AudioCtrl::extractIdle(std::vector<std::unique_ptr<AudioSourcePlayer>>& pool,
                                                     const char* name) {
    // Takes the first player that is not playing and adds a new one when all are busy. Nothing is
    // reserved: until the returned player starts, another call can return the same one. Players
    // live behind unique_ptr, so the reference survives growth of the pool.
    for (auto& p : pool)
        if (!p->isPlaying()) return *p;
    pool.push_back(std::make_unique<AudioSourcePlayer>(createSource(name, MultiplePriority, MultipleVolume)));
    return *pool.back();
}
AudioCtrl::AudioSourcePlayer& AudioCtrl::ExtractIdleMultipleAudioSource() {
    return extractIdle(_multipleAudio, "MultipleAudio");
}
AudioCtrl::AudioSourcePlayer& AudioCtrl::ExtractIdleSingleAudioSource2D() {
    return extractIdle(_singleAudio2D, "SingleAudio2DAudio");
}

void AudioCtrl::clearIdle(std::vector<std::unique_ptr<AudioSourcePlayer>>& pool) {
    for (std::size_t i = 0; i < pool.size();) {
        // After an erase the next player slides into slot i, so i moves on only past players that
        // are kept. From [idle, playing, idle], slot 0 is erased, the playing one is kept at 0,
        // and the last is erased at 1.
        if (!pool[i]->isPlaying()) {
            // Taken out of the pool before it is disposed, so the pool never holds a player
            // without its source from this step.
            std::unique_ptr<AudioSourcePlayer> p = std::move(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
            p->Dispose();
        } else {
            ++i;
        }
    }
}

void AudioCtrl::PlayMultipleSound(const std::string& audioName, bool isLoop, float speed) {
    PlayMultipleSound(ExtractIdleAudioClip(audioName), isLoop, speed);
}
void AudioCtrl::PlayMultipleSound(const Clip& clip, bool isLoop, float speed) {
    AudioSourcePlayer& p = ExtractIdleMultipleAudioSource();
    // A reused player still has the volume and mute of its last use, so both are set again for
    // every sound.
    p.SetVolume(MultipleVolume);
    p.SetMute(!_isOtherAuido);
    p.SetParams(clip, isLoop, speed);
    p.Play();
}
void AudioCtrl::StopMultipleSound(const std::string& name) {
    // Clips are compared by the cached object for this name; a name not requested before is loaded
    // here first. Testing isPlaying() first in the loop also proves that the source exists before
    // it is dereferenced.
    const Clip clip = ExtractIdleAudioClip(name);
    for (auto& p : _multipleAudio)
        if (p->isPlaying() && p->audioSource->clip() == clip) p->Stop();
}
void AudioCtrl::StopAllMultipleSound() {
    for (auto& p : _multipleAudio)
        if (p->isPlaying()) p->Stop();
}
void AudioCtrl::ClearIdleMultipleAudioSource() {
    clearIdle(_multipleAudio);
}

void AudioCtrl::PlaySingleSound2D(const std::string& audioName, bool isLoop, float speed) {
    PlaySingleSound2D(ExtractIdleAudioClip(audioName), isLoop, speed);
}
// Volume is not set here: the source keeps the level it was created with, and Update does not
// follow this pool either.
void AudioCtrl::PlaySingleSound2D(const Clip& clip, bool isLoop, float speed) {
    AudioSourcePlayer& p = ExtractIdleSingleAudioSource2D();
    p.SetParams(clip, isLoop, speed);
    p.PlayOneShot();
}
void AudioCtrl::StopSingleSound2D(const std::string& name) {
    for (auto& p : _singleAudio2D) {
        if (!p->isPlaying()) continue;
        const Clip clip = p->audioSource->clip();
        // Matches the clip's own name(), not the key in the clip cache, so nothing is loaded in
        // order to stop a sound.
        if (clip && clip->name() == name) p->Stop();
    }
}
void AudioCtrl::StopAllSingleSound2D() {
    for (auto& p : _singleAudio2D)
        if (p->isPlaying()) p->Stop();
}
void AudioCtrl::ClearIdleSingleAudioSource2D() {
    clearIdle(_singleAudio2D);
}

// ---- world sounds ----

AudioCtrl::WorldEntry* AudioCtrl::findWorld(const engine::GameObject& target) {
    // Targets are matched by object reference, one entry each. The returned pointer leads into the
    // list, so use it before entries are added or removed.
    const engine::ObjectRef key(&target);
    for (WorldEntry& e : _worldAudio)
        if (e.target == key) return &e;
    return nullptr;
}

engine::AudioSource* AudioCtrl::worldSource(const engine::GameObject& target) const {
    const engine::ObjectRef key(&target);
    for (const WorldEntry& e : _worldAudio)
        if (e.target == key) return e.source.get();
    // Null has two meanings for the caller: the target has no entry, or its entry refers to a
    // source that has been destroyed.
    return nullptr;
}

void AudioCtrl::PlayRolloffWorldSound(engine::GameObject& target, const Clip& clip, bool isLoop, float speed,
                                      engine::AudioRolloff rolloffMode, float maxDistance) {
    // One source per target: a new sound replaces the one playing there. The source is a component
    // of the target itself, so it moves with the target and is destroyed with it.
    WorldEntry* entry = findWorld(target);
    engine::AudioSource* source = entry ? entry->source.get() : nullptr;
    if (source) {
        if (source->isPlaying()) source->stop();
    } else {
        // No record, or its source was destroyed with part of the target: attach a new one.
        source = configure(target.addComponent<engine::AudioSource>(), WorldPriority, WorldVolume);
        // An existing entry is refilled instead of adding a second one, because findWorld stops at
        // the first match and would keep finding the dead source.
        if (entry) {
            entry->source = source;
        } else {
            _worldAudio.push_back({engine::ObjectRef(&target), engine::Ref<engine::AudioSource>(source)});
        }
    }
    source->setClip(clip);
    source->setLoop(isLoop);
    source->setPitch(speed);
    // Blend 1 makes the sound fully positional, which is what gives the rolloff mode and maximum
    // distance below their effect.
    source->setSpatialBlend(1);
    source->setRolloff(rolloffMode);
    source->setMaxDistance(maxDistance);
    source->play();
}
void AudioCtrl::PlayRolloffWorldSound(engine::GameObject& target, const std::string& audioName, bool isLoop,
                                      float speed, engine::AudioRolloff rolloffMode, float maxDistance) {
    PlayRolloffWorldSound(target, ExtractIdleAudioClip(audioName), isLoop, speed, rolloffMode, maxDistance);
}
void AudioCtrl::PlayWorldSound(engine::GameObject& target, const Clip& clip, bool isLoop, float speed) {
    PlayRolloffWorldSound(target, clip, isLoop, speed, engine::AudioRolloff::Logarithmic, 500);
}
void AudioCtrl::PlayWorldSound(engine::GameObject& target, const std::string& audioName, bool isLoop,
                               float speed) {
    PlayWorldSound(target, ExtractIdleAudioClip(audioName), isLoop, speed);
}
void AudioCtrl::PauseWorldSound(engine::GameObject& target, bool isGradual) {
    if (WorldEntry* e = findWorld(target)) fade(e->source.get(), 0, isGradual);
}
void AudioCtrl::UnPauseWorldSound(engine::GameObject& target, bool isGradual) {
    if (WorldEntry* e = findWorld(target)) fade(e->source.get(), WorldVolume, isGradual);
}
void AudioCtrl::StopAllWorldSound() {
    for (WorldEntry& e : _worldAudio)
        if (engine::AudioSource* s = e.source.get(); s && s->isPlaying()) s->stop();
    // With the entries gone, worldSource gives null and pausing or resuming a target does nothing
    // until a sound is played on it again.
    _worldAudio.clear();
}
void AudioCtrl::ClearIdleWorldAudioSource() {
    // Three cases: a playing source stays, including one faded to silence; an idle source is
    // destroyed and its entry dropped; an entry whose source is already gone is just dropped. Only
    // the component is destroyed, at the end of the frame, and the target object remains.
    std::erase_if(_worldAudio, [](const WorldEntry& e) {
        engine::AudioSource* s = e.source.get();
        if (s && s->isPlaying()) return false;
        if (s) engine::Runtime::get().world().destroy(s);
        return true;
    });
}

// ---- switches ----

void AudioCtrl::SwitchAudioListener(bool isOn) {
    // Works on the engine's overall volume, so the mute flags and volumes of the individual
    // sources are kept for when it is switched on again.
    engine::Audio::get().setVolume(isOn ? 1.0f : 0.0f);
}

// Runs the action on every source of one channel that still exists. In the pools this includes
// idle players, so they already carry the setting when they are reused.
void AudioCtrl::eachSource(Channel channel, const std::function<void(engine::AudioSource&)>& apply) {
    auto one = [&apply](const engine::Ref<engine::AudioSource>& r) {
        if (engine::AudioSource* s = r.get()) apply(*s);
    };
    switch (channel) {
        case Channel::Background:
            one(_backgroundAudio);
            break;
        case Channel::Single:
            one(_singleAudio);
            break;
        case Channel::Multiple:
            for (auto& p : _multipleAudio) one(p->audioSource);
            break;
        case Channel::Single2D:
            for (auto& p : _singleAudio2D) one(p->audioSource);
            break;
        case Channel::World:
            for (WorldEntry& e : _worldAudio) one(e.source);
            break;
    }
}

void AudioCtrl::SetMute(bool mute) {
    // Remembered for configure, which applies it to sources made later. Existing sources are
    // changed below, through the same mute flag that the two switches after this method write, so
    // the latest call decides.
    _isMute = mute;
    for (Channel c :
         {Channel::Background, Channel::Single, Channel::Multiple, Channel::Single2D, Channel::World})
        eachSource(c, [mute](engine::AudioSource& s) { s.setMute(mute); });
}

void AudioCtrl::SwitchBackguoundAudio(bool isOn) {
    _isBackgroundAuido = isOn;
    eachSource(Channel::Background, [isOn](engine::AudioSource& s) { s.setMute(!isOn); });
}

void AudioCtrl::SwitchOtherAudio(bool isOn) {
    // PlayMultipleSound reads this flag for each sound it starts, so the choice also holds for
    // players added to that pool later.
    _isOtherAuido = isOn;
    for (Channel c : {Channel::Single, Channel::Multiple, Channel::Single2D, Channel::World})
        eachSource(c, [isOn](engine::AudioSource& s) { s.setMute(!isOn); });
}

// ---- per frame and the end ----

void AudioCtrl::Update(float) {
    if (_singleSoundPlayDetector) {
        engine::AudioSource* s = _singleAudio.get();
        if (!s || !s->isPlaying()) {
            // The flag and the clip are cleared before the event is raised, so a handler may start
            // the next single sound: its new clip and its newly set flag are not wiped afterwards.
            _singleSoundPlayDetector = false;
            if (s) s->setClip(nullptr);
            SingleSoundEndOfPlayEvent();
        }
    }

    // The settings of each channel that Update follows; the 2D pool is not among them.
    struct Setting {
        Channel channel;
        // Pointers to the members, so that one loop can read each setting and also update its
        // cached copy.
        int* priority;
        int* priorityCache;
        float* volume;
        float* volumeCache;
    };
    const Setting settings[] = {
        {Channel::Background, &BackgroundPriority, &_backgroundPriorityCache, &BackgroundVolume,
         &_backgroundVolumeCache},
        {Channel::Single, &SinglePriority, &_singlePriorityCache, &SingleVolume, &_singleVolumeCache},
        {Channel::Multiple, &MultiplePriority, &_multiplePriorityCache, &MultipleVolume,
         &_multipleVolumeCache},
        {Channel::World, &WorldPriority, &_worldPriorityCache, &WorldVolume, &_worldVolumeCache},
    };
    // Sources are touched only when a setting differs from its cache. If BackgroundVolume goes
    // from 1 to 0.5, the next Update writes 0.5 once; later frames leave the source alone, so a
    // fade is not overwritten on every frame.
    for (const Setting& c : settings) {
        if (*c.priority == *c.priorityCache) continue;
        *c.priorityCache = *c.priority;
        eachSource(c.channel, [p = *c.priority](engine::AudioSource& s) { s.setPriority(p); });
    }
    for (const Setting& c : settings) {
        // Volumes are floats and are compared with a tolerance, while the integer priorities above
        // are compared exactly.
        if (approximately(*c.volume, *c.volumeCache)) continue;
        *c.volumeCache = *c.volume;
        eachSource(c.channel, [v = *c.volume](engine::AudioSource& s) { s.setVolume(v); });
    }
}

// Stops sounds without destroying their sources: the two fixed sources and the pooled players can
// be played again afterwards, while the world entries are forgotten.
void AudioCtrl::Dispose() {
    StopBackgroundMusic();
    StopSingleSound();
    StopAllMultipleSound();
    StopAllWorldSound();
}

}  // namespace TarnFramework
