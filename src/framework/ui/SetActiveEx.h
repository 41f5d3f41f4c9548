// Hides an object by moving it far away instead of deactivating it, so it keeps running.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Plovnik {

class SetActiveEx : public engine::Component {
    RF_COMPONENT(SetActiveEx, Component)
public:
    void SetActive(bool active);

protected:
    void awake() override;

private:
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{10000, 10000, 0};
};

}  // namespace Plovnik
