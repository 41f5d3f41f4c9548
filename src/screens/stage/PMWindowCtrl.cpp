/*
 * Builds the panel from its layout template under the effects root and keeps a reference to its
 * window component.
 */
#include "screens/stage/PMWindowCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

namespace Ruinfield {

void PMWindowCtrl::Init() {
    auto* ui = UIFramework::UIController::Instance();
    const auto layout = UIFramework::UIController::LoadTemplate(UIFramework::UIPrefabPath::UI_PMWindow);
    // On failure _pmWindow stays empty, so callers of Window() must expect null.
    if (!ui || !layout || !layout->node) {
        engine::Log::error("no tuning panel layout {}", UIFramework::UIPrefabPath::UI_PMWindow);
        return;
    }
    engine::Runtime& rt = engine::Runtime::get();
    engine::TemplateBuilder builder(rt.assets(), rt.registry());
    engine::GameObject* copy = builder.instantiate(*layout->node, layout->path, ui->FxRoot());
    if (!copy) return;
    // Replaces the position, rotation and scale the copy came with, so the panel sits at the
    // root's origin.
    copy->transform().setLocalPosition(engine::Vec3(0));
    copy->transform().setLocalEulerAngles(engine::Vec3(0));
    copy->transform().setLocalScale(engine::Vec3(1));
    // A layout without the component leaves the reference empty, and its Init is skipped.
    _pmWindow = copy->getComponent<UIPMWindow>();
    if (UIPMWindow* window = _pmWindow.get()) window->Init();
}

}  // namespace Ruinfield
