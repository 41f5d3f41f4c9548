// The framework's access to the four scene objects it needs once: the UI root canvas with its
// UI camera, the main camera with its orbit controller, and the effect camera that renders the
// blurred backdrops. Each is found or made on first use and survives scene loads.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Camera;
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace TarnFramework {

class MainCameraCtrl;

class GUIHelper {
public:
    // The layers the main and effect cameras show; names the project lacks add nothing.
    static std::uint32_t DefaultSceneCullMask();
    // The template made when no object tagged "UIRoot" exists.
    static constexpr const char* kUIRootTemplate = "Framework/VuxiRoot";

    static engine::GameObject* GetUIRootObj();
    static engine::GameObject* GetUICameraObj();
    static engine::ui::Canvas* GetUIRoot();
    static engine::Camera* GetUICamera();

    static engine::Camera* GetMainCamera();
    static engine::GameObject* GetMainGameObj();
    static MainCameraCtrl* GetMainCamCtrl();

    static engine::GameObject* GetEffectCameraObj();
    static engine::Camera* GetEffectCamera();

    // Drag callbacks of a surface that turns the main camera; they need the main camera.
    static void MainCameraOnDrag(const std::string& name, engine::Vec2 deltaPos, engine::Vec2 curPos);
    static void MainCameraOnEndDrag(const std::string& name, engine::Vec2 deltaPos, engine::Vec2 curPos);

private:
    static void VuxiCreate();
    static void CreateMainCamera();
    static void CreateEffectCamera();
};

}  // namespace TarnFramework
