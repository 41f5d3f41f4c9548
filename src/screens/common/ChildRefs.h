// Handles to the parts of a cell found below it by their paths of names, for cells whose
// layout names their parts rather than referring to them.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"

namespace Ruinfield {

// The component T of the object at `path` below `root`, or none.
template <class T>
engine::Ref<T> childOf(engine::Transform& root, const char* path) {
    engine::Transform* t = root.find(path);
    return engine::Ref<T>(t ? t->gameObject().getComponent<T>() : nullptr);
}

// The object at `path` below `root`, or none.
inline engine::ObjectRef childObject(engine::Transform& root, const char* path) {
    engine::Transform* t = root.find(path);
    return engine::ObjectRef(t ? &t->gameObject() : nullptr);
}

}  // namespace Ruinfield
