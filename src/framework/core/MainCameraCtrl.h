// The framework's orbit camera: follows a target from behind and above, turns around it on
// horizontal drags and zooms by tilting on vertical drags (or the wheel), the distance tied
// to the tilt by a parabola.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace TarnFramework {

class MainCameraCtrl : public engine::Component {
    RF_COMPONENT(MainCameraCtrl, Component)
public:
    static void describe(engine::Fields<MainCameraCtrl>& f);

    engine::Ref<engine::Transform> target;
    float horizontalAngle = 270;  // degrees, azimuth around the target
    float initialHeight = 2;      // of the look-at point above the target
    float initialAngle = 40;      // degrees, current elevation
    float maxAngle = 50, minAngle = 35;
    float initialDistance = 0;
    float maxDistance = 20, minDistance = 5;
    float zoomSpeed = 50, swipeSpeed = 50;

    void HandleCameraEvent(engine::Vec2 deltaPos);
    void SwipeScreen(engine::Vec2 deltaPos);
    // k of elevation = minAngle + k·(distance − minDistance)².
    float Calculate() const;
    float DistanceFor(float elevation) const;
    void InitCamera();

    float TempAngle() const { return tempAngle; }

protected:
    void start() override { InitCamera(); }
    void lateUpdate() override;

private:
    float GetZoomValue(engine::Vec2 deltaPos) const;
    void ZoomCamera(engine::Vec2 deltaPos);

    float scrollWheel = 0;
    float tempAngle = 40;
    engine::Vec3 tempVector{0};
    bool isMousePress = false;
    engine::Vec2 mousePosOffset{0};
    float xVelocity = 0;
};

}  // namespace TarnFramework
