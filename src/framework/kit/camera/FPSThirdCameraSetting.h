// Puts a camera behind and above a target, looking along the target's facing, and maps its
// three tunables to and from a tuning slider's 0..1 (without clamping).
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

class FPSThirdCameraSetting {
public:
    void SetCamera(engine::Camera* camera, engine::Transform* target) const;
    void SetFPSOffsetZ(float sliderValue) {
        _offsetZ = lerp(_fpsThirdZOffsetMin, _fpsThirdZOffsetMax, sliderValue);
    }
    float GetFPSOffsetZValue() const { return inverse(_fpsThirdZOffsetMin, _fpsThirdZOffsetMax, _offsetZ); }
    void SetFPSOffsetY(float sliderValue) {
        _offsetY = lerp(_fpsThirdYOffsetMin, _fpsThirdYOffsetMax, sliderValue);
    }
    float GetFPSOffsetYValue() const { return inverse(_fpsThirdYOffsetMin, _fpsThirdYOffsetMax, _offsetY); }
    void SetFPSCenterY(float sliderValue) {
        _centerOffsetY = lerp(_fpsThirdCenterYOffsetMin, _fpsThirdCenterYOffsetMax, sliderValue);
    }
    float GetFPSCenterYValue() const {
        return inverse(_fpsThirdCenterYOffsetMin, _fpsThirdCenterYOffsetMax, _centerOffsetY);
    }

    float OffsetZ() const { return _offsetZ; }
    float OffsetY() const { return _offsetY; }
    float CenterOffsetY() const { return _centerOffsetY; }

    float _fpsThirdZOffsetMin = 0.5f;
    float _fpsThirdZOffsetMax = 8;
    float _fpsThirdYOffsetMin = 0.5f;
    float _fpsThirdYOffsetMax = 3;
    float _fpsThirdCenterYOffsetMin = 0;
    float _fpsThirdCenterYOffsetMax = 2;

private:
    static float lerp(float lo, float hi, float v) { return lo + (hi - lo) * v; }
    static float inverse(float lo, float hi, float value) { return (value - lo) / (hi - lo); }
    float _offsetZ = 5;        // behind the target
    float _offsetY = 1;        // above the target
    float _centerOffsetY = 1;  // kept for the tuning panel
};

}  // namespace ViredoVodededod
