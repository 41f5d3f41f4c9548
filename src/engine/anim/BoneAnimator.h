// Plays skeleton animations on the child objects that stand for the bones and slots.
//
// Bones and slots find their objects by name among the descendants; what they show is whatever
// those objects carry (canvas images). One animation plays at a time; more may be queued.
// `onEvent` hears the animation's named events, `onComplete` the end of each run (each lap of
// a looping one).
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BoneAnimator : public Component {
    RF_COMPONENT(BoneAnimator, Component)
public:
    static void describe(Fields<BoneAnimator>& f);

    std::shared_ptr<Skeleton> skeleton() const { return skeleton_; }
    void setSkeleton(std::shared_ptr<Skeleton> s);

    // Replaces whatever plays (and the queue) with `name`; false when there is no such animation.
    bool play(const std::string& name, bool loop = false);
    // Plays `name` once the current animation ends (a looping one at the end of its lap), after
    // `delay` seconds; at once when nothing plays.
    bool addAnimation(const std::string& name, bool loop = false, float delay = 0);
    // Stops, keeping the pose; the queue is cleared.
    void stop();

    bool isPlaying() const { return current_ != nullptr; }
    // The animation playing, or empty.
    std::string currentAnimation() const { return current_ ? current_->name : std::string{}; }
    float time() const { return time_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = std::max(0.0f, s); }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool i) { ignoreTimeScale_ = i; }

    // Moves the animation on by `seconds` (before the animator's time scale).
    void advance(float seconds);

    Event<const std::string&> onEvent;     // the event's name
    Event<const std::string&> onComplete;  // the animation's name

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    struct Queued {
        std::string name;
        bool loop;
        float delay;
    };
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
    };
    void bind();
    void pose(const SkeletonAnimation* anim, float t);
    void begin(const SkeletonAnimation* anim, bool loop);
    // Fires events in (from, to]; false when a listener changed what plays.
    bool fireEvents(float from, float to, bool inclusive);

    std::string skeletonPath_;
    std::string animation_;
    bool loop_ = false;
    float timeScale_ = 1;
    bool ignoreTimeScale_ = false;

    std::shared_ptr<Skeleton> skeleton_;
    std::vector<ObjectRef> boneObjects_;
    std::vector<ObjectRef> slotObjects_;
    bool bound_ = false;
    const SkeletonAnimation* current_ = nullptr;
    bool currentLoop_ = false;
    float time_ = 0;
    bool startInclusive_ = false;
    float wait_ = 0;  // delay before the next queued animation
    std::deque<Queued> queue_;
    unsigned generation_ = 0;
};

}  // namespace engine
