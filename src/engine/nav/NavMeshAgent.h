// A character that walks the active navigation mesh to a destination at a steady speed,
// turning to face its way when asked to.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"

#include <vector>

namespace engine {

class NavMeshAgent : public Component {
    RF_COMPONENT(NavMeshAgent, Component)
public:
    static void describe(Fields<NavMeshAgent>& f);

    // False when no path leads there; the agent then stands.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    // Along the path still to walk; 0 with no path.
    float remainingDistance() const;
    bool hasPath() const { return !corners_.empty(); }
    void ResetPath() { corners_.clear(); }

    float speed = 3.5f;           // units a second
    float angularSpeed = 120.0f;  // degrees a second
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

protected:
    void update() override;

private:
    Vec3 destination_{0};
    std::vector<Vec3> corners_;  // still to reach, the next first
};

}  // namespace engine
