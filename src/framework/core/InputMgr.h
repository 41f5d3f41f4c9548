// Quits the application while the back key (Escape) is held.
#pragma once

#include "engine/scene/ComponentType.h"

namespace TarnFramework {

class InputMgr : public engine::Component {
    RF_COMPONENT(InputMgr, Component)
public:
    void ConfirmQuit();

protected:
    void update() override;
};

}  // namespace TarnFramework
