/*
 * Places a camera by backing away from the target along the camera's own forward direction, and
 * stores the tilt and distance that tuning sliders change. Rotation and position are applied by
 * separate calls.
 */
#include "framework/kit/camera/NormalCameraSetting.h"

#include "engine/scene/GameObject.h"

namespace ViredoVodededod {

void NormalCameraSetting::SetCamera(engine::Camera* camera, engine::Transform* target) const {
    if (!camera || !target) return;
    engine::Transform& t = camera->gameObject().transform();
    // Uses the camera's present rotation, so set the angles first and then call this; otherwise
    // the position follows the old direction.
    t.setPosition(target->position() - t.forward() * _distance + _offset);
}

void NormalCameraSetting::SetAngleX(engine::Camera* camera, float angle) {
    _angleX = angle;
    _eulerAngle.x = angle;
    // Only the tilt changes; the stored y and z angles are applied again with it, and the values
    // are kept even without a camera.
    if (camera) camera->gameObject().transform().setEulerAngles({angle, _eulerAngle.y, _eulerAngle.z});
}

void NormalCameraSetting::SetEulerAngle(engine::Camera* camera, engine::Vec3 eulerAngle) {
    _eulerAngle = eulerAngle;
    _angleX = eulerAngle.x;
    if (camera) camera->gameObject().transform().setEulerAngles(eulerAngle);
}

void NormalCameraSetting::SetDistance(float sliderValue) {
    // With the limits 5 and 90, a slider at 0.5 gives 47.5; the default distance of 40 maps back
    // to about 0.41.
    _distance = _normalMinDistance + (_normalMaxDistance - _normalMinDistance) * sliderValue;
}

float NormalCameraSetting::GetDistanceValue() const {
    return (_distance - _normalMinDistance) / (_normalMaxDistance - _normalMinDistance);
}

// Stores the tilt without turning a camera: 0.5 gives 45 degrees with the default limits.
// SetCamera does not apply it either.
void NormalCameraSetting::SetAngleX(float sliderValue) {
    _angleX = _normalMinAngle + (_normalMaxAngle - _normalMinAngle) * sliderValue;
    _eulerAngle.x = _angleX;
}

float NormalCameraSetting::GetAngleXValue() const {
    return (_angleX - _normalMinAngle) / (_normalMaxAngle - _normalMinAngle);
}

}  // namespace ViredoVodededod
