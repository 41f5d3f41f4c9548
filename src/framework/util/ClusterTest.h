// A debugging aid: pressing A sets up the connections of the fractured body on the same
// object anew, letting whatever lost its way to the ground fall.
#pragma once

#include "engine/scene/ComponentType.h"

class ClusterTest : public engine::Component {
    RF_COMPONENT(ClusterTest, engine::Component)
protected:
    void update() override;
};
