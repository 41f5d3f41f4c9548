// The life cycle every skill shares: released by Trigger when enabled, stopped by itself after
// its stay time, and disposed at every stage teardown, which ends whatever it still has running.
#pragma once

#include "engine/core/Trackable.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/SkillMgr.h"
#include "game/player/Player.h"

#include <optional>

namespace Ruinfield {

class SkillBase : public engine::Trackable {
public:
    virtual ~SkillBase() = default;

    SkillType Type = SkillType::None;

    virtual void Init() {}
    virtual void InitData() {}
    // Ends the stop timer without running it.
    virtual void Dispose();
    virtual bool Enable() { return true; }
    virtual void ReleaseSkill() {}
    // Releases the skill when it is enabled, and starts the stop timer for a stay time above 0.
    virtual void Trigger();
    virtual void Stop() {}

    void DestroyStopTimer();
    float StayTime() const { return _stayTime; }
    bool StopTimerRunning() const { return _stopTimer.Enable(); }

protected:
    // Reads the skill's table row into _skillConfig and, when asked, its stay time.
    bool ReadConfig(bool withStayTime);
    // The attack row that the table row names; none without either, and a missing one is logged.
    std::optional<AttackProperties> AttackRow() const;

    float _stayTime = 0;  // seconds
    ViredoVodededod::TimerEvent _stopTimer;
    std::optional<SkillConfig> _skillConfig;

private:
    void OnStopTimer();
};

}  // namespace Ruinfield
