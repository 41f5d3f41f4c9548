// Unloads unused resources every 30 seconds of framework time.
#pragma once

#include "foundation/Singleton.h"

namespace TarnFramework {

class AutoResGCMgr : public Singleton<AutoResGCMgr> {
public:
    static constexpr int AutoGCInterval = 30;  // seconds

    void Update(float dt);
    float Tick() const { return gcTick; }

private:
    float gcTick = 0;
};

}  // namespace TarnFramework
