// The root UI canvas: picks how the canvas scales for the screen's shape, matching width on
// screens taller than 9:16 and height on wider ones.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine::ui {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine::ui

namespace UIFramework {

class RootCanvas : public engine::Component {
    RF_COMPONENT(RootCanvas, engine::Component)
public:
    // The first root canvas made in this run.
    static RootCanvas* Instance();

    engine::ui::Canvas* UICanvas() const { return canvas.get(); }
    engine::ui::RectTransform* RectTrans() const { return RectTrans_.get(); }
    void RectTrans(engine::ui::RectTransform* rt) { RectTrans_ = rt; }
    engine::GameObject* UICamera() const;
    float Match() const;
    // The scale of the screen to the reference resolution along the matched side.
    float AdapterFit() const;

protected:
    void awake() override;

private:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::ui::RectTransform> RectTrans_;
};

}  // namespace UIFramework
