// Rewards that are claimed at once but credited when their coins land. Each is paid exactly
// once: when its flight ends, or, if the flight never ends (the screen goes, the game quits, the
// coins find no target), when the holder settles what is left.
#pragma once

#include <functional>
#include <map>

namespace Ruinfield {

class RewardPayouts {
public:
    using Pay = std::function<void()>;

    // Keeps `pay` until it is paid; the id names it to `pay`.
    int add(Pay pay) {
        _pending.emplace(++_next, std::move(pay));
        return _next;
    }
    // Pays the reward of `id` unless it has been paid.
    void pay(int id) {
        auto it = _pending.find(id);
        if (it == _pending.end()) return;
        Pay p = std::move(it->second);
        _pending.erase(it);
        p();
    }
    // Pays everything still pending, in the order it was claimed; true when there was some.
    bool settle() {
        const bool any = !_pending.empty();
        while (!_pending.empty()) pay(_pending.begin()->first);
        return any;
    }
    bool empty() const { return _pending.empty(); }

private:
    std::map<int, Pay> _pending;
    int _next = 0;
};

}  // namespace Ruinfield
