// Keeps a camera at a distance behind its own viewing direction, with a tilt, and maps the
// distance and tilt to and from a tuning slider's 0..1 (without clamping).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

class NormalCameraSetting {
public:
    void SetCamera(engine::Camera* camera, engine::Transform* target) const;
    void SetAngleX(engine::Camera* camera, float angle);
    void SetEulerAngle(engine::Camera* camera, engine::Vec3 eulerAngle);
    void SetDistance(float sliderValue);
    float GetDistanceValue() const;
    void SetAngleX(float sliderValue);
    float GetAngleXValue() const;

    float Distance() const { return _distance; }
    float AngleX() const { return _angleX; }
    engine::Vec3 Offset() const { return _offset; }
    void SetOffset(engine::Vec3 o) { _offset = o; }
    engine::Vec3 EulerAngles() const { return _eulerAngle; }

    float _distance = 40;
    engine::Vec3 _offset{0};
    engine::Vec3 _eulerAngle{0};  // degrees
    float _normalMinDistance = 5;
    float _normalMaxDistance = 90;
    float _normalMinAngle = 0;
    float _normalMaxAngle = 90;

private:
    float _angleX = 0;  // kept equal to _eulerAngle.x
};

}  // namespace ViredoVodededod
