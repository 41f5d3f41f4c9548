// Steers one navigation agent: a destination, and whether it has arrived. The agent only
// moves; turning is left to its owner.
#pragma once

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Handles.h"

namespace ViredoVodededod {

class NavMeshAgentMove {
public:
    void Init(engine::NavMeshAgent* agent);
    void SetTarget(engine::Vec3 target);
    // Whether what is left of the path is no longer than the stopping distance.
    bool Arrive() const;

    float _moveSpeed = 10;

private:
    engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace ViredoVodededod
