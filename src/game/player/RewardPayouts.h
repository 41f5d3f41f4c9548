// Rewards that are the player's but not yet credited: claimed at once, credited when their coins
// land. Each is paid exactly once: when its flight ends, when the screen that holds it goes, or
// at the next save, whichever comes first, so a quit or a kill after a pause loses none.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace Ruinfield {

class RewardPayouts {
public:
    using Pay = std::function<void()>;

    // Keeps `pay` until it is paid; the id names it to `pay`, `owner` to `settle`.
    int add(const void* owner, Pay pay) {
        _pending.emplace(++_next, Entry{owner, std::move(pay)});
        return _next;
    }
    // Pays the reward of `id` unless it has been paid; true when this call paid it.
    bool pay(int id) {
        auto it = _pending.find(id);
        if (it == _pending.end()) return false;
        Pay p = std::move(it->second.pay);
        _pending.erase(it);
        p();
        return true;
    }
    // Puts `pay` in place of the unpaid reward `id` (a multiplied claim replaces the plain one);
    // nothing when it has been paid.
    bool replace(int id, Pay pay) {
        auto it = _pending.find(id);
        if (it == _pending.end()) return false;
        it->second.pay = std::move(pay);
        return true;
    }
    bool pending(int id) const { return _pending.contains(id); }
    // Hands the unpaid reward `id` to `owner`, whose `settle` pays it from then on.
    void adopt(int id, const void* owner) {
        if (auto it = _pending.find(id); it != _pending.end()) it->second.owner = owner;
    }
    // Pays what `owner` holds, in the order it was claimed; true when there was some.
    bool settle(const void* owner) {
        std::vector<int> ids;
        for (const auto& [id, e] : _pending)
            if (e.owner == owner) ids.push_back(id);
        for (int id : ids) pay(id);
        return !ids.empty();
    }
    // Pays everything still pending, in the order it was claimed; true when there was some.
    bool settle() {
        const bool any = !_pending.empty();
        while (!_pending.empty()) pay(_pending.begin()->first);
        return any;
    }
    bool empty() const { return _pending.empty(); }

private:
    struct Entry {
        const void* owner;
        Pay pay;
    };
    std::map<int, Entry> _pending;
    int _next = 0;
};

}  // namespace Ruinfield
