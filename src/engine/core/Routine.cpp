/*
 * Drives coroutines from frame to frame. Each await_transform records in the promise what the
 * routine waits for, and step() tests that wait and resumes the innermost routine. The runner's
 * tick() steps its entries in order; stopping one only marks it, and prune() frees the marked ones
 * when no start() or tick() is under way.
 */
#include "engine/core/Routine.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace {
// The routine the runner is resuming, for the log of a failure inside it.
thread_local const Trackable* g_owner = nullptr;
// Views the string held by the current Running, so it is valid only while that object lives.
thread_local std::string_view g_name;

// Names the routine of an entry while it runs; the name is copied, as resuming may move the
// entries.
class Running {
public:
    // Members are initialised in the order of their declaration, so own_ must stay declared before
    // name_: g_name is pointed at it. The previous owner and name are kept and put back at the
    // end, which lets one routine start another.
    Running(const Trackable* owner, std::string name)
        : own_(std::move(name)), owner_(std::exchange(g_owner, owner)), name_(std::exchange(g_name, own_)) {}
    ~Running() {
        g_owner = owner_;
        g_name = name_;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    std::string own_;
    const Trackable* owner_;
    std::string_view name_;
};
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // The routine ends here, as if it had returned; the routine that awaited it goes on.
    const std::string what = g_name.empty() ? std::string("a routine") : fmt::format("routine '{}'", g_name);
    // The exception is still being handled at this point, so a bare throw raises it again inside
    // guardedCall, which catches and logs it.
    guardedCall(g_owner, what, [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {Wait::Kind::Frame, 0, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // The frame is noted along with the deadline, as step() demands a later frame too. Awaited at
    // time 2.0 in frame 100, 0.5 seconds end at the first step from frame 101 on with time at or
    // past 2.5; a wait of 0 still lasts until the next frame.
    wait = {Wait::Kind::Game, Time::time() + static_cast<double>(w.seconds), {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {Wait::Kind::Real, Time::unscaledTime() + static_cast<double>(w.seconds), {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    // Takes over the predicate allocated by WaitUntil, moves its content into the wait and frees
    // the emptied function on return.
    const std::unique_ptr<std::function<bool()>> done(w.done);
    wait = {Wait::Kind::Until, 0, std::move(*done), Time::frameCount()};
    return {};
}

bool Routine::step() {
    if (done()) return false;
    const Handle root = h_;  // `this` may move while the routine runs
    // Only the deepest unfinished routine is resumed. When it ends, its final awaiter passes
    // control straight to the awaiting one, within the same step.
    Handle leaf = root;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    auto& w = leaf.promise().wait;
    bool ready = false;
    switch (w.kind) {
        case Wait::Kind::None:
            ready = true;
            break;
        case Wait::Kind::Frame:
            ready = Time::frameCount() > w.frame;
            break;
        case Wait::Kind::Game:
            ready = Time::frameCount() > w.frame && Time::time() >= w.until;
            break;
        case Wait::Kind::Real:
            ready = Time::frameCount() > w.frame && Time::unscaledTime() >= w.until;
            break;
        case Wait::Kind::Until:
            ready = !w.done || w.done();
            break;
    }
    if (ready) {
        // The wait is cleared before resuming because the routine writes its next wait into the
        // same place. After the resume, w may refer to a destroyed frame and must not be touched.
        w = {};
        leaf.resume();
    }
    return !root.done();
}

RoutineId RoutineRunner::start(const Trackable* owner, std::string name, Routine r) {
    if (r.done()) return 0;
    const LifeToken token = owner ? owner->lifeToken() : LifeToken{};
    if (owner && token.expired()) return 0;
    // While depth_ is raised, a stop() called from inside the routine only marks entries, so no
    // frame is destroyed while it is still running.
    ++depth_;
    {
        const Running running(owner, name);
        r.h_.resume();  // up to the first wait
    }
    --depth_;
    if (r.done()) {
        prune();
        return 0;
    }
    // An entry is made only for a routine that is still waiting, so one that ended at once uses up
    // no id.
    const RoutineId id = next_++;
    entries_.push_back({id, token, owner, std::move(name), std::move(r)});
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    prune();
}

void RoutineRunner::stop(const LifeToken& owner, std::string_view name) {
    // Weak pointers have no equality; two share an owner when neither orders before the other,
    // which holds even after the owner is gone. An empty token matches the routines started
    // without an owner.
    for (auto& e : entries_)
        if (!e.owner.owner_before(owner) && !owner.owner_before(e.owner) && e.name == name) e.stopped = true;
    prune();
}

void RoutineRunner::stopAll(const LifeToken& owner) {
    for (auto& e : entries_)
        if (!e.owner.owner_before(owner) && !owner.owner_before(e.owner)) e.stopped = true;
    prune();
}

bool RoutineRunner::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

void RoutineRunner::tick() {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // Resuming may start routines, which appends and may move entries: index, never hold.
        if (entries_[i].stopped) continue;
        // A routine without an owner has an empty token, which also reads as expired, so ownedBy
        // is tested first.
        if (entries_[i].ownedBy && entries_[i].owner.expired()) {
            entries_[i].stopped = true;
            continue;
        }
        const Running running(entries_[i].ownedBy, entries_[i].name);
        if (!entries_[i].routine.step()) entries_[i].stopped = true;
    }
    --depth_;
    prune();
}

void RoutineRunner::clear() {
    for (auto& e : entries_) e.stopped = true;
    prune();
}

void RoutineRunner::prune() {
    if (depth_ > 0) return;  // a frame may be running; free it once it is not
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

}  // namespace engine
