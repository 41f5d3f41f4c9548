/*
 * Runs a timeline on a scene object: moves a play head, fires the events it passes and puts the
 * bound objects into the state for that time. update feeds frame time to advance, which splits a
 * step at the timeline's end and hands each part to fire, then apply. Event handlers may call back
 * into the player, so playback controls change generation_ when they take effect; fire compares it
 * after an event and abandons the step if it differs.
 */
#include "engine/anim/TimelinePlayer.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TimelinePlayer::describe(Fields<TimelinePlayer>& f) {
    f("timeline", &TimelinePlayer::timelinePath_);
    f("playOnAwake", &TimelinePlayer::playOnAwake_);
    f("wrapMode", &TimelinePlayer::wrap_);
    f("initialTime", &TimelinePlayer::initialTime_);
    f("ignoreTimeScale", &TimelinePlayer::ignoreTimeScale_);
}

void TimelinePlayer::awake() {
    if (!timelinePath_.empty() && !timeline_) {
        Assets& assets = Runtime::get().assets();
        registerAnimAssets(assets);
        setTimeline(assets.load<Timeline>(timelinePath_));
        if (!timeline_) Log::error("{}: no timeline '{}'", gameObject().name(), timelinePath_);
    }
}

void TimelinePlayer::start() {
    if (playOnAwake_ && timeline_ && state_ == State::Stopped) play();
}

// Bindings are indexed by track, so they are rebuilt with the timeline. The player stops here
// without raising `stopped`.
void TimelinePlayer::setTimeline(std::shared_ptr<Timeline> t) {
    timeline_ = std::move(t);
    bindings_.assign(timeline_ ? timeline_->tracks.size() : 0, Binding{});
    state_ = State::Stopped;
    time_ = initialTime_;
    ++generation_;
}

void TimelinePlayer::play() {
    playFrom(initialTime_);
}

void TimelinePlayer::playFrom(float seconds) {
    if (!timeline_) return;
    ++generation_;
    time_ = std::clamp(seconds, 0.0f, duration());
    state_ = State::Playing;
    // A marker exactly at the start time would otherwise count as passed. It fires in the next
    // advance, not here.
    startInclusive_ = true;
    apply(time_);
}

void TimelinePlayer::pause() {
    if (state_ != State::Playing) return;
    ++generation_;
    state_ = State::Paused;
}

// Leaves startInclusive_ alone: a marker that paused the player does not fire again, while one on
// the start time still fires if play was paused before its first step.
void TimelinePlayer::resume() {
    if (state_ != State::Paused) return;
    ++generation_;
    state_ = State::Playing;
}

// Objects keep the pose they have, as nothing is applied. `stopped` is raised last, once state and
// head are set.
void TimelinePlayer::stop() {
    if (state_ == State::Stopped) return;
    ++generation_;
    state_ = State::Stopped;
    time_ = initialTime_;
    stopped();
}

void TimelinePlayer::setTime(float seconds) {
    ++generation_;
    time_ = std::clamp(seconds, 0.0f, duration());
    startInclusive_ = false;
    apply(time_);
}

void TimelinePlayer::evaluate() {
    apply(time_);
}

void TimelinePlayer::update() {
    if (state_ != State::Playing) return;
    advance(ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void TimelinePlayer::advance(float seconds) {
    if (state_ != State::Playing || !timeline_ || seconds < 0) return;
    const float end = duration();
    float to = time_ + seconds;
    // A loop may wrap more than once in a long step; each lap fires its markers.
    for (int laps = 0; laps < 64; ++laps) {
        // Cleared before fire, because a handler may call playFrom and set it again.
        const bool inclusive = std::exchange(startInclusive_, false);
        // Landing exactly on the end is an ordinary step for Hold, but finishes the lap for Loop
        // and None.
        if (to < end || (wrap_ == TimelineWrap::Hold && to <= end)) {
            if (!fire(time_, to, inclusive)) return;
            time_ = to;
            apply(time_);
            return;
        }
        if (!fire(time_, end, inclusive)) return;
        time_ = end;
        apply(end);
        if (wrap_ == TimelineWrap::Hold) return;
        if (wrap_ == TimelineWrap::None) {
            stop();
            time_ = end;
            return;
        }
        // A lap of no length would never use up the step.
        if (end <= 0) return;
        // With duration 2, the head at 1.5 and a step of 3, `to` is 4.5, then 2.5, then 0.5, where
        // the head ends.
        to -= end;
        time_ = 0;
        startInclusive_ = true;
        apply(0);
    }
}

// Caches the target and looks again while the reference is empty, so an object that appears later
// is still found. `resolved` only keeps the warning to the first lookup.
GameObject* TimelinePlayer::bound(std::size_t track) {
    if (track >= bindings_.size()) return nullptr;
    Binding& b = bindings_[track];
    if (GameObject* o = b.object.get()) return o;
    const std::string& path = timeline_->tracks[track].target;
    Transform* t = path.empty() ? &transform() : transform().find(path);
    if (!t && !b.resolved) Log::warning("{}: timeline target '{}' not found", gameObject().name(), path);
    b.resolved = true;
    b.object = t ? &t->gameObject() : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void TimelinePlayer::apply(float t) {
    if (!timeline_) return;
    for (std::size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TimelineTrack& track = timeline_->tracks[i];
        if (track.kind != TimelineTrack::Kind::Transform && track.kind != TimelineTrack::Kind::Activation)
            continue;
        GameObject* o = bound(i);
        if (!o) continue;
        if (track.kind == TimelineTrack::Kind::Activation) {
            // Outside its clips the object is switched off: a single clip from 1 to 3 leaves it
            // inactive at 0 and at 3.
            const bool active = track.activeAt(t);
            if (o->activeSelf() != active) o->setActive(active);
            continue;
        }
        Transform& tr = o->transform();
        if (auto p = track.position(t)) {
            if (track.world)
                tr.setPosition(*p);
            else
                tr.setLocalPosition(*p);
        }
        if (auto r = track.rotation(t)) {
            if (track.world)
                tr.setRotation(quatFromEuler(*r));
            else
                tr.setLocalRotation(quatFromEuler(*r));
        }
        // Scale is set locally even on a world track.
        if (auto s = track.scale(t)) tr.setLocalScale(*s);
    }
}

bool TimelinePlayer::fire(float from, float to, bool inclusive) {
    struct Due {
        float time;
        std::size_t track;
        std::size_t index;
    };
    std::vector<Due> due;
    // Leaving out `from` stops double firing: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5
    // belongs to the first alone.
    auto inRange = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
    for (std::size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TimelineTrack& track = timeline_->tracks[i];
        for (std::size_t k = 0; k < track.markers.size(); ++k)
            if (inRange(track.markers[k].time)) due.push_back({track.markers[k].time, i, k});
        for (std::size_t k = 0; k < track.cues.size(); ++k)
            if (inRange(track.cues[k].time)) due.push_back({track.cues[k].time, i, k});
    }
    // Merges the tracks into one time order; events at the same time go by track order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    const unsigned generation = generation_;
    const auto timeline = timeline_;  // kept alive through the handlers
    for (const Due& d : due) {
        // Head and objects reach the event's time before its handler runs. If a marker at 1.2
        // pauses a step from 1 to 2, the head stays at 1.2 and a marker at 1.6 fires after the
        // resume.
        time_ = d.time;
        apply(d.time);
        GameObject* o = bound(d.track);
        if (!o) continue;
        const TimelineTrack& track = timeline->tracks[d.track];
        if (track.kind == TimelineTrack::Kind::Signal) {
            o->sendMessage(track.markers[d.index].name);
        } else {
            const auto& cue = track.cues[d.index];
            Audio::get();  // the sound system knows how to load clips
            if (auto clip = Runtime::get().assets().load<AudioClip>(cue.clip)) {
                auto* source = o->getComponent<AudioSource>();
                if (!source) {
                    // Made on first need, then found again by later cues on the same object.
                    source = o->addComponent<AudioSource>();
                    source->setPlayOnAwake(false);
                }
                source->playOneShot(clip, cue.volume);
            }
        }
        if (generation_ != generation) return false;
    }
    return true;
}

}  // namespace engine
