/*
 * Builds a Skeleton from JSON and samples its curves. fromJson reads bones, slots, events and
 * animations in that order, because each part is checked against names read earlier, and turns
 * bone and slot names into indexes. A failed check gives null and a message, not a half-filled
 * skeleton. The loader set up by registerSkeletonAssets passes parsed files to fromJson and logs
 * its message with the path.
 */
#include "engine/anim/Skeleton.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing key and a value of the wrong type both give the fallback, so a mistyped number raises
// no error.
float number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    // A JSON number too large for a float, such as 1e300, can turn infinite here and would spoil
    // every pose computed from it.
    return std::isfinite(v) ? v : fallback;
}

std::optional<Color> readColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return std::nullopt;
        // stoul would accept a sign or a 0x prefix and stop quietly at a bad character, so all
        // digits are checked first.
        if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
        // Six digits mean an opaque colour: "ff8000" is read as "ff8000ff".
        if (s.size() == 6) s += "ff";
        return colorFromHex(static_cast<unsigned>(std::stoul(s, nullptr, 16)));
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Starting from all ones leaves alpha at 1 when the list has only three numbers.
        Color c{1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return std::nullopt;
            c[static_cast<int>(i)] = j[i].get<float>();
        }
        return c;
    }
    return std::nullopt;
}

// Reads keys whose value comes from `value`; false on bad content.
template <class F>
bool readCurve(const Json& j, SkeletonCurve& out, float& last, F value, std::string& error) {
    if (!j.is_array()) {
        error = "a curve is a list of keys";
        return false;
    }
    for (const auto& kj : j) {
        if (!kj.is_object()) {
            error = "a key is an object";
            return false;
        }
        SkeletonCurve::Key k;
        k.time = std::max(0.0f, number(kj, "time", 0));
        // The value reader must set `error` itself when it fails; nothing is added here.
        if (!value(kj, k.value)) return false;
        if (kj.contains("ease")) {
            auto e = kj["ease"].is_string() ? easeFromName(kj["ease"].get<std::string>()) : std::nullopt;
            if (!e) {
                error = "unknown ease";
                return false;
            }
            k.ease = *e;
        }
        // `last` is shared by the curves and events of one animation, so it ends as the latest
        // time among them.
        last = std::max(last, k.time);
        out.keys.push_back(k);
    }
    // sample needs the keys in time order. Keys with equal times keep their file order, which
    // allows a jump: with values 1 and 3 both at 0.5 between other keys, the curve runs up to 1
    // and continues from 3.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. A curve without
// keys gives zeros, which for a scale would mean no size, so callers should test empty() first.
Vec4 SkeletonCurve::sample(float time) const {
    if (keys.empty()) return Vec4{0};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the last key at or before `time`. The checks above leave `time` before the final key,
    // so keys[i + 1] exists when the loop ends.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    // The ease belongs to the key being approached. From 0 at time 0 to 360 at time 1 with
    // OutQuad, time 0.5 gives u = 0.75 and so 270, where Linear would give 180.
    const float u = evaluateEase(b.ease, span > 0 ? (time - a.time) / span : 1.0f);
    return a.value + (b.value - a.value) * u;
}

// The pointer leads into the map, so it holds only while this skeleton lives and the entry stays
// in place.
const SkeletonAnimation* Skeleton::animation(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

bool Skeleton::hasEvent(const std::string& name) const {
    return std::find(events.begin(), events.end(), name) != events.end();
}

// Returns -1 for an unknown name. While fromJson is still filling the list, only the bones read so
// far are found, and its checks for repeated names and for parents depend on that.
int Skeleton::boneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Skeleton> Skeleton::fromJson(const Json& j, std::string* error) {
    std::string problem;
    auto fail = [error](std::string m) -> std::shared_ptr<Skeleton> {
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!j.is_object() || !j.contains("bones") || !j["bones"].is_array() || j["bones"].empty())
        return fail("a skeleton needs a list of bones");
    auto sk = std::make_shared<Skeleton>();
    for (const auto& bj : j["bones"]) {
        if (!bj.is_object() || !bj.contains("name") || !bj["name"].is_string())
            return fail("a bone needs a name");
        SkeletonBone b;
        b.name = bj["name"].get<std::string>();
        if (sk->boneIndex(b.name) >= 0) return fail("bone '" + b.name + "' is named twice");
        if (bj.contains("parent") && bj["parent"].is_string()) {
            // Looking only among earlier bones rules out loops and a bone that is its own parent,
            // and lets one pass in list order handle each parent before its children. Without a
            // parent string the bone stays a root with -1.
            b.parent = sk->boneIndex(bj["parent"].get<std::string>());
            if (b.parent < 0) return fail("bone '" + b.name + "' names a parent not listed before it");
        }
        b.offset = {number(bj, "x", 0), number(bj, "y", 0)};
        b.rotation = number(bj, "rotation", 0);
        b.scale = {number(bj, "scaleX", 1), number(bj, "scaleY", 1)};
        sk->bones.push_back(std::move(b));
    }
    // A "slots" entry that isn't a list is passed over as if it were absent; a bad slot inside a
    // list fails the whole load.
    if (auto it = j.find("slots"); it != j.end() && it->is_array()) {
        for (const auto& sj : *it) {
            if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string())
                return fail("a slot needs a name");
            SkeletonSlot s;
            s.name = sj["name"].get<std::string>();
            s.bone = sk->boneIndex(sj.value("bone", std::string{}));
            if (s.bone < 0) return fail("slot '" + s.name + "' names no known bone");
            // Without an "object" string the slot drives the object that bears its own name.
            s.object =
                sj.contains("object") && sj["object"].is_string() ? sj["object"].get<std::string>() : s.name;
            if (sj.contains("color")) {
                auto c = readColor(sj["color"]);
                if (!c) return fail("slot '" + s.name + "' has a bad color");
                s.color = *c;
            }
            sk->slots.push_back(std::move(s));
        }
    }
    // Must come before the animations, whose event keys are checked against this list.
    if (auto it = j.find("events"); it != j.end() && it->is_array())
        for (const auto& e : *it)
            if (e.is_string()) sk->events.push_back(e.get<std::string>());
    auto slotIndex = [&sk](const std::string& n) {
        for (std::size_t i = 0; i < sk->slots.size(); ++i)
            if (sk->slots[i].name == n) return static_cast<int>(i);
        return -1;
    };
    // A single number travels in the first component of the Vec4; the other three stay 0.
    auto scalar = [](const Json& k, Vec4& v) {
        v = Vec4{number(k, "value", 0), 0, 0, 0};
        return true;
    };
    // The fallback is the value that changes nothing: 0 for translation, 1 for scale. A scale key
    // with only "x": 2 thus gives (2, 1).
    auto pair = [](float fallback) {
        return [fallback](const Json& k, Vec4& v) {
            v = Vec4{number(k, "x", fallback), number(k, "y", fallback), 0, 0};
            return true;
        };
    };
    if (auto it = j.find("animations"); it != j.end() && it->is_object()) {
        for (const auto& [name, aj] : it->items()) {
            if (!aj.is_object()) return fail("animation '" + name + "' is not an object");
            SkeletonAnimation a;
            a.name = name;
            float last = 0;
            if (auto b = aj.find("bones"); b != aj.end() && b->is_object()) {
                for (const auto& [boneName, tj] : b->items()) {
                    const int bone = sk->boneIndex(boneName);
                    if (bone < 0 || !tj.is_object())
                        return fail("animation '" + name + "' names no bone '" + boneName + "'");
                    // Creates the timeline on first access, so the map holds entries only for
                    // bones that the animation names.
                    auto& tl = a.bones[bone];
                    if (tj.contains("rotate") && !readCurve(tj["rotate"], tl.rotate, last, scalar, problem))
                        return fail(problem);
                    if (tj.contains("translate") &&
                        !readCurve(tj["translate"], tl.translate, last, pair(0), problem))
                        return fail(problem);
                    if (tj.contains("scale") && !readCurve(tj["scale"], tl.scale, last, pair(1), problem))
                        return fail(problem);
                }
            }
            if (auto s = aj.find("slots"); s != aj.end() && s->is_object()) {
                for (const auto& [slotName, tj] : s->items()) {
                    const int slot = slotIndex(slotName);
                    if (slot < 0 || !tj.is_object())
                        return fail("animation '" + name + "' names no slot '" + slotName + "'");
                    auto& tl = a.slots[slot];
                    // Unlike scalar and pair this reader can fail, so it fills `problem` for
                    // readCurve's caller to report.
                    auto color = [&problem](const Json& k, Vec4& v) {
                        auto c = k.contains("color") ? readColor(k["color"]) : std::nullopt;
                        if (!c)
                            problem = "a colour key needs a color";
                        else
                            v = *c;
                        return c.has_value();
                    };
                    if (tj.contains("color") && !readCurve(tj["color"], tl.color, last, color, problem))
                        return fail(problem);
                    if (tj.contains("alpha") && !readCurve(tj["alpha"], tl.alpha, last, scalar, problem))
                        return fail(problem);
                }
            }
            if (auto e = aj.find("events"); e != aj.end() && e->is_array()) {
                for (const auto& ej : *e) {
                    if (!ej.is_object() || !ej.contains("name") || !ej["name"].is_string())
                        return fail("an event key needs a name");
                    SkeletonAnimation::EventKey k{std::max(0.0f, number(ej, "time", 0)),
                                                  ej["name"].get<std::string>()};
                    if (!sk->hasEvent(k.name))
                        return fail("animation '" + name + "' raises unlisted event '" + k.name + "'");
                    last = std::max(last, k.time);
                    a.events.push_back(std::move(k));
                }
                // Events at the same time keep the order in which the file lists them.
                std::stable_sort(a.events.begin(), a.events.end(),
                                 [](const auto& x, const auto& y) { return x.time < y.time; });
            }
            // A given duration wins even when it is shorter than the last key. Without one, a
            // rotation ending at 1 and an alpha curve ending at 1.2 give 1.2.
            a.duration = std::max(0.0f, number(aj, "duration", last));
            sk->animations[name] = std::move(a);
        }
    }
    return sk;
}

void registerSkeletonAssets(Assets& assets) {
    assets.registerLoader<Skeleton>([](Assets& a, std::string_view path) -> std::shared_ptr<Skeleton> {
        auto j = a.loadJson(path);
        if (!j) return nullptr;
        std::string error;
        auto sk = Skeleton::fromJson(*j, &error);
        if (!sk) Log::error("skeleton '{}': {}", path, error);
        return sk;
    });
}

}  // namespace engine
