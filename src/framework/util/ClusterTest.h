// A debugging aid: pressing A initialises the fractured body on the same object anew, so the
// building stands whole again.
#pragma once

#include "engine/scene/ComponentType.h"

class ClusterTest : public engine::Component {
    RF_COMPONENT(ClusterTest, engine::Component)
protected:
    void update() override;
};
