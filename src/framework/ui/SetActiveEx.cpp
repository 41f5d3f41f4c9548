/*
 * Switches an object between the local position it had at awake and a far-off point; its active
 * flag is never touched.
 */
#include "framework/ui/SetActiveEx.h"

#include "engine/scene/Transform.h"

namespace Plovnik {

void SetActiveEx::awake() {
    _startPos = transform().localPosition();
    _endPos = engine::Vec3(10000, 10000, 0);
}

void SetActiveEx::SetActive(bool active) {
    transform().setLocalPosition(active ? _startPos : _endPos);
}

}  // namespace Plovnik
