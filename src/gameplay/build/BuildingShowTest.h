// A look at a building model's pieces in order: it hides the children, then after a pause
// shows those named "0", "1", "2", ... one at a time, hides them all and starts over.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

class BuildingShowTest : public engine::Component {
    RF_COMPONENT(BuildingShowTest, engine::Component)
public:
    static void describe(engine::Fields<BuildingShowTest>& f);

    static constexpr float kPause = 1;  // seconds of game time before each round

protected:
    void start() override;
    void update() override;

private:
    void HideAll();

    float _firstDelay = 1;  // kept for the editor; the pause is fixed
    float _delay = 0.05f;   // seconds of game time between two pieces
    float _wait = 0;        // seconds left until the next step
    int _next = 0;          // name of the next piece to show
};

}  // namespace Ruinfield
