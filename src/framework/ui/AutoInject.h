// Fills the fields of a view with the objects, transforms and components of its panel tree,
// matched by object name. A class lists its injected fields once in a table of descriptors;
// Inject walks the tree, the object first, each child's subtree before the next child, and a
// name that several objects share binds the one visited last. An empty name is the root.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TarnFramework {

// One marked field: the object name it binds to, and how it is written.
struct AutoInjectAttribute {
    std::string name;
    // Writes the field of `obj` from `go`; fields of other kinds write nothing.
    std::function<void(void* obj, engine::GameObject& go)> fi;
    const char* type = "";

    // A field of a scene object, a transform, or a component type T.
    template <class Owner, class T>
    static AutoInjectAttribute Field(std::string name, T* Owner::*field) {
        AutoInjectAttribute a;
        a.name = std::move(name);
        a.fi = [field](void* obj, engine::GameObject& go) {
            Owner& o = *static_cast<Owner*>(obj);
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                o.*field = &go;
            } else if constexpr (std::is_same_v<T, engine::Transform>) {
                o.*field = &go.transform();
            } else if constexpr (std::is_base_of_v<engine::Component, T>) {
                o.*field = go.getComponent<T>();
            }
        };
        a.type = typeid(T).name();
        return a;
    }
    // The same as handles, which read as absent once the object is gone.
    template <class Owner, class T>
    static AutoInjectAttribute Field(std::string name, engine::Ref<T> Owner::*field) {
        AutoInjectAttribute a;
        a.name = std::move(name);
        a.fi = [field](void* obj, engine::GameObject& go) {
            Owner& o = *static_cast<Owner*>(obj);
            if constexpr (std::is_same_v<T, engine::Transform>) {
                o.*field = &go.transform();
            } else {
                o.*field = go.getComponent<T>();
            }
        };
        a.type = typeid(T).name();
        return a;
    }
    template <class Owner>
    static AutoInjectAttribute Field(std::string name, engine::ObjectRef Owner::*field) {
        AutoInjectAttribute a;
        a.name = std::move(name);
        a.fi = [field](void* obj, engine::GameObject& go) { static_cast<Owner*>(obj)->*field = &go; };
        a.type = typeid(engine::GameObject).name();
        return a;
    }
    // A field of a kind that is never written (numbers, texts): marked, and left unchanged.
    template <class Owner, class T>
    static AutoInjectAttribute Other(std::string name, T Owner::*) {
        AutoInjectAttribute a;
        a.name = std::move(name);
        a.fi = [](void*, engine::GameObject&) {};
        a.type = typeid(T).name();
        return a;
    }
};

// A class marks its fields by answering InjectFields(); each entry is one field's markers in
// field order (a field marked twice keeps its last marker, with a warning).
template <class T>
concept Injectable = requires {
    { T::InjectFields() } -> std::same_as<std::vector<std::vector<AutoInjectAttribute>>>;
};

class AutoInject {
public:
    template <Injectable T>
    static void Inject(engine::GameObject* go, T* obj) {
        if (!obj || !go) return;
        auto map = ScanObject(T::InjectFields());
        if (map.empty()) return;
        BeginInject(*go, obj, map);
    }

    // Calls `callback` on `go` and every object below it, each child's subtree before the next.
    static void ScanAllChild(engine::GameObject* go,
                             const std::function<void(engine::GameObject&)>& callback);

private:
    using ScanMap = std::map<std::string, std::vector<AutoInjectAttribute>>;
    static ScanMap ScanObject(const std::vector<std::vector<AutoInjectAttribute>>& fields);
    static void BeginInject(engine::GameObject& go, void* obj, ScanMap& map);
};

}  // namespace TarnFramework
