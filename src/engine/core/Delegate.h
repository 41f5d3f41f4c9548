// Callbacks that know their receiver.
//
// A delegate made from a receiver and a method compares equal to any other made from the same
// pair, so a listener is removed by naming it again. A receiver that is a Trackable is watched:
// once it is gone the delegate does nothing. Lambdas may name an owner to get the same care.
#pragma once

#include "engine/core/Trackable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
inline std::uint64_t nextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
template <class T>
LifeToken tokenOf(const T* receiver) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return receiver->lifeToken();
    } else {
        return {};
    }
}
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free callable: always alive, equal only to its own copies.
    template <class F>
    requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>)
        Delegate(F&& fn)
        : fn_(std::forward<F>(fn)), id_(detail::nextDelegateId()) {}  // NOLINT implicit

    // A callable that lives only as long as `owner`.
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...> Delegate(const Trackable& owner, F&& fn)
        : fn_(std::forward<F>(fn)),
          owner_(owner.lifeToken()),
          ownerPtr_(&owner),
          tracked_(true),
          id_(detail::nextDelegateId()) {}

    // A method of a receiver; equal to every delegate of the same receiver and method.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* receiver, M method)
        : fn_([receiver, method](Args... args) -> R {
              return (receiver->*method)(std::forward<Args>(args)...);
          }),
          receiver_(receiver) {
        static_assert(sizeof(M) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Trackable, T>) {
            owner_ = receiver->lifeToken();
            ownerPtr_ = receiver;
            tracked_ = true;
        }
    }

    explicit operator bool() const { return static_cast<bool>(fn_) && alive(); }
    bool alive() const { return !tracked_ || !owner_.expired(); }
    // The receiver or owner while it lives; null for a free callable.
    const Trackable* owner() const { return tracked_ && !owner_.expired() ? ownerPtr_ : nullptr; }

    // Calls the target if it is still alive; a dead one gives a default value.
    R operator()(Args... args) const {
        if (!fn_ || !alive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return fn_(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.receiver_ || b.receiver_) return a.receiver_ == b.receiver_ && a.method_ == b.method_;
        return a.id_ == b.id_ && a.id_ != 0;
    }

private:
    std::function<R(Args...)> fn_;
    LifeToken owner_;
    const Trackable* ownerPtr_ = nullptr;
    bool tracked_ = false;
    const void* receiver_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::uint64_t id_ = 0;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

// A list of listeners called in the order they were added. A raise walks the list as it
// stood when the raise began: listeners added meanwhile wait for the next raise, and those
// removed meanwhile are still called this once. Raising allocates nothing, and a listener may
// destroy the event's owner.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    Event() = default;
    Event(const Event& o) : entries_(o.entries_) { compact(); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            entries_ = o.entries_;
            compact();
        }
        return *this;
    }

    void add(Listener listener) { entries_.push_back({std::move(listener), false}); }
    // Removes the last listener equal to `listener`; true if one was found.
    bool remove(const Listener& listener) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->removed && it->listener == listener) {
                it->removed = true;
                compact();
                return true;
            }
        }
        return false;
    }
    bool contains(const Listener& listener) const {
        for (const auto& e : entries_)
            if (!e.removed && e.listener == listener) return true;
        return false;
    }
    void clear() {
        for (auto& e : entries_) e.removed = true;
        compact();
    }
    // Listeners whose receiver still lives.
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += !e.removed && e.listener.alive() ? 1 : 0;
        return n;
    }
    bool empty() const { return count() == 0; }

    void operator()(Args... args) {
        const auto guard = life_;  // tells whether the event outlived a listener
        ++raising_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& e = entries_[i];  // a deque keeps it in place while listeners add
            if (e.listener.alive()) e.listener(args...);
            if (guard.use_count() == 1) return;
        }
        --raising_;
        compact();
    }

    Event& operator+=(Listener l) {
        add(std::move(l));
        return *this;
    }
    Event& operator-=(const Listener& l) {
        remove(l);
        return *this;
    }

private:
    struct Entry {
        Listener listener;
        bool removed;
    };
    // Drops removed and dead listeners, once no raise is walking the list.
    void compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.listener.alive(); });
    }

    std::deque<Entry> entries_;
    int raising_ = 0;
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

}  // namespace engine
