// Generation-checked slots: a handle to a freed slot reads as absent for ever.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default id is always absent
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(SlotId, SlotId) = default;
};

// Slots of pointers: owning (unique_ptr) or not (raw pointer). Each value keeps a stable
// address until erased.
template <class T, class Ptr = std::unique_ptr<T>>
class SlotMap {
public:
    SlotId insert(Ptr value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        s.value = std::move(value);
        ++size_;
        return {index, s.generation};
    }

    T* get(SlotId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        if (s.generation != id.generation) return nullptr;
        if constexpr (std::is_pointer_v<Ptr>) {
            return s.value;
        } else {
            return s.value.get();
        }
    }

    // Frees the slot; the value is destroyed after the slot already reads as absent.
    void erase(SlotId id) {
        if (!get(id)) return;
        Slot& s = slots_[id.index];
        auto doomed = std::move(s.value);
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        free_.push_back(id.index);
        --size_;
        (void)doomed;  // destroyed here, after the slot already reads as absent
    }

    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint32_t generation = 0;
        Ptr value{};
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace engine
