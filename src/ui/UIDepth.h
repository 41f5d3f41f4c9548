// Lifts a UI element into a sorting layer of its own: a canvas that overrides the sorting
// order, with its own ray caster so that it still takes touches.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/scene/ComponentType.h"

namespace UIFramework {

// The sorting orders of the UI's layers; content gives them as numbers.
enum class UIDepthType { UIPage = 0, UIWindow = 10, UITop = 20, UIPopup = 30, UIBlocker = 40, UIFx = 50 };

class UIDepth : public engine::Component {
    RF_COMPONENT(UIDepth, engine::Component)
public:
    static void describe(engine::Fields<UIDepth>& f);

    UIDepthType Depth() const { return _depth; }
    void Depth(UIDepthType d) {
        _depth = d;
        SetOrder();
    }
    int SortingOrder() const { return _sortingOrder; }
    void SortingOrder(int order) {
        _sortingOrder = order;
        SetOrder();
    }
    bool NeedRaycaster() const { return _needRaycaster; }
    void NeedRaycaster(bool need);

    // The explicit order when it is 0 or more, else the layer's.
    void SetOrder();
    // Destroys the canvas and ray caster this component holds.
    void RemoveAll();

    engine::ui::Canvas* canvas() const { return _canvas.get(); }
    engine::ui::GraphicRaycaster* rayCaster() const { return _rayCaster.get(); }

protected:
    void awake() override;

private:
    UIDepthType _depth = UIDepthType::UIPage;
    int _sortingOrder = -1;
    bool _needRaycaster = true;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::GraphicRaycaster> _rayCaster;
};

}  // namespace UIFramework
