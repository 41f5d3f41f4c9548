// Evenly spaced places along the line from one marker towards another, and beyond it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

class LineQueue {
public:
    void Init();
    engine::Vec3 GetPos(int index) const { return _origin + _dir * _spacing * float(index); }

    // Set before Init, as a layout does.
    engine::Ref<engine::Transform> _posTrans1;
    engine::Ref<engine::Transform> _posTrans2;
    float _spacing = 0;

private:
    engine::Vec3 _origin{0};
    engine::Vec3 _dir{0};
};

}  // namespace ViredoVodededod
