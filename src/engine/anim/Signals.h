// Named operations of components, called by name from data (timeline signal markers).
//
// A component offers an operation in its awake:
//   signals().add("OnTimelineEnd", this, &CameraFunc::OnTimelineEnd);
// and a signal "OnTimelineEnd" aimed at its object calls it. Entries of components that are
// gone drop out by themselves.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SignalRegistry : public System {
  public:
    template <class T>
    void add(std::string name, T* receiver, void (T::*method)()) {
        add(std::move(name), *static_cast<const Component*>(receiver), Action<>(receiver, method));
    }
    void add(std::string name, const Component& receiver, Action<> action);
    // Removes every operation of that name offered by `receiver`; true if there was one.
    bool remove(std::string_view name, const Component& receiver);
    // Calls each operation of that name offered by live components of `object`, in the order
    // they were added; returns how many ran.
    int invoke(const GameObject& object, std::string_view name);
    bool offers(const GameObject& object, std::string_view name) const;

  private:
    struct Entry {
        std::string name;
        const Component* receiver;
        LifeToken life;
        Action<> action;
    };
    static bool live(const Entry& e);
    std::vector<Entry> entries_;
};

// The running engine's registry, added on first use.
SignalRegistry& signals();

}  // namespace engine
