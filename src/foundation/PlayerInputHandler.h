// A multicast point for finger positions: handlers run in the order they were added, and a
// handler is removed by naming its receiver and method again.
//
// Every change swaps in a new list, so a handler may add or remove handlers (itself included)
// while a dispatch runs; the change counts from the next dispatch.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace ViredoVodededod {

// A screen position in pixels, or a screen offset in pixels for the move point.
using OnPlayerInputEventHandle = engine::Action<engine::Vec2>;

class PlayerInputHandler {
public:
    using Handlers = std::vector<OnPlayerInputEventHandle>;

    PlayerInputHandler() : _playerInputEvent(std::make_shared<const Handlers>()) {}

    // A handler added twice is called twice.
    void AddListener(OnPlayerInputEventHandle handle);
    // Removes the most recently added entry equal to `handle`, if any.
    void RemoveLisener(const OnPlayerInputEventHandle& handle);
    void Trigger(engine::Vec2 vec) const;
    void Clear();

    const Handlers& listeners() const { return *_playerInputEvent; }
    bool remove(const OnPlayerInputEventHandle& handle) {
        const std::size_t before = _playerInputEvent->size();
        RemoveLisener(handle);
        return _playerInputEvent->size() != before;
    }

private:
    std::shared_ptr<const Handlers> _playerInputEvent;
};

}  // namespace ViredoVodededod
