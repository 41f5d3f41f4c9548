/*
 * Keeps the running tweens, advances them and serves the handles that steer them. update() steps
 * each tween that has no parent, step() passes the new time to seek(), and seek() turns it into a
 * loop number and eased progress, drives the plug or the sequence's items and fires callbacks.
 * Sequences move their children through the same seek(), so nesting is recursion. A callback may
 * kill the tween it runs in, so a busy count delays erasing until the outermost call is done.
 * Handles store only an id and look the data up on each call.
 */
#include "engine/anim/Tweens.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::TweenData;

namespace {
// A tween's callback, through the engine's guard; named by its owner, else by the tween's target.
void fire(const TweenData& d, const Action<>& callback) {
    const Trackable* who = callback.owner();
    if (!who) who = d.targetComponent.get();
    if (!who) who = d.targetObject.get();
    guardedCall(who, "a tween's callback", callback);
}
}  // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// Adds the system on first use, unlike running() below, which never creates it.
Tweens& Tweens::get() {
    Runtime& rt = Runtime::get();
    if (auto* t = rt.system<Tweens>()) return *t;
    return rt.addSystem<Tweens>();
}

// The plug may be null, as it is for sequences and delayed calls. A negative duration becomes 0,
// which seek() treats as a tween that ends at once.
Tween Tweens::create(std::unique_ptr<detail::TweenPlug> plug, float duration) {
    auto d = std::make_unique<TweenData>();
    d->plug = std::move(plug);
    d->duration = std::max(0.0f, duration);
    const SlotId id = data_.insert(std::move(d));
    // order_ holds ids and not pointers, so an entry may outlive its tween and must be looked up
    // before use.
    order_.push_back(id);
    return Tween(id);
}

Sequence Tweens::sequence() {
    Tweens& self = get();
    Tween t = self.create(nullptr, 0);
    TweenData* d = self.find(t.id());
    d->isSequence = true;
    // A sequence's ease bends its whole timeline, so it starts out linear and the children keep
    // their own timing.
    d->ease = Ease::Linear;
    return Sequence(t.id());
}

// A tween that moves nothing: its duration is the wait, and seek() fires `call` on reaching the
// end, just before onComplete.
Tween Tweens::delayedCall(float seconds, Action<> action, bool ignoreTimeScale) {
    Tweens& self = get();
    Tween t = self.create(nullptr, seconds);
    TweenData* d = self.find(t.id());
    d->call = std::move(action);
    d->hasCall = true;
    d->ease = Ease::Linear;
    d->ignoreTimeScale = ignoreTimeScale;
    return t;
}

// Paused tweens and finished ones that are kept still count; children of sequences do not.
std::size_t Tweens::activeCount() const {
    std::size_t n = 0;
    for (SlotId id : order_)
        if (const TweenData* d = data_.get(id); d && !d->killed && !d->parent) ++n;
    return n;
}

void Tweens::update() {
    const float game = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // Callbacks may create tweens and so grow order_ during the loop. The copy keeps the iteration
    // valid, and a new tween gets its first step in the next update.
    const auto snapshot = order_;
    for (SlotId id : snapshot) {
        TweenData* d = data_.get(id);
        // A callback earlier in this pass may have erased the tween, and a child gets its time
        // from its sequence alone.
        if (!d || d->parent) continue;
        step(id, d->ignoreTimeScale ? real : game);
    }
    // Ids of erased tweens, and of those that have joined a sequence, are dropped only here, after
    // the stepping.
    std::erase_if(order_, [this](SlotId id) {
        const TweenData* d = data_.get(id);
        return !d || d->parent;
    });
}

void Tweens::step(SlotId id, float dt) {
    TweenData* d = data_.get(id);
    if (!d || d->killed) return;
    // A tween whose target is gone is erased without onKill. The test comes before the pause
    // check, so paused tweens are cleared away too.
    if (!d->alive()) {
        eraseData(id);
        return;
    }
    if (d->paused || d->complete) return;
    seek(id, d->elapsed + dt, true);
    // seek() may have erased the data, so the old pointer cannot be used again.
    d = data_.get(id);
    if (d && d->complete && !d->keep && !d->killed) killData(id, false);
}

// `e` counts from the start of the delay. With `callbacks` false the values still change but
// nothing is reported, as rewinds and jumps need.
void Tweens::seek(SlotId id, double e, bool callbacks) {
    TweenData* d = data_.get(id);
    if (!d || d->killed) return;
    if (!d->alive()) {
        eraseData(id);
        return;
    }
    // While busy is above 0, eraseData() only marks the tween as killed, so `d` stays valid
    // through any callback. Each return after this point has to go through finish().
    ++d->busy;
    // Leaves early when a callback killed the tween; the erase waits for the outermost call.
    auto finish = [this, id, d] {
        if (--d->busy == 0 && d->killed) eraseData(id);
    };
    const double before = d->elapsed;
    d->elapsed = std::max(0.0, e);
    const double t = d->elapsed - d->delay;
    if (t < 0) {
        // Inside the delay nothing is written, unless the tween had begun and is now moving
        // backward.
        if (d->begun && d->elapsed < before) {
            // Back before the start: the start values, as a rewind wants them.
            d->loopIndex = 0;
            d->complete = false;
            if (d->isSequence) {
                driveSequence(*d, d->seqLocal, 0, false);
                d->seqLocal = 0;
                for (auto& item : d->items) item.fired = false;
            } else if (d->plug) {
                d->plug->apply(0, 0, false);
            }
        }
        finish();
        return;
    }
    // Start values are read once, after the delay. `begun` is never cleared here, so a restart
    // replays from the same start values.
    if (!d->begun) {
        d->begun = true;
        if (d->plug) d->plug->begin(d->relative, d->isFrom);
    }
    // Kept apart from `begun`: a silent seek can begin the tween without reporting it, and a
    // rewind clears this flag so that onStart fires again.
    if (callbacks && !d->startFired) {
        d->startFired = true;
        fire(*d, d->onStart);
        if (d->killed) return finish();
    }

    const double total = d->total();
    // A negative total stands for endless looping, which has no end to reach.
    bool atEnd = total >= 0 && t >= total;
    int loop = 0;
    double local = 0;
    // Without a length nothing may be divided by it. With 3 loops, the last one, number 2, is
    // reached at once; an endless tween stays in loop 0 and never completes.
    if (d->duration <= 0) {
        loop = total < 0 ? 0 : std::max(d->loops - 1, 0);
        atEnd = total >= 0;
    } else if (atEnd) {
        // The end belongs to the last loop and not to a new one: for duration 2 and 3 loops, t = 6
        // gives loop 2 at local time 2.
        loop = std::max(d->loops - 1, 0);
        local = d->duration;
    } else {
        // For duration 2, t = 5 gives loop 2 and local time 1.
        loop = static_cast<int>(std::floor(t / d->duration));
        local = t - loop * static_cast<double>(d->duration);
    }

    // The value at a point of a loop.
    auto applyAt = [this, d](int loopNo, double at, bool cb) {
        const float dur = d->duration;
        const float norm = dur > 0 ? static_cast<float>(at / dur) : 1.0f;
        // Loops count from 0, so under Yoyo the odd ones run backward.
        const bool backward = d->loopType == LoopType::Yoyo && (loopNo % 2) == 1;
        if (d->isSequence) {
            float target = backward ? dur - static_cast<float>(at) : static_cast<float>(at);
            if (d->ease != Ease::Linear && dur > 0) target = dur * evaluateEase(d->ease, target / dur);
            // Callbacks inside a sequence are silent on the way back. seqLocal must follow each
            // drive, since its old value decides the direction of the next.
            driveSequence(*d, d->seqLocal, target, cb && !backward);
            d->seqLocal = target;
        } else if (d->plug) {
            // The progress is mirrored before easing, so a backward loop retraces the forward
            // motion exactly; at 0.25 of the way back it evaluates the ease at 0.75.
            const float p = backward ? 1 - norm : norm;
            d->plug->apply(evaluateEase(d->ease, p), loopNo, d->loopType == LoopType::Incremental);
        }
    };

    // Loops finished since the last step, each ended exactly.
    while (d->loopIndex < loop) {
        // One long step may cross several loops. With duration 1, going from 0.5 to 3.2 ends loops
        // 0, 1 and 2 here, and loop 3 is then applied at 0.2.
        applyAt(d->loopIndex, d->duration, callbacks);
        if (d->killed) return finish();
        if (callbacks) {
            fire(*d, d->onStepComplete);
            if (d->killed) return finish();
        }
        ++d->loopIndex;
        // Except under Yoyo, the next loop runs forward again, so the children must first return
        // to their beginnings.
        if (d->isSequence && d->loopType != LoopType::Yoyo) resetSequence(*d);
        // An even index opens a forward loop. The backward run re-arms callbacks that lie after
        // time 0, but not one at 0 itself, so all are cleared here.
        if (d->isSequence && d->loopType == LoopType::Yoyo && d->loopIndex % 2 == 0)
            for (auto& item : d->items) item.fired = false;
    }
    if (loop < d->loopIndex) {  // a jump backward
        if (d->isSequence) resetSequence(*d);
        d->loopIndex = loop;
    }
    applyAt(loop, local, callbacks);
    if (d->killed) return finish();
    if (callbacks) {
        fire(*d, d->onUpdate);
        if (d->killed) return finish();
    }
    if (atEnd && !d->complete) {
        // Set before the callbacks, so that they already see the tween as complete.
        d->complete = true;
        if (callbacks) {
            // The loop above reports every loop but the last, which is reported here: 3 loops give
            // two reports there and one here.
            fire(*d, d->onStepComplete);
            if (!d->killed) fire(*d, d->call);
            if (!d->killed) fire(*d, d->onComplete);
        }
    } else if (!atEnd) {
        // Seeking back from the end reopens the tween, so it can complete again.
        d->complete = false;
    }
    finish();
}

// Brings every item to time `to`; `from` only tells the direction. Forward runs go through the
// items in order of time, backward runs in reverse.
void Tweens::driveSequence(TweenData& s, float from, float to, bool callbacks) {
    // The items may not change while the sequence runs; index access keeps this safe anyway.
    if (to >= from) {
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            auto& item = s.items[i];
            if (!item.tween) {
                if (!item.fired && to >= item.at) {
                    // Marked before the call and even on a silent pass, so a callback skipped by a
                    // jump does not fire late.
                    item.fired = true;
                    if (callbacks) {
                        // A copy, so the callable stays whole even if the callback alters the item
                        // list.
                        Action<> cb = item.callback;
                        fire(s, cb);
                        if (s.killed) return;
                    }
                }
                continue;
            }
            TweenData* c = data_.get(item.tween);
            if (!c || c->killed || to < item.at) continue;
            // A child is never driven past its own end: starting at 1 with a span of 2, it gets 2
            // when the sequence stands at 5.
            const double target = std::min<double>(to - item.at, c->span());
            // A child already in place is left alone. The `begun` test still lets through one
            // whose target is 0, which must be started.
            if (c->begun && c->elapsed == target) continue;
            seek(item.tween, target, callbacks);
            if (s.killed) return;
        }
    } else {
        // Reverse order matters when children move the same value: the earliest is undone last, so
        // its start value is the one that remains.
        for (std::size_t i = s.items.size(); i-- > 0;) {
            auto& item = s.items[i];
            if (!item.tween) {
                // Re-arms callbacks that now lie ahead again; one exactly at `to` stays fired.
                if (item.at > to) item.fired = false;
                continue;
            }
            TweenData* c = data_.get(item.tween);
            if (!c || c->killed || !c->begun) continue;
            // For a child that starts at 1 with a span of 3, going back to 2 gives a target of 1.
            const double target = std::clamp<double>(to - item.at, 0.0, c->span());
            if (c->elapsed <= target) continue;
            seek(item.tween, target, false);
            if (s.killed) return;
        }
    }
}

// Runs the sequence silently back to 0 and clears the children's progress. Their `begun` and
// `startFired` stay set, so later loops reuse the first start values and do not repeat a child's
// onStart.
void Tweens::resetSequence(TweenData& s) {
    driveSequence(s, s.seqLocal, 0, false);
    s.seqLocal = 0;
    for (auto& item : s.items) {
        item.fired = false;
        if (TweenData* c = data_.get(item.tween)) {
            c->elapsed = 0;
            c->loopIndex = 0;
            c->complete = false;
        }
    }
}

void Tweens::addToSequence(SlotId seq, SlotId child, float at) {
    TweenData* s = data_.get(seq);
    TweenData* c = data_.get(child);
    if (!s || !c || seq == child) return;
    // A begun child has fixed its start values, and a begun sequence may not change its items
    // while it runs.
    if (c->parent || c->begun || s->begun) {
        Log::warning("a tween that has started, or belongs to a sequence, cannot join another");
        return;
    }
    // From here on update() and the bulk operations pass the child over.
    c->parent = seq;
    if (c->loops < 0) c->loops = 1;  // a nested tween cannot loop for ever
    detail::SequenceItem item;
    item.at = std::max(0.0f, at);
    // upper_bound places an item after others of the same time, so ties keep the order in which
    // they were added, and the list stays sorted as driveSequence() expects.
    item.tween = child;
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), item.at,
                                [](float a, const detail::SequenceItem& i) { return a < i.at; });
    s->items.insert(pos, std::move(item));
    // Remembered for join(), which starts the next tween at the same time.
    s->lastItemStart = std::max(0.0f, at);
    recomputeDuration(*s);
}

void Tweens::recomputeDuration(TweenData& s) {
    // Starting from the present duration means it never shrinks, which preserves intervals
    // appended after the last item. A child's span is read here, so a later setLoops() on the
    // child does not by itself lengthen the sequence.
    float end = s.duration;
    for (const auto& item : s.items) {
        if (const TweenData* c = data_.get(item.tween))
            end = std::max(end, item.at + static_cast<float>(c->span()));
        else
            end = std::max(end, item.at);
    }
    s.duration = end;
}

void Tweens::killData(SlotId id, bool complete) {
    TweenData* d = data_.get(id);
    if (!d || d->killed) return;
    // Endless tweens have no end to jump to, so they are killed where they stand.
    if (complete && !d->complete && d->loops >= 0 && d->alive()) {
        seek(id, d->span(), true);
        d = data_.get(id);
        if (!d || d->killed) return;
    }
    // Set before onKill, so handles already report the tween as inactive and a second kill from
    // the callback returns at once.
    d->killed = true;
    ++d->busy;
    fire(*d, d->onKill);
    // If a seek() further out is still running, the count stays above 0 and its finish() does the
    // erasing.
    if (--d->busy == 0) eraseData(id);
}

void Tweens::eraseData(SlotId id) {
    TweenData* d = data_.get(id);
    if (!d) return;
    // Some call still holds a pointer to this data; the mark tells its finish() to erase later.
    if (d->busy > 0) {
        d->killed = true;
        return;
    }
    // The ids are gathered first because the item list goes away with the data. The children are
    // then erased in turn, without firing their onKill.
    std::vector<SlotId> children;
    for (const auto& item : d->items)
        if (item.tween) children.push_back(item.tween);
    data_.erase(id);
    for (SlotId c : children) eraseData(c);
}

void Tweens::rewindData(SlotId id) {
    TweenData* d = data_.get(id);
    if (!d || d->killed) return;
    // A tween that never began has written nothing, so there is nothing to put back.
    if (d->begun) seek(id, 0, false);
    d = data_.get(id);
    if (!d) return;
    d->elapsed = 0;
    d->loopIndex = 0;
    d->complete = false;
    d->startFired = false;
    // Leaves the tween at rest at its start; restart() lifts the pause afterwards.
    d->paused = true;
}

// Applies one action to each matching top-level tween: 0 kills, 1 pauses, any other value resumes.
// `complete` matters only when killing. Returns the number matched, including those already in the
// wanted state.
template <class F>
int Tweens::forEachMatching(F&& match, bool complete, int action) {
    int n = 0;
    const auto snapshot = order_;
    for (SlotId id : snapshot) {
        TweenData* d = data_.get(id);
        if (!d || d->killed || d->parent || !match(*d)) continue;
        ++n;
        if (action == 0)
            killData(id, complete);
        else if (action == 1)
            d->paused = true;
        else
            d->paused = false;
    }
    return n;
}

int Tweens::kill(const TweenId& id, bool complete) {
    // An empty id selects nothing, instead of matching tweens that hold an empty id as well.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return get().forEachMatching([&id](const TweenData& d) { return d.id == id; }, complete, 0);
}

int Tweens::killTarget(const Trackable& owner, bool complete) {
    const LifeToken token = owner.lifeToken();
    return get().forEachMatching(
        [&token](const TweenData& d) {
            // Neither token ordering before the other means both share one control block, so the
            // same owner. The hasTarget test keeps out tweens whose token was never set.
            return d.hasTarget && !d.target.owner_before(token) && !token.owner_before(d.target);
        },
        complete, 0);
}

int Tweens::pause(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return get().forEachMatching([&id](const TweenData& d) { return d.id == id; }, false, 1);
}

int Tweens::play(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return get().forEachMatching([&id](const TweenData& d) { return d.id == id; }, false, 2);
}

// ---- handles ----

namespace {
// Null when there is no runtime or no tween system yet, so using a handle never creates either.
Tweens* running() {
    Runtime* rt = Runtime::tryGet();
    return rt ? rt->system<Tweens>() : nullptr;
}
}  // namespace

// Gives null for erased and for killed tweens alike, which turns most handle calls into no-ops.
// The pointer must be fetched again after anything that can run callbacks.
TweenData* Tween::data() const {
    Tweens* t = running();
    if (!t) return nullptr;
    TweenData* d = t->find(id_);
    return d && !d->killed ? d : nullptr;
}

// Each use supplies the final semicolon. `body` is a single macro argument, so a comma outside
// parentheses would split it.
#define RF_TWEEN_SET(body)      \
    if (auto* d = data()) body; \
    return *this

Tween& Tween::setDelay(float s) {
    RF_TWEEN_SET(d->delay = std::max(0.0f, s));
}
Tween& Tween::setEase(Ease e) {
    RF_TWEEN_SET(d->ease = e);
}
// Any negative count means endless and is stored as -1, while 0 becomes 1. A tween inside a
// sequence cannot be endless, as addToSequence() also enforces.
Tween& Tween::setLoops(int count, LoopType type) {
    RF_TWEEN_SET({
        d->loops = count < 0 ? -1 : std::max(1, count);
        if (d->parent && d->loops < 0) d->loops = 1;
        d->loopType = type;
    });
}
Tween& Tween::setIgnoreTimeScale(bool ignore) {
    RF_TWEEN_SET(d->ignoreTimeScale = ignore);
}
Tween& Tween::setId(long long id) {
    RF_TWEEN_SET(d->id = id);
}
// Text and number ids share one field, so the later call replaces the earlier.
Tween& Tween::setId(std::string id) {
    RF_TWEEN_SET(d->id = std::move(id));
}
// Clears the references left by an earlier target; the overloads below call this first and then
// set their own.
Tween& Tween::setTarget(const Trackable& owner) {
    RF_TWEEN_SET({
        d->target = owner.lifeToken();
        d->hasTarget = true;
        d->targetComponent.reset();
        d->targetObject.reset();
    });
}
Tween& Tween::setTarget(const Component& owner) {
    setTarget(static_cast<const Trackable&>(owner));
    // The reference is taken only for an owner with a non-zero id. Without it the life token still
    // ties the tween to its owner.
    if (auto* d = data(); d && owner.id())
        d->targetComponent = Ref<Component>(const_cast<Component*>(&owner));
    return *this;
}
Tween& Tween::setTarget(const GameObject& owner) {
    setTarget(static_cast<const Trackable&>(owner));
    if (auto* d = data(); d && owner.id()) d->targetObject = ObjectRef(&owner);
    return *this;
}
// Read only when the tween begins, as is the flag set by from(); a change after that has no
// effect.
Tween& Tween::setRelative(bool relative) {
    RF_TWEEN_SET(d->relative = relative);
}
Tween& Tween::from() {
    RF_TWEEN_SET(d->isFrom = true);
}
Tween& Tween::setKeepAfterComplete(bool keep) {
    RF_TWEEN_SET(d->keep = keep);
}
Tween& Tween::onStart(Action<> a) {
    RF_TWEEN_SET(d->onStart = std::move(a));
}
Tween& Tween::onUpdate(Action<> a) {
    RF_TWEEN_SET(d->onUpdate = std::move(a));
}
Tween& Tween::onStepComplete(Action<> a) {
    RF_TWEEN_SET(d->onStepComplete = std::move(a));
}
Tween& Tween::onComplete(Action<> a) {
    RF_TWEEN_SET(d->onComplete = std::move(a));
}
Tween& Tween::onKill(Action<> a) {
    RF_TWEEN_SET(d->onKill = std::move(a));
}
#undef RF_TWEEN_SET

void Tween::kill(bool complete) {
    if (data()) running()->killData(id_, complete);
}

void Tween::complete() {
    auto* d = data();
    // Endless tweens have no end, and a nested one is positioned by its sequence alone.
    if (!d || d->loops < 0 || d->parent) return;
    Tweens* t = running();
    t->seek(id_, d->span(), true);
    d = data();
    if (d && d->complete && !d->keep) t->killData(id_, false);
}

void Tween::pause() {
    if (auto* d = data()) d->paused = true;
}
void Tween::play() {
    if (auto* d = data()) d->paused = false;
}
void Tween::togglePause() {
    if (auto* d = data()) d->paused = !d->paused;
}

// Plays again from the start values already read, with the delay included. onStart fires again.
void Tween::restart() {
    if (!data() || data()->parent) return;
    running()->rewindData(id_);
    if (auto* d = data()) d->paused = false;
}

void Tween::rewind() {
    if (data() && !data()->parent) running()->rewindData(id_);
}

void Tween::gotoTime(float seconds, bool andPlay) {
    auto* d = data();
    if (!d || d->parent) return;
    // The time excludes the delay but includes all loops. With delay 1 and a total of 2, asking
    // for 2.5 gives t = 2 and a seek to 3.
    double t = std::max(0.0f, seconds);
    if (d->loops >= 0) t = std::min(t, d->total());
    running()->seek(id_, d->delay + t, false);
    if ((d = data())) d->paused = !andPlay;
}

bool Tween::isActive() const {
    return data() != nullptr;
}
// Also true while the delay is still running.
bool Tween::isPlaying() const {
    const auto* d = data();
    return d && !d->paused && !d->complete;
}
bool Tween::isComplete() const {
    const auto* d = data();
    return d && d->complete;
}
float Tween::duration(bool includeLoops) const {
    const auto* d = data();
    if (!d) return 0;
    if (!includeLoops) return d->duration;
    return static_cast<float>(d->total());
}
float Tween::elapsed() const {
    const auto* d = data();
    return d ? static_cast<float>(std::max(0.0, d->elapsed - d->delay)) : 0;
}
// At the end loopIndex stays on the last loop, so one is added: 3 finished loops give 2 + 1.
int Tween::completedLoops() const {
    const auto* d = data();
    return d ? d->loopIndex + (d->complete ? 1 : 0) : 0;
}
float Tween::delay() const {
    const auto* d = data();
    return d ? d->delay : 0;
}
Ease Tween::ease() const {
    const auto* d = data();
    return d ? d->ease : kDefaultEase;
}
int Tween::loops() const {
    const auto* d = data();
    return d ? d->loops : 0;
}

// ---- sequences ----

Sequence& Sequence::append(Tween t) {
    // The current duration is where the new tween starts, so appended tweens run one after
    // another. An append of 1 second and one of 2 start at 0 and 1, and a join() after them also
    // starts at 1.
    if (auto* d = data()) running()->addToSequence(id_, t.id(), d->duration);
    return *this;
}

Sequence& Sequence::join(Tween t) {
    if (auto* d = data()) running()->addToSequence(id_, t.id(), d->lastItemStart);
    return *this;
}

Sequence& Sequence::insert(float at, Tween t) {
    if (data()) running()->addToSequence(id_, t.id(), at);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // Only the duration grows, so the next append starts later, and an interval at the end delays
    // completion.
    if (auto* d = data(); d && !d->begun) d->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    auto* d = data();
    if (!d || d->begun) return *this;
    const float s = std::max(0.0f, seconds);
    // All items shift by the same amount, so the list stays sorted. lastItemStart moves along to
    // keep join() aligned.
    for (auto& item : d->items) item.at += s;
    d->lastItemStart += s;
    d->duration += s;
    return *this;
}

Sequence& Sequence::appendCallback(Action<> a) {
    if (auto* d = data()) insertCallback(d->duration, std::move(a));
    return *this;
}

// Leaves lastItemStart alone, so a join() after a callback still lines up with the last tween
// added.
Sequence& Sequence::insertCallback(float at, Action<> a) {
    auto* d = data();
    if (!d || d->begun) return *this;
    detail::SequenceItem item;
    item.at = std::max(0.0f, at);
    item.callback = std::move(a);
    auto pos = std::upper_bound(d->items.begin(), d->items.end(), item.at,
                                [](float x, const detail::SequenceItem& i) { return x < i.at; });
    d->items.insert(pos, std::move(item));
    // The sequence must last at least until the callback's time, or it would end without reaching
    // it.
    d->duration = std::max(d->duration, std::max(0.0f, at));
    return *this;
}

}  // namespace engine
