// A value that lives for one run of the engine: it starts afresh, default-made, when a new
// runtime has replaced the one it was set in (tests make one runtime after another).
#pragma once

#include "foundation/Singleton.h"

namespace UIFramework {

template <class T>
class RunScoped {
public:
    T& get() {
        engine::LifeToken now = singleton_detail::currentRun();
        if (!singleton_detail::sameRun(run_, now)) {
            run_ = now;
            value_ = T{};
        }
        return value_;
    }

private:
    engine::LifeToken run_;
    T value_{};
};

}  // namespace UIFramework
