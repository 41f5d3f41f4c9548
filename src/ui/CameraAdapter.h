// Letterboxes a camera to a target aspect ratio: bars above and below on a narrower screen,
// left and right on a wider one unless the width is adapted.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

class CameraAdapter : public engine::Component {
    RF_COMPONENT(CameraAdapter, engine::Component)
public:
    static void describe(engine::Fields<CameraAdapter>& f);

    float Aspect() const { return aspect; }
    // Only values above 0 are kept; the camera is refreshed whatever the value.
    void SetAspect(float v) {
        if (v > 0) aspect = v;
        RefreshCameraRect();
    }
    // The start step, once: later calls do nothing.
    void SetRefreshCameraRect() {
        if (defaultExcute) return;
        RefreshCameraRect();
        defaultExcute = true;
    }
    void RefreshCameraRect();
    void UpdateRect();

    float aspect = 1.7777778f;
    bool defaultExcute = false;
    std::uint32_t defaultMask = 0;
    engine::Color defaultColor{0};
    bool NeedUpdateRect = false;
    engine::Ref<engine::Camera> uiCamera;
    bool IsMainCamera = false;
    bool WidthAdapter = true;

protected:
    void awake() override { defaultExcute = false; }
    void start() override { SetRefreshCameraRect(); }
    void lateUpdate() override;
    void onApplicationPause(bool paused) override {
        if (!paused) RefreshCameraRect();
    }

private:
    engine::Camera* camera() const;
    bool colorSaved_ = false;
};
