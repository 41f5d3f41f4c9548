// Drags its object over the ground by the first finger's raw movement, one pixel a unit,
// with no check for the UI.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

class CameraMoveTest : public engine::Component {
    RF_COMPONENT(CameraMoveTest, engine::Component)
public:
    static void describe(engine::Fields<CameraMoveTest>&) {}

protected:
    void update() override;
};

}  // namespace Ruinfield
