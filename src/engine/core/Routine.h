// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine blink(Renderer& r) {
//       for (;;) { r.toggle(); co_await WaitSeconds{0.5f}; }
//   }
//
// A routine runs at once up to its first wait; the runner resumes it in the frame its wait
// ends. A routine may await another; it is dropped, never resumed, once its owner is gone.
#pragma once

#include "engine/core/Trackable.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct NextFrame {};
struct WaitSeconds {  // game time: stands still while the time scale is 0
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
// Waits until the predicate holds, tested once a frame.
//
// g++ 12 copies the temporaries of a co_await expression bitwise and destroys each copy, so
// what is awaited keeps its predicate on the heap, trivially destructible, until the routine
// takes it. A predicate that captures more than pointers and numbers is a temporary of the
// same kind: bind it to a local first.
//   auto loaded = [this, name] { return isLoaded(name); };
//   co_await WaitUntil{loaded};
struct WaitUntil {
    template <class F>
    WaitUntil(F&& predicate)  // NOLINT implicit, for co_await WaitUntil{[this] { ... }}
        : done(new std::function<bool()>(std::forward<F>(predicate))) {}
    std::function<bool()>* done;  // owned by the routine from its await on
};

class Routine {
public:
    struct Wait {
        enum class Kind { None, Frame, Game, Real, Until } kind = Kind::None;
        double until = 0;
        std::function<bool()> done;
        long frame = 0;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                // The awaiting routine forgets its child before it resumes: the child's frame
                // goes with the awaited temporary, and a later wait must not reach it.
                if (auto c = h.promise().continuation) {
                    c.promise().child = {};
                    return c;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);
        Routine&& await_transform(Routine&& r) { return static_cast<Routine&&>(r); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool done() const { return !h_ || h_.done(); }

    // Awaiting a routine runs it in place of the awaiting one until it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        h_.promise().continuation = parent;
        parent.promise().child = h_;
        return h_;
    }
    void await_resume() noexcept {}

    // Resumes the innermost routine if its wait is over; true while unfinished.
    bool step();

private:
    explicit Routine(Handle h) : h_(h) {}
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    friend class RoutineRunner;
    Handle h_;
};

using RoutineId = std::uint64_t;

// Holds the running routines and resumes them once a frame.
class RoutineRunner {
public:
    // Starts `r`: it runs at once up to its first wait. Returns 0 when it ended there.
    // With an owner, the routine is dropped once the owner is gone.
    RoutineId start(const Trackable* owner, std::string name, Routine r);
    void stop(RoutineId id);
    // Stops every routine of `owner` with that name.
    void stop(const LifeToken& owner, std::string_view name);
    void stopAll(const LifeToken& owner);
    bool running(RoutineId id) const;
    // Resumes those whose wait is over; routines started during the call wait for the next.
    void tick();
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        LifeToken owner;
        const Trackable* ownedBy = nullptr;  // read only while `owner` lives
        std::string name;
        Routine routine;
        bool stopped = false;
    };
    void prune();
    std::vector<Entry> entries_;
    RoutineId next_ = 1;
    int depth_ = 0;  // how deep inside tick() or start() we are; doomed frames wait until 0
};

}  // namespace engine
