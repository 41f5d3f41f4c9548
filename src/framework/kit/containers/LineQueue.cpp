#include "framework/kit/containers/LineQueue.h"

namespace ViredoVodededod {

void LineQueue::Init() {
    _origin = _posTrans1 ? _posTrans1->position() : engine::Vec3(0);
    const engine::Vec3 to = _posTrans2 ? _posTrans2->position() : _origin;
    const float length = glm::length(to - _origin);
    // Markers on one spot give no direction: every place is the first marker's.
    _dir = length > 0 ? (to - _origin) / length : engine::Vec3(0);
}

}  // namespace ViredoVodededod
