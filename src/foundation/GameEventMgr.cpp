/*
 * Delivers messages to the handlers registered for their category. Registration keeps one list per
 * category, and dispatch walks a copy of it, skipping tracked handlers that have died. A handler
 * that throws is logged and the rest still run. The two convenience overloads wrap a command and
 * its parameters in a GameEvent and pass it to the main dispatch.
 */
#include "foundation/GameEventMgr.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace TarnFramework {

const char* EventTypeName(EventType type) {
    switch (type) {
        case EventType::SystemMsg:
            return "SystemMsg";
        case EventType::ServerMsg:
            return "ServerMsg";
        case EventType::UIMsg:
            return "UIMsg";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

GameEventMgr& GameEventMgr::GetInstance() {
    static GameEventMgr instance;
    return instance;
}

void GameEventMgr::RegisterHandler(IEventHandler* handler, std::initializer_list<EventType> eventTypes) {
    for (EventType t : eventTypes) {
        if (!handler) continue;
        auto& list = handlerDic[static_cast<int>(t)];
        // Must come before the duplicate check: a new handler can occupy the address of a dead one
        // and would otherwise be taken for already registered.
        std::erase_if(list, [](const Entry& e) { return !e.alive(); });
        if (std::any_of(list.begin(), list.end(), [handler](const Entry& e) { return e.handler == handler; }))
            continue;
        Entry e{handler, {}, false};
        // A cross-cast, as IEventHandler does not derive from Trackable. A handler without that
        // base stays untracked and counts as alive until it is unregistered.
        if (const auto* tr = dynamic_cast<const engine::Trackable*>(handler)) {
            e.life = tr->lifeToken();
            e.tracked = true;
        }
        list.push_back(e);
    }
}

void GameEventMgr::UnRegisterHandler(IEventHandler* handler) {
    for (auto& [type, list] : handlerDic)
        std::erase_if(list, [handler](const Entry& e) { return e.handler == handler || !e.alive(); });
}

void GameEventMgr::UnRegisterHandler(IEventHandler* handler, std::initializer_list<EventType> types) {
    for (EventType t : types) {
        auto it = handlerDic.find(static_cast<int>(t));
        if (it == handlerDic.end()) continue;
        std::erase_if(it->second, [handler](const Entry& e) { return e.handler == handler || !e.alive(); });
    }
}

void GameEventMgr::DispatchEvent(const GameEvent* gameEvent) {
    if (!gameEvent) return;
    auto it = handlerDic.find(static_cast<int>(gameEvent->EventType));
    if (it == handlerDic.end()) return;
    const std::vector<Entry> handlers = it->second;  // handlers may register or leave meanwhile
    bool handled = false;
    for (const Entry& e : handlers) {
        // Checked just before each call, because an earlier handler may have destroyed this one. A
        // handler unregistered during the loop is still in the copy and still receives this
        // message.
        if (!e.alive()) continue;
        try {
            // The compound form does not short-circuit, so a message one handler accepts still
            // reaches the others.
            handled |= e.handler->HandleMessage(*gameEvent);
        } catch (const std::exception& ex) {
            engine::Log::error("{}", ex.what());
        } catch (...) {
            engine::Log::error("message handler failed");
        }
    }
    // Server messages may go unhandled without an error. A category that never had a registration
    // returned earlier, so it logs nothing either.
    if (!handled && gameEvent->EventType != EventType::ServerMsg)
        engine::Log::error("消息未处理，类型：{}", EventTypeName(gameEvent->EventType));
}

void GameEventMgr::DispatchEvent(const std::string& evt, EventType eventType,
                                 const std::vector<std::any>& para) {
    GameEvent e;
    e.EventType = eventType;
    e.Para = EventData{evt, para};
    DispatchEvent(&e);
}

void GameEventMgr::DispatchEvent(const std::string& evt, EventType eventType) {
    GameEvent e;
    e.EventType = eventType;
    // No list at all, which a receiver can tell apart from the empty list the other overload may
    // carry.
    e.Para = EventData{evt, std::nullopt};
    DispatchEvent(&e);
}

std::size_t GameEventMgr::HandlerCount(EventType type) const {
    auto it = handlerDic.find(static_cast<int>(type));
    if (it == handlerDic.end()) return 0;
    // Counts living entries, since dead ones stay listed until a later registration or removal
    // purges them.
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return e.alive(); }));
}

}  // namespace TarnFramework
