// Handles to tweens and sequences.
//
// A tween moves one value from where it is to an end over a duration; a sequence lays tweens,
// intervals and callbacks out on one time line. Both are held by the Tweens system and reached
// through these handles, which check a generation: once the tween is killed (or has completed
// and is not kept) the handle reads as inactive and every call on it does nothing.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/SlotMap.h"
#include "engine/core/Trackable.h"

#include <string>
#include <variant>

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backward
    Incremental,  // each loop goes on from where the last one ended
};

// How rotation tweens turn: the shortest way, or through every degree asked for.
enum class RotateMode { Shortest, Full };

// What kill-by-id matches: a number or a text. The empty id matches nothing.
using TweenId = std::variant<std::monostate, long long, std::string>;

namespace detail {
struct TweenData;
}

class Component;
class GameObject;

class Sequence;

class Tween {
public:
    Tween() = default;

    // Settings; each returns the handle so that they chain. Changing timing after the tween
    // has started takes effect from its next loop.
    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    // `count` loops in all; -1 loops for ever.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time, whatever the time scale.
    Tween& setIgnoreTimeScale(bool ignore = true);
    Tween& setId(long long id);
    Tween& setId(std::string id);
    // The tween lives only as long as `owner`: once it is gone the tween is dropped unrun.
    Tween& setTarget(const Trackable& owner);
    // A scene object or component counts as gone from its destroy request on.
    Tween& setTarget(const Component& owner);
    Tween& setTarget(const GameObject& owner);
    // The end value is taken as an offset from the start value.
    Tween& setRelative(bool relative = true);
    // Starts at the end value and goes to the value found at the start.
    Tween& from();
    // A kept tween stays active once complete, so that it can be restarted.
    Tween& setKeepAfterComplete(bool keep = true);

    Tween& onStart(Action<> a);
    Tween& onUpdate(Action<> a);
    Tween& onStepComplete(Action<> a);  // at the end of every loop
    Tween& onComplete(Action<> a);
    Tween& onKill(Action<> a);

    // Controls.
    void kill(bool complete = false);
    // Jumps to the end, running the completion; nothing for a tween that loops for ever.
    void complete();
    void pause();
    void play();
    void togglePause();
    // From the start (delay included) and playing.
    void restart();
    // Back to the start values, paused.
    void rewind();
    // Jumps to `seconds` after the start (delay excluded, loops included).
    void gotoTime(float seconds, bool andPlay = false);

    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    // One loop's duration, or with loops all of them (-1 for ever).
    float duration(bool includeLoops = false) const;
    // Seconds played since the start, delay excluded.
    float elapsed() const;
    int completedLoops() const;
    float delay() const;
    Ease ease() const;
    int loops() const;

    SlotId id() const { return id_; }
    explicit operator bool() const { return isActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(SlotId id) : id_(id) {}
    detail::TweenData* data() const;

    SlotId id_;
};

class Sequence : public Tween {
public:
    Sequence() = default;

    // Places `t` after everything so far; it leaves the system's own list for this sequence.
    Sequence& append(Tween t);
    // Places `t` at the start of the last thing appended or inserted.
    Sequence& join(Tween t);
    Sequence& insert(float atSeconds, Tween t);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(Action<> a);
    Sequence& insertCallback(float atSeconds, Action<> a);

    // The settings of a tween, returning the sequence.
    Sequence& setDelay(float s) {
        Tween::setDelay(s);
        return *this;
    }
    Sequence& setEase(Ease e) {
        Tween::setEase(e);
        return *this;
    }
    Sequence& setLoops(int n, LoopType t = LoopType::Restart) {
        Tween::setLoops(n, t);
        return *this;
    }
    Sequence& setIgnoreTimeScale(bool i = true) {
        Tween::setIgnoreTimeScale(i);
        return *this;
    }
    Sequence& setId(long long id) {
        Tween::setId(id);
        return *this;
    }
    Sequence& setId(std::string id) {
        Tween::setId(std::move(id));
        return *this;
    }
    Sequence& setTarget(const Trackable& o) {
        Tween::setTarget(o);
        return *this;
    }
    Sequence& setTarget(const Component& o) {
        Tween::setTarget(o);
        return *this;
    }
    Sequence& setTarget(const GameObject& o) {
        Tween::setTarget(o);
        return *this;
    }
    Sequence& setKeepAfterComplete(bool k = true) {
        Tween::setKeepAfterComplete(k);
        return *this;
    }
    Sequence& onStart(Action<> a) {
        Tween::onStart(std::move(a));
        return *this;
    }
    Sequence& onUpdate(Action<> a) {
        Tween::onUpdate(std::move(a));
        return *this;
    }
    Sequence& onStepComplete(Action<> a) {
        Tween::onStepComplete(std::move(a));
        return *this;
    }
    Sequence& onComplete(Action<> a) {
        Tween::onComplete(std::move(a));
        return *this;
    }
    Sequence& onKill(Action<> a) {
        Tween::onKill(std::move(a));
        return *this;
    }

private:
    friend class Tweens;
    explicit Sequence(SlotId id) : Tween(id) {}
};

}  // namespace engine
