// Enumerations of the UI read from content by name ("Sliced") or by number.
#pragma once

#include "engine/core/Fields.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// Converts between an enumeration and the position of its name in a list. It relies on the values
// running from 0 without gaps, since positions are cast directly.
template <class E>
struct NamedEnumCodec final : FieldCodec {
    explicit NamedEnumCodec(std::initializer_list<std::string_view> n) : names(n) {}
    // These views do not own their text, so the names must outlive the codec; string literals do.
    std::vector<std::string_view> names;

    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        std::string s;
        // Text is tried first, and an unknown name is an error that never falls through to the
        // numeric form. On failure the target keeps its former value.
        if (json_ops::readString(j, s)) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == s) {
                    *static_cast<E*>(t) = static_cast<E>(i);
                    return true;
                }
            }
            ctx.error("unknown value '" + s + "'");
            return false;
        }
        long long v = 0;
        // With three names the accepted numbers are 0 to 2.
        if (!json_ops::readInteger(j, v) || v < 0 || v >= static_cast<long long>(names.size())) {
            ctx.error("expected one of the names of an enumeration");
            return false;
        }
        *static_cast<E*>(t) = static_cast<E>(v);
        return true;
    }
    void write(Json& j, const void* s, FieldContext&) const override {
        const auto i = static_cast<std::size_t>(*static_cast<const E*>(s));
        // A value without a name is written as empty text; a negative one becomes a huge index in
        // the cast and is caught by the same check.
        json_ops::writeString(j, i < names.size() ? std::string(names[i]) : std::string());
    }
};

}  // namespace engine::detail

// Names in the order of the enumeration's values, which run from 0.
#define RF_NAMED_ENUM(E, ...)                                         \
    template <>                                                       \
    struct engine::Codec<E> {                                         \
        static const FieldCodec& get() {                              \
            static const detail::NamedEnumCodec<E> impl{__VA_ARGS__}; \
            return impl;                                              \
        }                                                             \
    }
