// A liveness token for objects that callbacks may outlive.
//
// Delegates, timers, tweens and routines keep a weak reference to their owner's token and
// are dropped, never run, once the owner is gone. A copy is a new object with its own token.
#pragma once

#include <memory>

namespace engine {

using LifeToken = std::weak_ptr<const void>;

class Trackable {
public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    LifeToken lifeToken() const { return token_; }

protected:
    // Ends the life early, for objects that are destroyed before their memory is freed.
    void endLife() { token_.reset(); }
    bool hasLife() const { return token_ != nullptr; }

private:
    std::shared_ptr<const void> token_;
};

}  // namespace engine
