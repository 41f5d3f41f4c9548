/*
 * Gives a game object a canvas with its own sorting order and, when wanted, a ray caster. On awake
 * the order is applied first and the ray caster follows. The two components are kept in Refs, so
 * later calls reuse them and fetch or add them again only when a Ref is empty.
 */
#include "ui/UIDepth.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/MethodExtension.h"

namespace UIFramework {

void UIDepth::describe(engine::Fields<UIDepth>& f) {
    f("_depth", &UIDepth::_depth)("_sortingOrder", &UIDepth::_sortingOrder)("_needRaycaster",
                                                                            &UIDepth::_needRaycaster);
}

void UIDepth::awake() {
    SetOrder();
    if (_needRaycaster) _rayCaster = MethodExtension::GetOrAddComponent<engine::ui::GraphicRaycaster>(*this);
}

void UIDepth::SetOrder() {
    if (!_canvas) {
        _canvas = MethodExtension::GetOrAddComponent<engine::ui::Canvas>(*this);
        _canvas->setOverrideSorting(true);
    }
    _canvas->setOverrideSorting(true);
    // With _depth at UIPopup (30), a _sortingOrder of -1 gives 30, while 0 gives 0 and 35 gives
    // 35.
    _canvas->setSortingOrder(_sortingOrder >= 0 ? _sortingOrder : static_cast<int>(_depth));
}

void UIDepth::NeedRaycaster(bool need) {
    _needRaycaster = need;
    if (need) {
        if (!_rayCaster) _rayCaster = MethodExtension::GetOrAddComponent<engine::ui::GraphicRaycaster>(*this);
    } else if (engine::ui::GraphicRaycaster* r = _rayCaster.get()) {
        engine::Runtime::get().world().destroy(r);
        // Emptied so that a later NeedRaycaster(true) gets a ray caster again.
        _rayCaster.reset();
    }
}

void UIDepth::RemoveAll() {
    engine::World& world = engine::Runtime::get().world();
    if (engine::ui::GraphicRaycaster* r = _rayCaster.get()) world.destroy(r);
    if (engine::ui::Canvas* c = _canvas.get()) world.destroy(c);
    _rayCaster.reset();
    _canvas.reset();
}

}  // namespace UIFramework
