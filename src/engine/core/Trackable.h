// A liveness token for objects that callbacks may outlive.
//
// Delegates, timers, tweens and routines keep a weak reference to their owner's token and
// are dropped, never run, once the owner is gone. A copy is a new object with its own token.
#pragma once

#include <memory>
#include <string>

namespace engine {

using LifeToken = std::weak_ptr<const void>;

class Trackable {
public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    LifeToken lifeToken() const { return token_; }
    // Names the object for the log of a failed call, such as "object 'Lobby', component Shop".
    virtual std::string calleeName() const { return "a callback's owner"; }

protected:
    // Ends the life early, for objects that are destroyed before their memory is freed.
    void endLife() { token_.reset(); }
    bool hasLife() const { return token_ != nullptr; }

private:
    std::shared_ptr<const void> token_;
};

}  // namespace engine
