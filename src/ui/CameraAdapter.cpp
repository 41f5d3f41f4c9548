/*
 * Fits a camera's viewport to a target aspect in two steps. RefreshCameraRect blanks the camera
 * and draws black over the full screen; UpdateRect then restores mask and colour and sets the
 * centred viewport.
 */
#include "ui/CameraAdapter.h"

#include "engine/canvas/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

#include <cmath>

using engine::ui::Screen;

void CameraAdapter::describe(engine::Fields<CameraAdapter>& f) {
    f("aspect", &CameraAdapter::aspect)("uiCamera", &CameraAdapter::uiCamera)(
        "IsMainCamera", &CameraAdapter::IsMainCamera)("WidthAdapter", &CameraAdapter::WidthAdapter);
}

engine::Camera* CameraAdapter::camera() const {
    if (engine::Camera* c = uiCamera.get()) return c;
    return getComponent<engine::Camera>();
}

void CameraAdapter::RefreshCameraRect() {
    engine::Camera* cam = camera();
    if (!cam) return;
    const float s = static_cast<float>(Screen::pixelWidth()) / static_cast<float>(Screen::pixelHeight());
    // The tolerance lets near matches fill the screen: 1366x768 is about 1.7786 against 1.7778.
    if (aspect > 0 && std::abs(s - aspect) > 0.01f) {
        defaultMask = cam->cullingMask();
        cam->setCullingMask(0);  // the layer "Nothing"
        // Saved once only, as from then on the camera's colour may already be the black set below.
        if (!colorSaved_) {
            defaultColor = cam->backgroundColor();
            colorSaved_ = true;
        }
        cam->setBackgroundColor(engine::Color(0, 0, 0, 1));
        if (gameObject().activeInHierarchy()) {
            NeedUpdateRect = true;
            cam->setRect(engine::Vec4(0, 0, 1, 1));
            // One black frame over the whole screen, so the bars start clear.
            engine::Runtime* rt = engine::Runtime::tryGet();
            if (rt && rt->system<engine::Renderer>()) cam->render();
            if (NeedUpdateRect && !IsMainCamera) {
                UpdateRect();
                NeedUpdateRect = false;
            }
        }
    } else {
        cam->setRect(engine::Vec4(0, 0, 1, 1));
    }
}

void CameraAdapter::lateUpdate() {
    // Acts on a flag left set, for instance when IsMainCamera is turned off after a refresh.
    if (NeedUpdateRect && !IsMainCamera) {
        UpdateRect();
        NeedUpdateRect = false;
    }
}

void CameraAdapter::UpdateRect() {
    engine::Camera* cam = camera();
    if (!cam) return;
    const auto sw = static_cast<float>(Screen::pixelWidth());
    const auto sh = static_cast<float>(Screen::pixelHeight());
    const float s = sw / sh;
    float width = 1, height = 1;
    // For an aspect of 16:9, a 1024x768 screen gives height 0.75 and an offset of 0.125. A
    // 2400x1080 screen gives width 0.8 and an offset of 0.1, or the full width with WidthAdapter.
    if (s > aspect) {
        if (!WidthAdapter) width = aspect * sh / sw;
    } else {
        height = sw / (aspect * sh);
    }
    cam->setBackgroundColor(defaultColor);
    cam->setCullingMask(defaultMask);
    if (width < 1 || height < 1) {
        cam->setRect(engine::Vec4((1 - width) * 0.5f, (1 - height) * 0.5f, width, height));
    } else {
        cam->setRect(engine::Vec4(0, 0, 1, 1));
    }
}
