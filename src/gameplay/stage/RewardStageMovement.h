// The rig of a reward stage: when the stage starts it moves from the track's start to its end at
// the stage's speed while the stage is in play, tells the stage controller how far it has come,
// and wins the stage once it has passed the end.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "foundation/UpdateManager.h"

namespace Ruinfield {

class RewardStageMovement : public engine::Component {
    RF_COMPONENT(RewardStageMovement, engine::Component)
public:
    static void describe(engine::Fields<RewardStageMovement>& f) {
        f("startPosTrans", &RewardStageMovement::_startPosTrans)("endPosTrans",
                                                                 &RewardStageMovement::_endPosTrans);
    }

    bool Moving() const { return static_cast<bool>(_moveUpdater); }
    float MoveSpeed() const { return _moveSpeed; }
    // World distance between the track's ends; 0 when an end is missing.
    float TrackLength() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnGameStart(const BaseEventArgs&);
    bool PassedEnd() const;
    void Move();
    void OnEnd();

    engine::Ref<engine::Transform> _startPosTrans, _endPosTrans;
    float _moveSpeed = 3;
    engine::Vec3 _velocity{0};
    engine::Vec3 _endPos{0};
    ViredoVodededod::UpdateEvent _moveUpdater;
    float _maxLenth = 0;
    bool _listening = false;
};

}  // namespace Ruinfield
