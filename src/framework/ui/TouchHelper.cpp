/*
 * Puts one callback at a time on an object's click or drag listener component, adding the
 * component when a callback is set and none is there. Clicks use one component; drag and end of
 * drag share another but have separate fields, so replacing one leaves the other in place.
 */
#include "framework/ui/TouchHelper.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/VuxiEventListener.h"

namespace TarnFramework {

namespace {
VuxiDragEventListenner* dragListener(engine::GameObject* go) {
    if (auto* l = go->getComponent<VuxiDragEventListenner>()) return l;
    return go->addComponent<VuxiDragEventListenner>();
}
}  // namespace

void TouchHelper::AddClickListener(engine::GameObject* go, Named onClick) {
    if (!go) return;
    auto* l = go->getOrAddComponent<VuxiEventListener>();
    l->isNeedCheckHideEvent = false;
    // Clearing drops every callback on this field, whoever added it, before the new one goes in.
    l->onClick.clear();
    l->onClick.add(std::move(onClick));
}

void TouchHelper::AddDragListener(engine::GameObject* go, Detail onDrag) {
    if (!go) return;
    auto* l = dragListener(go);
    l->isNeedCheckHideEvent = false;
    l->onDrag.clear();
    l->onDrag.add(std::move(onDrag));
}

void TouchHelper::AddEndDragListener(engine::GameObject* go, Detail onEndDrag) {
    if (!go) return;
    auto* l = dragListener(go);
    l->onEndDrag.clear();
    l->onEndDrag.add(std::move(onEndDrag));
}

// Only looks for an existing listener, so removing a click callback never adds a component.
void TouchHelper::RemoveClickListener(engine::GameObject* go) {
    if (!go) return;
    if (auto* l = go->getComponent<VuxiEventListener>()) l->onClick.clear();
}

void TouchHelper::RemoveDragListener(engine::GameObject* go) {
    if (go) dragListener(go)->onDrag.clear();
}

void TouchHelper::RemoveEndDragListener(engine::GameObject* go) {
    if (go) dragListener(go)->onEndDrag.clear();
}

}  // namespace TarnFramework
