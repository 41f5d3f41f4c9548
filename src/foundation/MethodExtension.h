// Finding components on the objects below an object by a path of child names
// ("Content/Item/Icon"), and adding them where they are missing.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Singleton.h"

#include <string_view>

// Looks up a component on an object found by a child path, so callers need no lookup or null
// handling of their own in between. The GetComponentByPath overloads all end in the Transform one
// and the GetOrAddComponent overloads in the GameObject one; both then search through componentOf.
// A path that leads nowhere is logged and gives null in both families. A missing component is
// logged and gives null in the first, but is added in the second.
class MethodExtension {
public:
    template <class T>
    static T* GetComponentByPath(engine::Transform& transform, std::string_view path) {
        // An empty path goes to find as it is; only GetOrAddComponent handles that case itself.
        engine::Transform* target = transform.find(path);
        if (!target) {
            engine::Log::error("GetComponentByPath not Find GameObject at Path: {}", path);
            return nullptr;
        }
        T* c = componentOf<T>(target->gameObject());
        if (!c)
            engine::Log::error("GetComponentByPath not Find [ {} ] Component at Path:{} ", fullTypeName<T>(),
                               path);
        return c;
    }
    template <class T>
    static T* GetComponentByPath(engine::GameObject& go, std::string_view path) {
        return GetComponentByPath<T>(go.transform(), path);
    }
    template <class T>
    static T* GetComponentByPath(engine::Component& c, std::string_view path) {
        return GetComponentByPath<T>(c.transform(), path);
    }

    // The object itself for an empty path.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject& go, std::string_view path = {}) {
        engine::GameObject* target = &go;
        if (!path.empty()) {
            engine::Transform* t = go.transform().find(path);
            if (!t) {
                engine::Log::error("GetOrAddComponent not Find GameObject at Path:{}", path);
                return nullptr;
            }
            target = &t->gameObject();
        }
        if (T* c = componentOf<T>(*target)) return c;
        return target->addComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component& c, std::string_view path = {}) {
        return GetOrAddComponent<T>(c.gameObject(), path);
    }
    template <class T>
    static T* GetOrAddComponent(engine::Transform& t, std::string_view path = {}) {
        return GetOrAddComponent<T>(t.gameObject(), path);
    }

private:
    template <class T>
    static T* componentOf(engine::GameObject& go) {
        // The transform is taken straight from the object, so this branch never gives null and
        // GetOrAddComponent never goes on to add a Transform.
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return &go.transform();
        } else {
            return go.getComponent<T>();
        }
    }
};
