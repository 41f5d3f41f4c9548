/*
 * Holds the registries of declared event members, one keyed by C++ type and one by component type,
 * and finds entries in them by name.
 */
#include "foundation/EventFields.h"

std::map<std::pair<std::type_index, std::string>, EventFields::Entry>& EventFields::table() {
    // A function-local static is built on first use, so declarations made during static
    // initialisation find it ready.
    static std::map<std::pair<std::type_index, std::string>, Entry> t;
    return t;
}

const EventFields::Entry* EventFields::lookup(std::type_index type, std::string_view name) {
    auto& t = table();
    auto it = t.find(std::pair<std::type_index, std::string>(type, std::string(name)));
    return it == t.end() ? nullptr : &it->second;
}

std::map<std::pair<const engine::ComponentType*, std::string>, EventFields::Entry>&
EventFields::componentTable() {
    static std::map<std::pair<const engine::ComponentType*, std::string>, Entry> t;
    return t;
}

std::pair<const EventFields::Entry*, void*> EventFields::lookupComponent(engine::Component& c,
                                                                         std::string_view name) {
    auto& t = componentTable();
    // Starts at the object's own type, so a derived type's declaration hides a base's of the same
    // name.
    for (const engine::ComponentType* type = &c.componentType(); type; type = type->base) {
        auto it = t.find({type, std::string(name)});
        if (it != t.end()) return {&it->second, type->self(&c)};
    }
    return {nullptr, nullptr};
}
