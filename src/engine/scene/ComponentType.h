// What the engine knows of a component type: its name, its base, how to make one and its fields.
#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// There is one instance per type, made by componentTypeOf, so types are compared by address and
// pointers to them can be kept.
struct ComponentType {
    std::string name;
    // Null for a type directly on Component, which has no entry of its own.
    const ComponentType* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    // The component passed in must really be of this type, as the cast is unchecked.
    std::function<void*(Component*)> self;               // the address the field list expects
    FieldList fields;

    bool is(const ComponentType& other) const {
        // The walk starts at the type itself, so a type is also its own kind.
        for (const ComponentType* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

template <class T>
const ComponentType& componentTypeOf() {
    // Built once, on first use; later calls return the same object.
    static const ComponentType type = [] {
        ComponentType t;
        t.name = std::string(T::kTypeName);
        // A type without a default constructor leaves create empty too, so test it before calling.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        using B = typename T::Base;
        if constexpr (!std::is_same_v<B, Component>) {
            // Asking for the base builds it first, so its field list is complete before it is
            // inherited.
            t.base = &componentTypeOf<B>();
            // A void pointer forgets its type, and a base may sit at another address than the
            // whole object. The adapter therefore goes back to T before converting to B.
            t.fields.inherit(t.base->fields,
                             [](void* o) -> void* { return static_cast<B*>(static_cast<T*>(o)); });
        }
        // Types with no matching describe keep just the inherited fields.
        if constexpr (requires(Fields<T> & f) { T::describe(f); }) {
            // Gathered in a list of its own, then added after the inherited entries.
            FieldList own;
            Fields<T> f(own);
            T::describe(f);
            for (const auto& info : own.all()) t.fields.add(info);
            for (const auto& m : own.messages()) t.fields.addMessage(m);
        }
        return t;
    }();
    return type;
}

// Declares a component's type inside its class: RF_COMPONENT(Building, Component)
#define RF_COMPONENT(Type, BaseType)                                \
public:                                                             \
    using Base = BaseType;                                          \
    static constexpr std::string_view kTypeName = #Type;            \
    const ::engine::ComponentType& componentType() const override { \
        return ::engine::componentTypeOf<Type>();                   \
    }                                                               \
                                                                    \
private:

// Component types by name, for content. The application lists every type it uses.
class ComponentRegistry {
public:
    template <class T>
    void add() {
        const ComponentType& t = componentTypeOf<T>();
        // A second type of the same name would replace the first; adding one type twice changes
        // nothing.
        types_[t.name] = &t;
    }
    const ComponentType* find(std::string_view name) const {
        // The map compares std::string keys, so the view is copied for the lookup.
        auto it = types_.find(std::string(name));
        return it == types_.end() ? nullptr : it->second;
    }
    std::size_t size() const { return types_.size(); }

private:
    std::map<std::string, const ComponentType*> types_;
};

}  // namespace engine
