// Payloads of the event bus: the identity and up to three values.
#pragma once

#include "foundation/EnumEventType.h"

#include <utility>

namespace Ruinfield {

// Carries an event's identity with up to three typed values. Each wider payload derives from the
// narrower one, so a handler given the base reference reaches the values by casting to the payload
// type.
class BaseEventArgs {
public:
    explicit BaseEventArgs(EnumEventType type) : eventType(type) {}
    virtual ~BaseEventArgs() = default;
    EnumEventType eventType;
};

template <class T>
class EventArgsOne : public BaseEventArgs {
public:
    EventArgsOne(EnumEventType type, T p1) : BaseEventArgs(type), param1(std::move(p1)) {}
    T param1;
};

// An EventArgsTwo<int, float> can also be read as an EventArgsOne<int>, since it is one.
template <class T1, class T2>
class EventArgsTwo : public EventArgsOne<T1> {
public:
    EventArgsTwo(EnumEventType type, T1 p1, T2 p2)
        : EventArgsOne<T1>(type, std::move(p1)), param2(std::move(p2)) {}
    T2 param2;
};

template <class T1, class T2, class T3>
class EventArgsThree : public EventArgsTwo<T1, T2> {
public:
    EventArgsThree(EnumEventType type, T1 p1, T2 p2, T3 p3)
        : EventArgsTwo<T1, T2>(type, std::move(p1), std::move(p2)), param3(std::move(p3)) {}
    T3 param3;
};

}  // namespace Ruinfield
