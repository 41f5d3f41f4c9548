// An empty component that scenes may carry: it does nothing when made or each frame.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

class Test : public engine::Component {
    RF_COMPONENT(Test, engine::Component)
public:
    static void describe(engine::Fields<Test>&) {}
};

}  // namespace Ruinfield
