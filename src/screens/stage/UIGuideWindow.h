// The tutorial window of the in-stage page: opened for each step over the page, below the
// elements the step lifts above it. Step 101 shows its two tips beside the fuel bar and the
// first skill; steps 102 and 103 show nothing of their own.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "game/player/Player.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

class UIGuideWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIGuideWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIGuideWindow>& f);

    // The step, a GuideType.
    void InitWindow(const std::any& arg) override;
    void Init101Guide();
    void On102GoClick();
    void On103GoClick();

    engine::GameObject* Group101() const { return _101Go_new.get(); }

protected:
    void awake() override;

private:
    engine::ObjectRef _101Go, _102Go, _103Go, _101Go_new;
    engine::Ref<engine::ui::RectTransform> _oilTipsRect, _skillTipsRect;
};

}  // namespace Ruinfield
