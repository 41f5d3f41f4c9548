/*
 * Keeps a list of named actions, each tied to a component and its life token, and runs those that
 * match an object and a name. Expired entries are swept out whenever something is added or
 * invoked, so lookups in between must check for them.
 */
#include "engine/anim/Signals.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

SignalRegistry& signals() {
    Runtime& rt = Runtime::get();
    if (auto* s = rt.system<SignalRegistry>()) return *s;
    return rt.addSystem<SignalRegistry>();
}

bool SignalRegistry::live(const Entry& e) {
    // The token is tested first because receiver is a raw pointer that may be followed only while
    // its component exists.
    return !e.life.expired() && !e.receiver->destroying();
}

void SignalRegistry::add(std::string name, const Component& receiver, Action<> action) {
    std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
    entries_.push_back({std::move(name), &receiver, receiver.lifeToken(), std::move(action)});
}

bool SignalRegistry::remove(std::string_view name, const Component& receiver) {
    return std::erase_if(entries_, [&](const Entry& e) {
               return e.name == name && e.receiver == &receiver && !e.life.expired();
           }) > 0;
}

int SignalRegistry::invoke(const GameObject& object, std::string_view name) {
    std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
    // The actions are copied out before any runs, since one that adds or removes entries would
    // upset a loop over entries_.
    std::vector<Action<>> calls;
    for (const auto& e : entries_)
        if (e.name == name && live(e) && &e.receiver->gameObject() == &object) calls.push_back(e.action);
    for (auto& c : calls) c();
    return static_cast<int>(calls.size());
}

bool SignalRegistry::offers(const GameObject& object, std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name && live(e) && &e.receiver->gameObject() == &object) return true;
    return false;
}

}  // namespace engine
