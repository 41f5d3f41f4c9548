/*
 * Works out the screen centre from the root canvas and keeps it until Reset.
 */
#include "ui/UIPrefabPath.h"

#include "engine/canvas/RectTransform.h"
#include "ui/RunScoped.h"
#include "ui/UIController.h"

#include <optional>

namespace UIFramework {

namespace {
std::optional<engine::Vec2>& centre() {
    static RunScoped<std::optional<engine::Vec2>> value;
    return value.get();
}
}  // namespace

engine::Vec2 UIVariable::ScreenCenterPos() {
    std::optional<engine::Vec2>& c = centre();
    if (!c) {
        engine::Transform* root = UIController::UIRoot();
        auto* rt = root ? dynamic_cast<engine::ui::RectTransform*>(root) : nullptr;
        // A failed lookup is not stored, so the next call tries again.
        if (!rt) return engine::Vec2(0);
        // A 1080 by 1920 root gives (540, 960).
        c = rt->sizeDelta() * 0.5f;
    }
    return *c;
}

void UIVariable::Reset() {
    centre().reset();
}

}  // namespace UIFramework
