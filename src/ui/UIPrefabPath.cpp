#include "ui/UIPrefabPath.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/Singleton.h"
#include "ui/UIController.h"

#include <optional>

namespace UIFramework {

namespace {
struct CentreState {
    engine::LifeToken run;
    std::optional<engine::Vec2> centre;
};
CentreState& centreState() {
    static CentreState s;
    engine::LifeToken now = singleton_detail::currentRun();
    if (!singleton_detail::sameRun(s.run, now)) s = CentreState{now, std::nullopt};
    return s;
}
}  // namespace

engine::Vec2 UIVariable::ScreenCenterPos() {
    CentreState& s = centreState();
    if (!s.centre) {
        engine::Transform* root = UIController::UIRoot();
        auto* rt = root ? dynamic_cast<engine::ui::RectTransform*>(root) : nullptr;
        if (!rt) return engine::Vec2(0);
        s.centre = rt->sizeDelta() * 0.5f;
    }
    return *s.centre;
}

void UIVariable::Reset() {
    centreState().centre.reset();
}

}  // namespace UIFramework
