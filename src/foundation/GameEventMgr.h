// The client framework's message bus: handlers register for categories of messages that
// carry a command and a parameter list.
#pragma once

#include "engine/core/Trackable.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TarnFramework {

enum class EventType : std::uint8_t { SystemMsg = 0, ServerMsg = 1, UIMsg = 2 };

struct EventData {
    std::string Cmd;
    std::optional<std::vector<std::any>> ParaList;
};

class GameEvent {
public:
    TarnFramework::EventType EventType = TarnFramework::EventType::SystemMsg;
    std::any Para;
};

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual bool HandleMessage(const GameEvent& evt) = 0;
    virtual bool IsHasHandler(const GameEvent& evt) = 0;
};

// A handler that is also a Trackable (every component is) is dropped once it is gone; any
// other handler must unregister itself before it dies.
class GameEventMgr {
public:
    static GameEventMgr& GetInstance();

    void RegisterHandler(IEventHandler* handler, std::initializer_list<EventType> eventTypes);
    void UnRegisterHandler(IEventHandler* handler);
    void UnRegisterHandler(IEventHandler* handler, std::initializer_list<EventType> types);
    void DispatchEvent(const GameEvent* gameEvent);
    void DispatchEvent(const std::string& evt, EventType eventType, const std::vector<std::any>& para);
    void DispatchEvent(const std::string& evt, EventType eventType);

    std::size_t HandlerCount(EventType type) const;

private:
    struct Entry {
        IEventHandler* handler;
        engine::LifeToken life;
        bool tracked;
        bool alive() const { return !tracked || !life.expired(); }
    };
    std::map<int, std::vector<Entry>> handlerDic;
};

const char* EventTypeName(EventType type);

}  // namespace TarnFramework
