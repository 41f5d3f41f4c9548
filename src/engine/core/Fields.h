// One list of fields per type, written once beside the type.
//
// The same list serves loading from JSON, copying templates with their inner references,
// saving, field injection and look-ups by name. JSON stays out of this header: codecs for
// containers are built from codecs of their elements through a few out-of-line helpers.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <any>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::json;

// Where a read happens and how references are named; the scene loader supplies one.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Reports bad content at the current place.
    virtual void error(std::string_view message);
    // Current place, as a JSON pointer inside `file()`.
    std::string place() const;
    std::string file;
    std::vector<std::string> path;

    struct Scope {
        Scope(FieldContext& c, std::string part) : ctx(c) { ctx.path.push_back(std::move(part)); }
        ~Scope() { ctx.path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        FieldContext& ctx;
    };
    int errors = 0;
    // Members that no field has are passed over instead of reported.
    bool ignoreUnknownFields = false;
};

class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    // Reads `j` into the member at `target`; false (and an error) when it does not fit.
    virtual bool read(const Json& j, void* target, FieldContext& ctx) const = 0;
    virtual void write(Json& j, const void* source, FieldContext& ctx) const = 0;
};

// Codec<T>::get() returns the codec of T. Types that can be fields specialise it.
template <class T, class Enable = void>
struct Codec;

namespace json_ops {
// The few JSON operations the templated codecs need, defined out of line.
bool isArray(const Json& j);
bool isObject(const Json& j);
std::size_t size(const Json& j);
const Json& at(const Json& j, std::size_t i);
Json& push(Json& j);  // makes `j` an array if it is not, appends null, returns it
void makeArray(Json& j);
void makeObject(Json& j);
std::vector<std::string> keys(const Json& j);
const Json& member(const Json& j, const std::string& key);
Json& setMember(Json& j, const std::string& key);
bool readInteger(const Json& j, long long& out);
void writeInteger(Json& j, long long v);
bool readString(const Json& j, std::string& out);  // false for anything but a text
bool isNull(const Json& j);
void writeString(Json& j, const std::string& v);
void writeNull(Json& j);
}  // namespace json_ops

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            long long v;
            if (!json_ops::readInteger(j, v)) {
                ctx.error("expected a number for an enumeration");
                return false;
            }
            *static_cast<T*>(t) = static_cast<T>(v);
            return true;
        }
        void write(Json& j, const void* s, FieldContext&) const override {
            json_ops::writeInteger(j, static_cast<long long>(*static_cast<const T*>(s)));
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            if (!json_ops::isArray(j)) {
                ctx.error("expected a list");
                return false;
            }
            auto& v = *static_cast<std::vector<T>*>(t);
            v.clear();
            v.resize(json_ops::size(j));
            bool ok = true;
            for (std::size_t i = 0; i < v.size(); ++i) {
                FieldContext::Scope scope(ctx, std::to_string(i));
                ok &= Codec<T>::get().read(json_ops::at(j, i), &v[i], ctx);
            }
            return ok;
        }
        void write(Json& j, const void* s, FieldContext& ctx) const override {
            json_ops::makeArray(j);
            for (const auto& e : *static_cast<const std::vector<T>*>(s))
                Codec<T>::get().write(json_ops::push(j), &e, ctx);
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

template <class K, class V>
struct Codec<std::map<K, V>> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            if (!json_ops::isObject(j)) {
                ctx.error("expected an object");
                return false;
            }
            auto& m = *static_cast<std::map<K, V>*>(t);
            m.clear();
            bool ok = true;
            for (const auto& key : json_ops::keys(j)) {
                FieldContext::Scope scope(ctx, key);
                K k{};
                if constexpr (std::is_same_v<K, std::string>) {
                    k = key;
                } else {
                    try {
                        k = static_cast<K>(std::stoll(key));
                    } catch (...) {
                        ctx.error("expected a numeric key");
                        ok = false;
                        continue;
                    }
                }
                ok &= Codec<V>::get().read(json_ops::member(j, key), &m[k], ctx);
            }
            return ok;
        }
        void write(Json& j, const void* s, FieldContext& ctx) const override {
            json_ops::makeObject(j);
            for (const auto& [k, v] : *static_cast<const std::map<K, V>*>(s)) {
                std::string key;
                if constexpr (std::is_same_v<K, std::string>) {
                    key = k;
                } else {
                    key = std::to_string(static_cast<long long>(k));
                }
                Codec<V>::get().write(json_ops::setMember(j, key), &v, ctx);
            }
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

#define ENGINE_DECLARE_CODEC(T)         \
    template <>                         \
    struct Codec<T> {                   \
        static const FieldCodec& get(); \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(unsigned);
ENGINE_DECLARE_CODEC(long);
ENGINE_DECLARE_CODEC(long long);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);  // also Color; "#rrggbb" and "#rrggbbaa" are read too
ENGINE_DECLARE_CODEC(Quat);  // read and written as Euler degrees

struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(void*)> address;  // object -> member
};

// An operation that can be called by name, with one loosely typed argument.
struct MessageInfo {
    std::string name;
    std::function<void(void* object, const std::any& argument)> call;
};

// The fields of one type, base fields first, and the operations it answers by name.
class FieldList {
public:
    const std::vector<MessageInfo>& messages() const { return messages_; }
    const MessageInfo* findMessage(std::string_view name) const;
    void addMessage(MessageInfo m) { messages_.push_back(std::move(m)); }
    const std::vector<FieldInfo>& all() const { return fields_; }
    const FieldInfo* find(std::string_view name) const;
    void add(FieldInfo f) { fields_.push_back(std::move(f)); }
    // Appends the fields of a base, reached through `toBase` from an object of this type.
    void inherit(const FieldList& base, std::function<void*(void*)> toBase);

    // Reads every field that `j` names; names it does not know are errors. Returns false on any error.
    bool read(const Json& j, void* object, FieldContext& ctx,
              const std::vector<std::string>& ignored = {}) const;
    void write(Json& j, const void* object, FieldContext& ctx) const;

private:
    std::vector<FieldInfo> fields_;
    std::vector<MessageInfo> messages_;
};

// The builder that a type's describe() fills: f.field("name", &T::member).
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : list_(list) {}
    template <class M>
    Fields& field(std::string name, M T::*member) {
        list_.add({std::move(name), &Codec<M>::get(),
                   [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); }});
        return *this;
    }
    template <class M>
    Fields& operator()(std::string name, M T::*member) {
        return field(std::move(name), member);
    }
    // An operation called by name: taking nothing, a text, or any value.
    Fields& message(std::string name, void (T::*op)()) {
        list_.addMessage({std::move(name), [op](void* o, const std::any&) { (static_cast<T*>(o)->*op)(); }});
        return *this;
    }
    Fields& message(std::string name, void (T::*op)(const std::string&)) {
        list_.addMessage({std::move(name), [op](void* o, const std::any& a) {
                              const auto* text = std::any_cast<std::string>(&a);
                              (static_cast<T*>(o)->*op)(text ? *text : std::string());
                          }});
        return *this;
    }
    Fields& message(std::string name, void (T::*op)(const std::any&)) {
        list_.addMessage(
            {std::move(name), [op](void* o, const std::any& a) { (static_cast<T*>(o)->*op)(a); }});
        return *this;
    }

private:
    FieldList& list_;
};

// The field list of a plain record type with a static describe(Fields<T>&).
template <class T>
const FieldList& fieldsOf() {
    static const FieldList list = [] {
        FieldList l;
        Fields<T> f(l);
        T::describe(f);
        return l;
    }();
    return list;
}

// A plain record type as a field of another: read and written as a JSON object.
template <class T>
requires requires(Fields<T>& f) {
    T::describe(f);
}
struct Codec<T> {
    struct Impl final : FieldCodec {
        bool read(const Json& j, void* t, FieldContext& ctx) const override {
            return fieldsOf<T>().read(j, t, ctx);
        }
        void write(Json& j, const void* s, FieldContext& ctx) const override {
            fieldsOf<T>().write(j, const_cast<void*>(s), ctx);
        }
    };
    static const FieldCodec& get() {
        static const Impl impl;
        return impl;
    }
};

}  // namespace engine
