// Templates: scene objects described as JSON, made into live objects and back.
//
// A node:
//   { "name": "Gun", "id": "gun", "layer": "Player", "tag": "", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "transform": { "type": "RectTransform", ...fields },      // optional; Transform by default
//     "components": [ { "type": "MeshRenderer", "enabled": true, "style": "Styles/Metal", ...fields } ],
//     "children": [ node, ... ] }
// A node may instead stand for a whole template, with the node's own keys as overrides:
//   { "template": "Prefabs/Models/Gun", "name": "LeftGun", "components": [...], "children": [...],
//     "patch": { "Barrel/Tip": { node keys } } }
// A component entry of a type the template already has changes that component's fields.
// A "style" names JSON files of field values laid under the entry's own.
//
// References in fields are texts: "@gun" is the node with id "gun" in the same file,
// "@gun/Barrel/Tip" a descendant by names below it, "@outer/inner" the id "inner" of the nested
// template whose node has the id (or name) "outer". null is no reference.
//
// Bad content (a missing file, malformed JSON, an unknown component or field, a dangling
// reference) is reported on the log with the file and the place, and skipped.
#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class ComponentRegistry;

// The context that reads and writes references.
class SceneContext : public FieldContext {
public:
    // Reading: `apply` runs once every object of the build exists, given the referenced
    // object, or not at all (with an error) when the reference dangles. It returns false when
    // the object lacks what the field needs, naming that in `missing`.
    virtual void defer(std::string ref, std::function<bool(GameObject&, std::string& missing)> apply) = 0;
    // Writing: the text that names `object` from the JSON being written.
    virtual std::string nameOf(const GameObject& object) = 0;
};

namespace detail {
bool readRef(const Json& j, FieldContext& ctx, std::function<bool(GameObject*, std::string&)> apply);
void writeRef(Json& j, const GameObject* target, FieldContext& ctx);
}  // namespace detail

template <>
struct Codec<ObjectRef> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            auto* target = static_cast<ObjectRef*>(t);
            return detail::readRef(j, ctx, [target](GameObject* o, std::string&) {
                *target = ObjectRef(o);
                return true;
            });
        }
        void write(Json& j, const void* s, FieldContext& ctx) const override {
            detail::writeRef(j, static_cast<const ObjectRef*>(s)->get(), ctx);
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

template <class T>
struct Codec<Ref<T>> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            auto* target = static_cast<Ref<T>*>(t);
            return detail::readRef(j, ctx, [target](GameObject* o, std::string& missing) {
                if (!o) {
                    *target = Ref<T>();
                    return true;
                }
                T* c = nullptr;
                if constexpr (std::is_same_v<T, Transform>) {
                    c = &o->transform();
                } else {
                    c = o->getComponent<T>();
                }
                if (!c) {
                    missing = std::string(T::kTypeName);
                    return false;
                }
                *target = Ref<T>(c);
                return true;
            });
        }
        void write(Json& j, const void* s, FieldContext& ctx) const override {
            const T* c = static_cast<const Ref<T>*>(s)->get();
            detail::writeRef(j, c ? &c->gameObject() : nullptr, ctx);
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

// Makes live objects from JSON. Every component created wakes only once the whole tree is
// built and its references are set.
class TemplateBuilder {
public:
    TemplateBuilder(Assets& assets, const ComponentRegistry& registry);
    // The root of the new tree, or null when the template cannot be read at all.
    GameObject* instantiate(std::string_view templatePath, Transform* parent = nullptr);
    GameObject* instantiate(const Json& node, std::string_view file, Transform* parent = nullptr);
    // Every root of a scene file ({"objects": [node, ...]}); false when it cannot be read.
    bool instantiateScene(const Json& scene, std::string_view file,
                          std::vector<GameObject*>* roots = nullptr);

private:
    Assets& assets_;
    const ComponentRegistry& registry_;
};

// A copy of a live object and its descendants; references inside the copy point into it.
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
// A template made from a template path through the running engine's assets and registry.
GameObject* instantiate(std::string_view templatePath, Transform* parent = nullptr);
// The object and its descendants as a template node.
Json serialize(const GameObject& root);

}  // namespace engine
