// An observable value: listeners hear each new value that differs from the one held.
#pragma once

#include "engine/core/Delegate.h"

#include <cmath>
#include <type_traits>

namespace Ruinfield {

template <class T>
class BindableProperty {
public:
    engine::Event<T> onValueChanged;

    const T& Value() const { return _value; }
    // Replaces the value first, then tells the listeners; an equal value changes nothing.
    void SetValue(const T& value) {
        if (same(_value, value)) return;
        _value = value;
        onValueChanged(_value);
    }

private:
    // Two NaNs count as equal, so a NaN written twice is reported once.
    static bool same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        }
        return a == b;
    }

    T _value{};
};

}  // namespace Ruinfield
