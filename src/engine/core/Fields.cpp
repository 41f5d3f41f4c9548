/*
 * Turns described C++ objects into JSON and back. FieldList::read looks up each JSON member by
 * name, finds the field's address inside the object and hands both to the field's codec;
 * FieldList::write makes the same trip the other way. The codecs here cover numbers, flags, texts,
 * vectors and rotations, while json_ops does the JSON work for the container and enum codecs
 * templated in the header. Bad content is reported through the FieldContext and a false result, so
 * a read can go on to the next member and report several mistakes in one pass.
 */
#include "engine/core/Fields.h"

#include "engine/core/ColorText.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Counts the error as well as logging it, so a caller can check `errors` after a whole load. With
// path {"items", "2"} the logged place is "/items/2".
void FieldContext::error(std::string_view message) {
    ++errors;
    Log::error("{}: {}: {}", file.empty() ? "<memory>" : file, place(), message);
}

std::string FieldContext::place() const {
    std::string p;
    for (const auto& part : path) p += "/" + part;
    return p.empty() ? "/" : p;
}

namespace json_ops {
bool isArray(const Json& j) {
    return j.is_array();
}
bool isObject(const Json& j) {
    return j.is_object();
}
std::size_t size(const Json& j) {
    return j.size();
}
const Json& at(const Json& j, std::size_t i) {
    return j[i];
}
// The reference points into the array's own storage, so the next push may invalidate it; fill the
// element before pushing another.
Json& push(Json& j) {
    if (!j.is_array()) j = Json::array();
    j.push_back(nullptr);
    return j.back();
}
void makeArray(Json& j) {
    j = Json::array();
}
void makeObject(Json& j) {
    j = Json::object();
}
std::vector<std::string> keys(const Json& j) {
    std::vector<std::string> out;
    for (const auto& item : j.items()) out.push_back(item.key());
    return out;
}
const Json& member(const Json& j, const std::string& key) {
    return j.at(key);
}
// Adds a null member when the key is missing, and turns a null `j` into an object.
Json& setMember(Json& j, const std::string& key) {
    return j[key];
}
bool readInteger(const Json& j, long long& out) {
    // Must come before the signed test, because the library's is_number_integer is also true for
    // unsigned values, and one above the long long maximum would then wrap to a negative number.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Infinity equals its own floor, so the whole-number test alone would let it through.
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        // 2^63 is the first double past the top: the top itself rounds up to it as a double.
        constexpr double past = 9223372036854775808.0;
        // The lower bound is inclusive because -2^63 is exactly the long long minimum. Casting a
        // double outside the range would be undefined behaviour.
        if (d < -past || d >= past) return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}
void writeInteger(Json& j, long long v) {
    j = v;
}
bool readString(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool isNull(const Json& j) {
    return j.is_null();
}
void writeString(Json& j, const std::string& v) {
    j = v;
}
void writeNull(Json& j) {
    j = nullptr;
}
}  // namespace json_ops

namespace {

template <class T>
struct IntegerCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        long long v;
        // The order matters: `v` is unset when readInteger fails, and the short circuit keeps it
        // from being compared. The limits are those of T, so -1 is refused for unsigned and
        // 3000000000 for a 32-bit int.
        if (!json_ops::readInteger(j, v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max())) {
            ctx.error("expected a whole number");
            return false;
        }
        *static_cast<T*>(t) = static_cast<T>(v);
        return true;
    }
    void write(Json& j, const void* s, FieldContext&) const override { j = *static_cast<const T*>(s); }
};

template <class T>
struct FloatCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        if (!j.is_number()) {
            ctx.error("expected a number");
            return false;
        }
        const double d = j.get<double>();
        // Checked in double before narrowing: 1e39 is a fine double but past the largest float, so
        // a float field refuses it and keeps its old value.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.error("the number is past what the field holds");
            return false;
        }
        *static_cast<T*>(t) = static_cast<T>(d);
        return true;
    }
    void write(Json& j, const void* s, FieldContext&) const override { j = *static_cast<const T*>(s); }
};

struct BoolCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        if (j.is_boolean()) {
            *static_cast<bool*>(t) = j.get<bool>();
            return true;
        }
        // Any non-zero integer counts as true, so 2 does too; 1.0 is a float in JSON and is
        // refused.
        if (j.is_number_integer()) {  // tables often write flags as 0 and 1
            *static_cast<bool*>(t) = j.get<long long>() != 0;
            return true;
        }
        ctx.error("expected true or false");
        return false;
    }
    void write(Json& j, const void* s, FieldContext&) const override { j = *static_cast<const bool*>(s); }
};

struct StringCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        if (j.is_string()) {
            *static_cast<std::string*>(t) = j.get<std::string>();
            return true;
        }
        // Null reads as an empty text, replacing whatever the field held before.
        if (j.is_null()) {
            static_cast<std::string*>(t)->clear();
            return true;
        }
        ctx.error("expected a text");
        return false;
    }
    void write(Json& j, const void* s, FieldContext&) const override {
        j = *static_cast<const std::string*>(s);
    }
};

// May have filled part of `out` when it fails on a later element, so callers pass a scratch array
// rather than the field itself.
template <int N>
bool readFloats(const Json& j, float* out, FieldContext& ctx) {
    if (!j.is_array() || j.size() != N) {
        ctx.error(fmt::format("expected a list of {} numbers", N));
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) {
            ctx.error("expected a number");
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

template <class V, int N>
struct VecCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        // Read into a local first, so that a bad list leaves the vector as it was.
        float f[N];
        if (!readFloats<N>(j, f, ctx)) return false;
        auto& v = *static_cast<V*>(t);
        for (int i = 0; i < N; ++i) v[i] = f[i];
        return true;
    }
    void write(Json& j, const void* s, FieldContext&) const override {
        const auto& v = *static_cast<const V*>(s);
        j = Json::array();
        for (int i = 0; i < N; ++i) j.push_back(v[i]);
    }
};

// Colours may be written "#rrggbb" or "#rrggbbaa"; everything else as four numbers.
struct Vec4Codec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        if (j.is_string()) {
            const auto c = colorFromText(j.get<std::string>());
            if (!c) {
                ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
                return false;
            }
            *static_cast<Vec4*>(t) = *c;
            return true;
        }
        return VecCodec<Vec4, 4>().read(j, t, ctx);
    }
    // The text form is only read: a colour given as "#rrggbb" is written back as a list of four
    // numbers.
    void write(Json& j, const void* s, FieldContext& ctx) const override {
        VecCodec<Vec4, 4>().write(j, s, ctx);
    }
};

// Stored as three Euler angles. A rotation has more than one set of angles, so those written may
// differ from those read while meaning the same rotation.
struct QuatCodec final : FieldCodec {
    bool read(const Json& j, void* t, FieldContext& ctx) const override {
        Vec3 e;
        if (!VecCodec<Vec3, 3>().read(j, &e, ctx)) return false;
        *static_cast<Quat*>(t) = quatFromEuler(e);
        return true;
    }
    void write(Json& j, const void* s, FieldContext& ctx) const override {
        const Vec3 e = eulerFromQuat(*static_cast<const Quat*>(s));
        VecCodec<Vec3, 3>().write(j, &e, ctx);
    }
};

}  // namespace

// The function-local static gives one instance per type that lives until exit, which lets
// FieldInfo keep a plain pointer to it.
#define ENGINE_DEFINE_CODEC(T, Impl)    \
    const FieldCodec& Codec<T>::get() { \
        static const Impl impl;         \
        return impl;                    \
    }

ENGINE_DEFINE_CODEC(bool, BoolCodec)
using IntCodec = IntegerCodec<int>;
using UnsignedCodec = IntegerCodec<unsigned>;
using LongCodec = IntegerCodec<long>;
using LongLongCodec = IntegerCodec<long long>;
using FloatCodecF = FloatCodec<float>;
using FloatCodecD = FloatCodec<double>;
ENGINE_DEFINE_CODEC(int, IntCodec)
ENGINE_DEFINE_CODEC(unsigned, UnsignedCodec)
ENGINE_DEFINE_CODEC(long, LongCodec)
ENGINE_DEFINE_CODEC(long long, LongLongCodec)
ENGINE_DEFINE_CODEC(float, FloatCodecF)
ENGINE_DEFINE_CODEC(double, FloatCodecD)
ENGINE_DEFINE_CODEC(std::string, StringCodec)
using Vec2Codec = VecCodec<Vec2, 2>;
using Vec3Codec = VecCodec<Vec3, 3>;
// The aliases are needed here because the comma in VecCodec<Vec2, 2> would split the macro's
// arguments.
ENGINE_DEFINE_CODEC(Vec2, Vec2Codec)
ENGINE_DEFINE_CODEC(Vec3, Vec3Codec)
ENGINE_DEFINE_CODEC(Vec4, Vec4Codec)
ENGINE_DEFINE_CODEC(Quat, QuatCodec)

const FieldInfo* FieldList::find(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MessageInfo* FieldList::findMessage(std::string_view name) const {
    for (const auto& m : messages_)
        if (m.name == name) return &m;
    return nullptr;
}

// Puts the base's entries in front of those already present: base {a, b} and own {c} give a, b, c.
// Each entry is wrapped to run `toBase` first, since a base part may sit at another address than
// the whole object.
void FieldList::inherit(const FieldList& base, std::function<void*(void*)> toBase) {
    std::vector<MessageInfo> messages;
    for (const auto& m : base.messages_)
        messages.push_back(
            {m.name, [inner = m.call, toBase](void* o, const std::any& a) { inner(toBase(o), a); }});
    messages.insert(messages.end(), messages_.begin(), messages_.end());
    messages_ = std::move(messages);
    std::vector<FieldInfo> merged;
    for (const auto& f : base.fields_) {
        merged.push_back(
            {f.name, f.codec, [inner = f.address, toBase](void* o) { return inner(toBase(o)); }});
    }
    merged.insert(merged.end(), fields_.begin(), fields_.end());
    fields_ = std::move(merged);
}

bool FieldList::read(const Json& j, void* object, FieldContext& ctx,
                     const std::vector<std::string>& ignored) const {
    if (!j.is_object()) {
        ctx.error("expected an object");
        return false;
    }
    bool ok = true;
    // Driven by the JSON, not by the field list: a field that `j` doesn't name keeps its current
    // value.
    for (const auto& item : j.items()) {
        if (std::find(ignored.begin(), ignored.end(), item.key()) != ignored.end()) continue;
        // Opened before the look-up so that errors about an unknown name, and those from the
        // codec, carry the member's name in their place.
        FieldContext::Scope scope(ctx, item.key());
        const FieldInfo* f = find(item.key());
        if (!f) {
            if (ctx.ignoreUnknownFields) continue;
            ctx.error(fmt::format("unknown field '{}'", item.key()));
            ok = false;
            continue;
        }
        // Not a short-circuiting &&, so later members are still read after one has failed.
        ok &= f->codec->read(item.value(), f->address(object), ctx);
    }
    return ok;
}

void FieldList::write(Json& j, const void* object, FieldContext& ctx) const {
    // An existing object is kept and its other members survive; only the members named by fields
    // are overwritten.
    if (!j.is_object()) j = Json::object();
    for (const auto& f : fields_) {
        f.codec->write(j[f.name], f.address(const_cast<void*>(object)), ctx);
    }
}

}  // namespace engine
