/*
 * Wraps an agent that it does not own; without one, SetTarget does nothing and Arrive stays false.
 */
#include "framework/kit/nav/NavMeshAgentMove.h"

namespace ViredoVodededod {

void NavMeshAgentMove::Init(engine::NavMeshAgent* agent) {
    _agent = agent;
    if (!agent) return;
    // Both settings keep the agent from rotating the object, so the owner's facing is not
    // overwritten.
    agent->angularSpeed = 0;
    agent->updateRotation = false;
}

void NavMeshAgentMove::SetTarget(engine::Vec3 target) {
    if (_agent) _agent->SetDestination(target);
}

bool NavMeshAgentMove::Arrive() const {
    return _agent && _agent->remainingDistance() <= _agent->stoppingDistance;
}

}  // namespace ViredoVodededod
