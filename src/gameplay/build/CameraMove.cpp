/*
 * Moves the build camera from two sources: touches and the wheel, read every frame, and focus
 * requests that arrive as events. A focus ends by telling VoxelBuildingCtrl that the camera is at
 * its default place, while a pan or zoom tells it the opposite; VoxelBuilding checks that flag
 * before it places cubes. An animated focus also switches building off until the flight completes.
 */
#include "gameplay/build/CameraMove.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/config/ConstantConfig.h"
#include "gameplay/build/VoxelBuilding.h"
#include "gameplay/build/VoxelBuildingCtrl.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <cmath>

namespace Ruinfield {

namespace {
constexpr float kFocusSeconds = 0.5f;
}

void CameraMove::describe(engine::Fields<CameraMove>& f) {
    using C = CameraMove;
    f("_zoomSpeed", &C::_zoomSpeed)("_camHeightRange", &C::_camHeightRange)(
        "_touchMoveSpeed", &C::_touchMoveSpeed)("_touchZoomSpeed", &C::_touchZoomSpeed)("_wheelPixels",
                                                                                        &C::_wheelPixels);
}

void CameraMove::awake() {
    const float pitch = transform().eulerAngles().x * glm::pi<float>() / 180.0f;
    // Taken once, so the pitch must stay as it is here: SetCamZoom uses the tangent to turn a
    // change of height into a change of z. A pitch of 45 degrees gives 1.
    _cameraTanValue = std::tan(pitch);
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_Camera_AnimFocus, EventHandler(this, &CameraMove::OnAnimFocus));
    bus.AddListener(EnumEventType::Event_Camera_Focus, EventHandler(this, &CameraMove::OnFocus));
}

void CameraMove::onDestroy() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_Camera_AnimFocus, EventHandler(this, &CameraMove::OnAnimFocus));
    bus.RemoveListener(EnumEventType::Event_Camera_Focus, EventHandler(this, &CameraMove::OnFocus));
}

void CameraMove::OnAnimFocus(const BaseEventArgs&) {
    // A request during a flight is dropped, so repeated build starts don't restart the tween.
    if (!_inFocusAnim) CameraFocusOnCurrentBuilding(true);
}

void CameraMove::OnFocus(const BaseEventArgs&) {
    CameraFocusOnCurrentBuilding(false);
}

void CameraMove::CameraFocusOnCurrentBuilding(bool playAnim) {
    VoxelBuildingCtrl& registry = VoxelBuildingCtrl::Instance();
    const VoxelBuilding* building = registry.GetCurrentBuilding();
    if (!building) return;
    const float distance = ConstantMgr::Current().buildDefaultDistance;
    // Steps back from the centre against the view, which keeps the building in the middle of the
    // picture. With the centre at the origin, a forward of (0, -0.6, 0.8) and a distance of 50,
    // the camera goes to (0, 30, -40).
    const engine::Vec3 target = building->CenterPos() - transform().forward() * distance;
    engine::Action<> end;
    if (playAnim) {
        _inFocusAnim = true;
        registry.SetEnableBuild(false);
        end = engine::Action<>(*this, [this] {
            _inFocusAnim = false;
            VoxelBuildingCtrl::Instance().SetEnableBuild(true);
        });
    }
    CameraFocus(target, playAnim, std::move(end));
}

void CameraMove::CameraFocus(engine::Vec3 endPos, bool playAnim, engine::Action<> callback) {
    if (!playAnim) {
        transform().setPosition(endPos);
        VoxelBuildingCtrl::Instance().SetCameraOnDefaultPos(true);
        return;
    }
    // The flight ignores the time scale, so it takes its half second even when game time is slowed
    // or stopped.
    engine::Tweens::move(transform(), endPos, kFocusSeconds)
        .setIgnoreTimeScale(true)
        .setTarget(*this)
        .onComplete(engine::Action<>(*this, [callback] {
            // The place is reported first, so building is switched on again only with the camera
            // already marked as back.
            VoxelBuildingCtrl::Instance().SetCameraOnDefaultPos(true);
            callback();
        }));
}

bool CameraMove::PointerOverUI(engine::Vec2 mousePosition) const {
    if (_inFocusAnim) return true;
    return !engine::ui::EventSystem::raycastAll(mousePosition).empty();
}

void CameraMove::update() {
    const engine::Input& input = engine::Runtime::get().input();
    const int count = input.touchCount();
    if (count == 1) {
        const engine::Touch& touch = input.touch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            // Set afresh by every single touch: two fingers lifted in one frame end no single
            // touch, and the flag of the one before must not hold the next drag.
            _touchUI = PointerOverUI(input.pointerPosition());
            if (_touchUI) return;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            if (_touchUI) return;
            SetCameraPos();
        } else if (touch.phase == engine::TouchPhase::Ended) {
            _touchUI = false;
        }
    }
    if (count >= 2) {
        const engine::Touch& t0 = input.touch(0);
        const engine::Touch& t1 = input.touch(1);
        if (t0.phase != engine::TouchPhase::Moved && t1.phase != engine::TouchPhase::Moved) {
            // Zero marks that there is no earlier pinch frame. The next moving frame then gets an
            // offset of 0 and only records the fingers, where stale positions would make the zoom
            // jump.
            _lastTouchPos1 = engine::Vec2(0);
            _lastTouchPos2 = engine::Vec2(0);
            return;
        }
        SetCamZoom(GetTouchOffset(t0.position, t1.position) * engine::Time::deltaTime() * _touchZoomSpeed);
        _lastTouchPos1 = t0.position;
        _lastTouchPos2 = t1.position;
        return;
    }
    // The desktop's wheel is a pinch of its own: so many pixels of finger spread per unit. Like
    // a touch, a turn over the interface (or during a focus flight) never reaches the camera.
    if (const float pinch = input.pinchDelta(); pinch != 0 && !PointerOverUI(input.pointerPosition()))
        SetCamZoom(pinch * _wheelPixels * engine::Time::deltaTime() * _touchZoomSpeed);
}

void CameraMove::SetCameraPos() {
    const engine::Input& input = engine::Runtime::get().input();
    if (input.touchCount() == 0) return;
    const engine::Vec2 d = input.touch(0).deltaPosition;
    // The camera moves against the finger, so the ground seems to follow it. With a speed of 5 and
    // a frame of 0.02 s, a drag of 10 pixels to the right gives -1 on x.
    transform().translate(engine::Vec3(-d.x, 0, -d.y) * engine::Time::deltaTime() * _touchMoveSpeed);
    VoxelBuildingCtrl::Instance().SetCameraOnDefaultPos(false);
}

float CameraMove::GetTouchOffset(engine::Vec2 v1, engine::Vec2 v2) const {
    if (glm::length2(_lastTouchPos1) < 1e-10f && glm::length2(_lastTouchPos2) < 1e-10f) return 0;
    // Fingers that were 100 pixels apart and are now 130 apart give 30; closing them gives a
    // negative value.
    return glm::length(v1 - v2) - glm::length(_lastTouchPos1 - _lastTouchPos2);
}

void CameraMove::SetCamZoom(float value) {
    if (value == 0) return;
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    const engine::Vec3 f = t.forward();
    // For a camera looking down f.y is negative, so a positive value lowers the camera and brings
    // it closer.
    const float h = p.y + f.y * _zoomSpeed * value;
    if (h >= _camHeightRange.x && h <= _camHeightRange.y) {
        t.setPosition(p + f * _zoomSpeed * value);
    } else {
        const float clamped = std::clamp(h, _camHeightRange.x, _camHeightRange.y);
        // Stops at the height limit but stays on the line of sight. From height 12 with a limit of
        // 10 and a tangent of 1, the height changes by -2 and z by +2. As x is left alone, this
        // matches a view without yaw.
        const float dz = _cameraTanValue != 0 ? -(clamped - p.y) / _cameraTanValue : 0;
        t.setPosition({p.x, clamped, p.z + dz});
    }
    VoxelBuildingCtrl::Instance().SetCameraOnDefaultPos(false);
}

}  // namespace Ruinfield
