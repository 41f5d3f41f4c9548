// Plays a timeline on the object it sits on and the objects below it.
//
// Time runs on game time unless told otherwise. Signal markers and sound cues fire once each as
// the play head passes them, in time order; a marker whose handler pauses or stops the player
// leaves the head on that marker, and later markers wait for the resume.
#pragma once

#include "engine/anim/Timeline.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TimelineWrap {
    Hold,  // stays on the last frame, still playing
    Loop,  // starts over
    None,  // stops at the end
};

class TimelinePlayer : public Component {
    RF_COMPONENT(TimelinePlayer, Component)
public:
    static void describe(Fields<TimelinePlayer>& f);

    std::shared_ptr<Timeline> timeline() const { return timeline_; }
    void setTimeline(std::shared_ptr<Timeline> t);

    // Plays from the initial time.
    void play();
    // Plays from `seconds`: markers before it do not fire.
    void playFrom(float seconds);
    void pause();
    void resume();
    // Back to the initial time, not playing; raises `stopped`.
    void stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    float time() const { return time_; }
    // Moves the play head without firing markers, and shows the timeline there.
    void setTime(float seconds);
    float duration() const { return timeline_ ? timeline_->duration : 0.0f; }
    float initialTime() const { return initialTime_; }
    void setInitialTime(float seconds) { initialTime_ = std::max(0.0f, seconds); }
    TimelineWrap wrapMode() const { return wrap_; }
    void setWrapMode(TimelineWrap w) { wrap_ = w; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool i) { ignoreTimeScale_ = i; }

    // Shows the timeline at the play head without moving it.
    void evaluate();
    // Moves the play head on by `seconds`, as a frame of play does.
    void advance(float seconds);

    Event<> stopped;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Binding {
        ObjectRef object;
        bool resolved = false;
    };
    GameObject* bound(std::size_t track);
    void apply(float t);
    // Fires markers and cues in [from, to] (from excluded unless `inclusive`); false when a
    // handler changed the playback, which ends the step.
    bool fire(float from, float to, bool inclusive);

    std::string timelinePath_;
    bool playOnAwake_ = false;
    TimelineWrap wrap_ = TimelineWrap::Hold;
    float initialTime_ = 0;
    bool ignoreTimeScale_ = false;

    std::shared_ptr<Timeline> timeline_;
    std::vector<Binding> bindings_;
    State state_ = State::Stopped;
    float time_ = 0;
    bool startInclusive_ = false;  // the next step also fires markers on the start time
    unsigned generation_ = 0;      // changed by every control call
};

}  // namespace engine
