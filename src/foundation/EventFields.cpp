#include "foundation/EventFields.h"

std::map<std::pair<std::type_index, std::string>, EventFields::Entry, std::less<>>& EventFields::table() {
    static std::map<std::pair<std::type_index, std::string>, Entry, std::less<>> t;
    return t;
}

const EventFields::Entry* EventFields::lookup(std::type_index type, std::string_view name) {
    auto& t = table();
    auto it = t.find(std::pair<std::type_index, std::string>(type, std::string(name)));
    return it == t.end() ? nullptr : &it->second;
}
