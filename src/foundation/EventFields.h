// Named event members of a type, so that their handlers can be found and removed by name.
//
// C++ has no reflection, so a type names its event members once:
//   EventFields::declare("onTouchBegan", &BaseTouch::onTouchBegan);
// An event member is a list of delegates (std::vector<engine::Action<...>>) or a type with
// `listeners()` and `remove(handler)`. Handlers travel as std::any holding the delegate.
// A component's events are found through its type's bases too.
#pragma once

#include "engine/scene/ComponentType.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class EventFields {
public:
    template <class T, class E>
    static void declare(std::string name, E T::*member) {
        Entry e;
        e.list = [member](void* o) {
            const E& ev = static_cast<T*>(o)->*member;
            std::vector<std::any> out;
            for (const auto& h : listenersOf(ev)) out.emplace_back(h);
            return out;
        };
        e.remove = [member](void* o, const std::any& handler) {
            return removeFrom(static_cast<T*>(o)->*member, handler);
        };
        if constexpr (std::is_base_of_v<engine::Component, T>)
            componentTable()[{&engine::componentTypeOf<T>(), name}] = e;
        table()[{std::type_index(typeid(T)), std::move(name)}] = std::move(e);
    }

    // The handlers on the named event of `object` (looked up by its own type, then by T); none
    // when the type declares no such event or it holds no handler.
    template <class T>
    static std::optional<std::vector<std::any>> handlers(T& object, std::string_view name) {
        auto [entry, self] = find<T>(object, name);
        if (!entry) return std::nullopt;
        std::vector<std::any> list = entry->list(self);
        if (list.empty()) return std::nullopt;
        return list;
    }

    // Removes one handler from the event `name` that T declares; false when none was removed.
    template <class T>
    static bool remove(T& object, std::string_view name, const std::any& handler) {
        const Entry* entry = lookup(std::type_index(typeid(T)), name);
        return entry && entry->remove(static_cast<void*>(&object), handler);
    }

private:
    struct Entry {
        std::function<std::vector<std::any>(void*)> list;
        std::function<bool(void*, const std::any&)> remove;
    };
    static std::map<std::pair<std::type_index, std::string>, Entry>& table();
    static std::map<std::pair<const engine::ComponentType*, std::string>, Entry>& componentTable();
    static const Entry* lookup(std::type_index type, std::string_view name);
    // Up the component's type and its bases; the address is the one that type's entry expects.
    static std::pair<const Entry*, void*> lookupComponent(engine::Component& c, std::string_view name);

    template <class T>
    static std::pair<const Entry*, void*> find(T& object, std::string_view name) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (auto found = lookupComponent(object, name); found.first) return found;
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (const Entry* e = lookup(std::type_index(typeid(object)), name))
                return {e, dynamic_cast<void*>(&object)};
        }
        return {lookup(std::type_index(typeid(T)), name), static_cast<void*>(&object)};
    }

    template <class E>
    static const auto& listenersOf(const E& ev) {
        if constexpr (requires { ev.listeners(); }) {
            return ev.listeners();
        } else {
            return ev;
        }
    }
    template <class E>
    static bool removeFrom(E& ev, const std::any& handler) {
        using Handler = std::decay_t<decltype(*std::begin(listenersOf(ev)))>;
        const Handler* h = std::any_cast<Handler>(&handler);
        if (!h) return false;
        if constexpr (requires { ev.remove(*h); }) {
            return ev.remove(*h);
        } else {
            for (auto it = ev.rbegin(); it != ev.rend(); ++it) {
                if (*it == *h) {
                    ev.erase(std::next(it).base());
                    return true;
                }
            }
            return false;
        }
    }
};
