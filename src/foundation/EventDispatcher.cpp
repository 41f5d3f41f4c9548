/*
 * Keeps one immutable handler list per event and replaces it whole on each change. A raise holds a
 * reference to the list it started with, so handlers can add or remove listeners without
 * disturbing the loop. The first handler that throws ends the raise, so later handlers in the list
 * are not called.
 */
#include "foundation/EventDispatcher.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace Ruinfield {

void EventDispatcher::AddListener(EnumEventType type, EventHandler handler) {
    auto& list = _router[type];
    auto next = list ? std::make_shared<std::vector<EventHandler>>(*list)
                     : std::make_shared<std::vector<EventHandler>>();
    // Dead receivers are purged only when a list is rebuilt, here or on a removal.
    std::erase_if(*next, [](const EventHandler& h) { return !h.alive(); });
    next->push_back(std::move(handler));
    list = std::move(next);
}

void EventDispatcher::RemoveListener(EnumEventType type, const EventHandler& handler) {
    auto it = _router.find(type);
    if (it == _router.end()) return;
    const auto& list = *it->second;
    for (auto h = list.rbegin(); h != list.rend(); ++h) {
        if (*h == handler) {
            auto next = std::make_shared<std::vector<EventHandler>>(list);
            // Turns the reverse iterator into a forward index: with three handlers and a match on
            // the last, the distance is 3 and the index 2. The purge comes after, because it would
            // shift that index.
            next->erase(next->begin() + (std::distance(h, list.rend()) - 1));
            std::erase_if(*next, [](const EventHandler& e) { return !e.alive(); });
            if (next->empty()) {
                _router.erase(it);
            } else {
                it->second = std::move(next);
            }
            return;
        }
    }
}

namespace {
// Reports a failed handler and raises the bus's own failure, carrying the handler's inside.
[[noreturn]] void fail(EnumEventType type, const char* message) {
    const std::string name = EventName(type);
    std::fprintf(stdout, "TriggerEvent %s error: %s\n", name.c_str(), message);
    std::fflush(stdout);
    engine::Log::error("TriggerEvent {} error: {}", name, message);
    // The nested_exception base captures the exception in flight as this object is built, so fail
    // must be called from inside a catch block.
    throw TriggerEventError();
}
}  // namespace

void EventDispatcher::TriggerEvent(const BaseEventArgs& args) {
    auto it = _router.find(args.eventType);
    if (it == _router.end()) return;
    const HandlerList snapshot = it->second;  // shares the list; later changes make a new one
    for (const EventHandler& h : *snapshot) {
        try {
            h(args);
        } catch (const std::exception& e) {
            fail(args.eventType, e.what());
        } catch (...) {
            fail(args.eventType, "unknown failure");
        }
    }
}

}  // namespace Ruinfield
