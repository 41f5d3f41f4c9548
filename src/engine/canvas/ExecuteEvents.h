// Delivery of UI events to the components that implement their handler interface.
#pragma once

#include "engine/core/Guard.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine::ui::events {

// Whether a live, enabled component on `object` implements H.
template <class H>
bool canHandle(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroying()) return true;
    return false;
}

// Calls `f` on every handler H on `object`; false when there was none.
template <class H, class F>
bool execute(GameObject* object, F&& f) {
    if (!object || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroying())
            targets.emplace_back(c.get());
    for (const auto& t : targets)
        if (Component* c = t.get(); c && c->isActiveAndEnabled())
            guardedCall(c, "a UI event", [&] { f(*dynamic_cast<H*>(c)); });
    return !targets.empty();
}

// The object, from `object` up through its parents, that handles H; null when none does.
template <class H>
GameObject* handlerInParents(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (canHandle<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Delivers to the nearest handler up the parents; returns the object that took it.
template <class H, class F>
GameObject* executeHierarchy(GameObject* object, F&& f) {
    GameObject* target = handlerInParents<H>(object);
    if (target) execute<H>(target, f);
    return target;
}

}  // namespace engine::ui::events
