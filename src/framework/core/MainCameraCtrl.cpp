/*
 * Places the camera on a sphere around the target, after the frame's updates. HandleCameraEvent
 * feeds in a drag: its vertical part or the wheel sets a goal elevation, and its horizontal part
 * is stored for lateUpdate to turn the azimuth. Distance is never set by input; it is recomputed
 * from the elevation whenever that changes.
 */
#include "framework/core/MainCameraCtrl.h"

#include "engine/core/Time.h"
#include "engine/extra/InputAxes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace TarnFramework {

namespace {
bool isZero(engine::Vec2 v) {
    return v.x * v.x + v.y * v.y < 1e-10f;
}
// Critically damped approach of `target`, as a spring of the given smoothing time.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite for a smoothing time of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). With dt 0 it is 1 and the function returns current unchanged.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return target + (change + temp) * e;
}
}  // namespace

// The distance is left out because start derives it from initialAngle.
void MainCameraCtrl::describe(engine::Fields<MainCameraCtrl>& f) {
    f("target", &MainCameraCtrl::target)("horizontalAngle", &MainCameraCtrl::horizontalAngle)(
        "initialHeight", &MainCameraCtrl::initialHeight)("initialAngle", &MainCameraCtrl::initialAngle)(
        "maxAngle", &MainCameraCtrl::maxAngle)("minAngle", &MainCameraCtrl::minAngle)(
        "maxDistance", &MainCameraCtrl::maxDistance)("minDistance", &MainCameraCtrl::minDistance)(
        "zoomSpeed", &MainCameraCtrl::zoomSpeed)("swipeSpeed", &MainCameraCtrl::swipeSpeed);
}

float MainCameraCtrl::Calculate() const {
    const float span = maxDistance - minDistance;
    return (maxAngle - minAngle) / (span * span);
}

// Solves the parabola for distance. With the defaults k = 15 / 225, so 40 degrees gives 5 +
// sqrt(75), about 13.66. The max keeps the root real for elevations below minAngle.
float MainCameraCtrl::DistanceFor(float elevation) const {
    const float k = Calculate();
    const float d = minDistance + std::sqrt(std::max(0.0f, (elevation - minAngle) / k));
    return std::clamp(d, minDistance, maxDistance);
}

void MainCameraCtrl::InitCamera() {
    tempAngle = initialAngle;
    initialDistance = DistanceFor(initialAngle);
}

float MainCameraCtrl::GetZoomValue(engine::Vec2 deltaPos) const {
    const float wheel = engine::inputAxis(engine::Runtime::get().input(), "Mouse ScrollWheel");
    // The wheel wins over a drag in the same call.
    if (wheel != 0) return wheel;
    if (isZero(deltaPos)) return 0;
    return deltaPos.y * engine::Time::deltaTime() * zoomSpeed * 0.01f;
}

void MainCameraCtrl::ZoomCamera(engine::Vec2 deltaPos) {
    scrollWheel = GetZoomValue(deltaPos);
    // The goal is relative to the current elevation: at 40 degrees a value of 0.1 gives 40 - 0.2 *
    // 15 = 37, which is lower and closer.
    if (scrollWheel != 0)
        tempAngle = std::clamp(initialAngle - 2 * scrollWheel * (maxAngle - minAngle), minAngle, maxAngle);
    // Without new input the old goal remains, so later calls go on easing toward it. The factor is
    // capped at 1 so that a long frame can't overshoot.
    if (tempAngle != initialAngle) {
        initialAngle = engine::lerpUnclamped(initialAngle, tempAngle,
                                             std::clamp(engine::Time::deltaTime() * 10, 0.0f, 1.0f));
        initialDistance = DistanceFor(initialAngle);
    }
}

void MainCameraCtrl::HandleCameraEvent(engine::Vec2 deltaPos) {
    ZoomCamera(deltaPos);
    SwipeScreen(deltaPos);
}

void MainCameraCtrl::SwipeScreen(engine::Vec2 deltaPos) {
    isMousePress = !isZero(deltaPos);
    mousePosOffset = deltaPos;
}

void MainCameraCtrl::lateUpdate() {
    engine::Transform* t = target.get();
    if (!t) return;
    const float a = initialAngle * 0.017453292f, h = horizontalAngle * 0.017453292f, d = initialDistance;
    const engine::Vec3 p = t->position();
    // At the default azimuth of 270 the x part is about 0 and z is negative, which puts the camera
    // on the target's -z side.
    tempVector = engine::Vec3(d * std::cos(a) * std::cos(h), d * std::sin(a), d * std::cos(a) * std::sin(h));
    transform().setPosition(p + tempVector);
    transform().lookAt(p + engine::Vec3(0, initialHeight, 0));
    const float dt = engine::Time::deltaTime();
    // The goal moves along with the angle, so a drag acts as a turning speed. The stored offset
    // applies every frame until SwipeScreen replaces it; a zero offset ends the turn.
    horizontalAngle = smoothDamp(horizontalAngle, horizontalAngle - mousePosOffset.x * dt * swipeSpeed,
                                 xVelocity, 0.1f, dt);
}

}  // namespace TarnFramework
