// The root of a UI: what it is drawn over, in which order, and at what scale.
//
// A root canvas in screen space fills the screen: its centre is the world origin of the UI
// camera and one unit is a logical pixel divided by the scale factor. A nested canvas draws
// with its parent unless it overrides the sorting, in which case it is a layer of its own.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace engine::ui {

class Canvas : public Component {
    RF_COMPONENT(Canvas, Component)
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    static void describe(Fields<Canvas>& f);
    // Every canvas that is active and enabled, of any world, in the order they became so.
    static const std::vector<Canvas*>& live();

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    // The camera a camera canvas is drawn with; without one it is drawn as an overlay.
    GameObject* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(GameObject* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool v) { overrideSorting_ = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose drawing layer this one belongs to: itself when root or overriding.
    Canvas* layerCanvas() const;
    // The order among layers, taken from the root unless overridden.
    int effectiveSortingOrder() const { return layerCanvas()->sortingOrder_; }
    bool drawsAsOverlay() const;

    float scaleFactor() const { return rootCanvas()->scaleFactor_; }
    void setScaleFactor(float s);
    // Real pixels per unit of this canvas, for text sharp at the size it is shown.
    float pixelScale() const;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    // Sizes a screen-space root canvas to the screen at its scale.
    void fitToScreen();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    ObjectRef worldCamera_;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Canvas::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera");
