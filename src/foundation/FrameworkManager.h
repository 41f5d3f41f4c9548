// The client framework's manager interfaces.
#pragma once

namespace TarnFramework {

// Separates one-time set-up from the per-frame tick, so that one object, such as TimerManager, can
// offer both interfaces.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Init() = 0;
};

class IUpdateProxy {
public:
    virtual ~IUpdateProxy() = default;
    virtual float TimeSinceUpdate() const = 0;
    virtual void SetTimeSinceUpdate(float value) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace TarnFramework
