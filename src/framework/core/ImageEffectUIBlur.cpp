/*
 * Draws the blurred picture through the camera on its own object and swaps the main camera out
 * while that picture is shown. Two flags steer it: EnableUIBlur lets only the first read after a
 * close start the timer, and isOpen tells the timer whether the blur is still wanted.
 */
#include "framework/core/ImageEffectUIBlur.h"

#include "engine/extra/ScreenBlur.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "foundation/Timer.h"

namespace TarnFramework {

engine::Camera* ImageEffectUIBlur::MainCamera() {
    // Keeping the reference lets the close switch on the same camera that the timer switched off.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

std::shared_ptr<engine::Texture> ImageEffectUIBlur::FinalTexture() {
    if (!EnableUIBlur) {
        Foundation::Timer::Register(0.1f,
                                    Foundation::TimerCallBack(*this,
                                                              [this](const std::vector<std::any>&) {
                                                                  // A close within the 0.1 s has already enabled the
                                                                  // main camera; without this check the late timer
                                                                  // would switch it off again.
                                                                  if (!isOpen) return;
                                                                  if (engine::Camera* main = MainCamera())
                                                                      main->setEnabled(false);
                                                              }),
                                    {});
    }
    EnableUIBlur = true;
    isOpen = true;
    // The render camera draws once, from where the main camera looks, and stays off.
    auto* renderCamera = gameObject().getComponent<engine::Camera>();
    if (renderCamera) {
        if (engine::Camera* main = MainCamera())
            renderCamera->transform().setPositionAndRotation(main->transform().position(),
                                                             main->transform().rotation());
        // When nothing could be drawn, the previous picture stays and is returned.
        if (auto picture = engine::renderBlurred(*renderCamera)) finalTexture = std::move(picture);
        renderCamera->setEnabled(false);
    }
    return finalTexture;
}

void ImageEffectUIBlur::SetFinalTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (texture) return;
    if (engine::Camera* main = MainCamera()) main->setEnabled(true);
    EnableUIBlur = false;
    isOpen = false;
}

}  // namespace TarnFramework
