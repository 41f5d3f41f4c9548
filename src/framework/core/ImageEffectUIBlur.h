// A blurred picture of the current screen, as the background of windows. Reading the picture
// opens the blur: the main camera is switched off 0.1 s later, since the picture stands in for
// the scene; writing null closes it and switches the main camera back on.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

#include <memory>

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace TarnFramework {

class ImageEffectUIBlur : public engine::Component {
    RF_COMPONENT(ImageEffectUIBlur, Component)
public:
    // Null where nothing can be drawn (no renderer).
    std::shared_ptr<engine::Texture> FinalTexture();
    // Only null is taken: it switches the blur off. Any other picture is ignored.
    void SetFinalTexture(const std::shared_ptr<engine::Texture>& texture);

    bool EnableUIBlur = false;
    bool IsOpen() const { return isOpen; }

private:
    engine::Camera* MainCamera();

    bool isOpen = false;
    std::shared_ptr<engine::Texture> finalTexture;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace TarnFramework
