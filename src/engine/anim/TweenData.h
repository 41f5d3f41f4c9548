// The state of one tween or sequence inside the Tweens system. Not for use outside anim/.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

namespace engine::detail {

// What a tween moves. Made by the shortcuts; the tween tells it when to read its start and
// where in the motion it is.
class TweenPlug {
public:
    virtual ~TweenPlug() = default;
    // False once what it moves is gone.
    virtual bool alive() const { return true; }
    // Reads the start value; `relative` and `from` as the tween has them.
    virtual void begin(bool relative, bool from) = 0;
    // Sets the value for eased progress `eased` of loop number `loop` (0 first).
    virtual void apply(float eased, int loop, bool incremental) = 0;
};

struct SequenceItem {
    float at = 0;
    SlotId tween;       // a nested tween, or
    Action<> callback;  // a callback at `at`
    bool fired = false;
};

struct TweenData {
    bool isSequence = false;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool isFrom = false;
    bool keep = false;  // stays active once complete
    TweenId id;
    LifeToken target;
    bool hasTarget = false;
    // When the target is a scene object or component: gone from the destroy request on.
    Ref<Component> targetComponent;
    ObjectRef targetObject;

    std::unique_ptr<TweenPlug> plug;
    Action<> call;  // a delayed call's own work, run before onComplete
    bool hasCall = false;
    Action<> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Nested tweens and callbacks of a sequence, ordered by time.
    std::vector<SequenceItem> items;
    float lastItemStart = 0;
    SlotId parent;  // the sequence that drives this tween, if any

    // Playback.
    bool paused = false;
    bool begun = false;  // start values read
    bool startFired = false;
    bool complete = false;
    bool killed = false;
    int busy = 0;        // inside its own step: erasing waits until it returns
    double elapsed = 0;  // seconds since the start, delay included
    int loopIndex = 0;   // the loop the last step was in
    float seqLocal = 0;  // a sequence's last time within its loop

    bool alive() const {
        if (hasTarget) {
            if (target.expired()) return false;
            if (targetComponent.id()) {
                const Component* c = targetComponent.get();
                if (!c || c->destroying()) return false;
            }
            if (targetObject.id()) {
                const GameObject* o = targetObject.get();
                if (!o || o->destroying()) return false;
            }
        }
        if (hasCall && !call.alive()) return false;
        return !plug || plug->alive();
    }
    double total() const {  // duration of all loops; negative for ever
        return loops < 0 ? -1.0 : static_cast<double>(duration) * loops;
    }
    // Delay and all loops: the span a sequence reserves for it; loops for ever count once.
    double span() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
};

}  // namespace engine::detail
