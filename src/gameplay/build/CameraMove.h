// The city camera of build mode: one finger pans it over the ground, two fingers (or the mouse
// wheel) zoom it along its view within a height range, and on request it flies or jumps to the
// selected building. A touch that begins on the interface, or a wheel turned over it, moves
// nothing. Any move by the player pauses building until the camera is back.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "foundation/EventArgs.h"

namespace Ruinfield {

class CameraMove : public engine::Component {
    RF_COMPONENT(CameraMove, engine::Component)
public:
    static void describe(engine::Fields<CameraMove>& f);

    void OnAnimFocus(const BaseEventArgs& args);
    void OnFocus(const BaseEventArgs& args);
    // Flies (or jumps) to the selected building, standing back along the view.
    void CameraFocusOnCurrentBuilding(bool playAnim);
    void CameraFocus(engine::Vec3 endPos, bool playAnim, engine::Action<> callback = {});

    // Pans by the first touch's movement.
    void SetCameraPos();
    // Moves along the view by `value` zoom units, keeping the height in range.
    void SetCamZoom(float value);
    // Growth in pixels of the distance between two fingers since the last pinch frame.
    float GetTouchOffset(engine::Vec2 v1, engine::Vec2 v2) const;
    bool PointerOverUI(engine::Vec2 mousePosition) const;

    bool InFocusAnim() const { return _inFocusAnim; }
    bool TouchUI() const { return _touchUI; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    float _zoomSpeed = 1;
    engine::Vec2 _camHeightRange{10, 80};
    bool _touchUI = false;
    float _cameraTanValue = 0;
    float _touchMoveSpeed = 5;
    float _touchZoomSpeed = 1;
    float _wheelPixels = 240;  // finger spread, in pixels, of one unit of the wheel's pinch
    bool _inFocusAnim = false;
    engine::Vec2 _lastTouchPos1{0};
    engine::Vec2 _lastTouchPos2{0};
};

}  // namespace Ruinfield
