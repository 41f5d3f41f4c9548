// The game's synchronous event bus.
//
// Handlers run at once, in the order they were added. A handler whose receiver is gone is
// dropped rather than called. Handlers added or removed during a raise take effect from the
// next raise; a raise copies no list, so raising allocates nothing.
#pragma once

#include "engine/core/Delegate.h"
#include "foundation/EventArgs.h"
#include "foundation/Singleton.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ruinfield {

using EventHandler = engine::Action<const BaseEventArgs&>;

// Raised to the code that raised an event when one of its handlers failed; the handler's
// failure is nested inside.
class TriggerEventError : public std::runtime_error, public std::nested_exception {
public:
    TriggerEventError() : std::runtime_error("TriggerEvent error") {}
};

class EventDispatcher : public Singleton<EventDispatcher> {
public:
    using HandlerList = std::shared_ptr<const std::vector<EventHandler>>;
    using Table = std::map<EnumEventType, HandlerList>;

    void AddListener(EnumEventType type, EventHandler handler);
    void RemoveListener(EnumEventType type, const EventHandler& handler);
    // Adds, or takes back, one listener for each event of the table, each a method of `owner`:
    // the subscriptions a screen makes as it wakes and takes back as it goes.
    template <class T>
    void SetListeners(
        bool add, T* owner,
        std::initializer_list<std::pair<EnumEventType, void (T::*)(const BaseEventArgs&)>> table) {
        for (const auto& [type, handler] : table) {
            if (add)
                AddListener(type, EventHandler(owner, handler));
            else
                RemoveListener(type, EventHandler(owner, handler));
        }
    }
    void TriggerEvent(const BaseEventArgs& args);
    void Clear() { _router.clear(); }
    const Table& Router() const { return _router; }

private:
    Table _router;
};

}  // namespace Ruinfield
