/*
 * Turns timeline JSON into tracks and answers what a track holds at a given time. fromJson checks
 * each track, sorts keys, cues and markers by time and derives the duration; an entry it refuses
 * fails the whole asset. The sampling methods rely on sorted keys without checking, so tracks
 * filled in by other code need the same order. They keep no state between calls, so times may be
 * asked for in any order.
 */
#include "engine/anim/Timeline.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::json;

// Writes as it goes, so on false `out` may hold some new components; callers use it only after
// true.
bool readVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[static_cast<int>(i)] = j[i].get<float>();
        if (!std::isfinite(out[static_cast<int>(i)])) return false;
    }
    return true;
}

// Lenient where readVec3 is strict: a missing, non-numeric, negative or non-finite time reads as
// 0, so parsed times are never below 0.
float readTime(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return 0;
    const float v = it->get<float>();
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

// The keyed value of one channel at `time`.
template <class Get>
std::optional<Vec3> sample(const std::vector<TransformKey>& keys, float time, bool smooth, Get get) {
    // Keys without this channel are dropped first, so a position blends straight across a key that
    // sets only a rotation. The pointers lead into `keys`.
    std::vector<const TransformKey*> ks;
    for (const auto& k : keys)
        if (get(k)) ks.push_back(&k);
    if (ks.empty()) return std::nullopt;
    // Outside the keyed range the nearest end value holds, which also settles a channel with a
    // single key.
    if (time <= ks.front()->time) return *get(*ks.front());
    if (time >= ks.back()->time) return *get(*ks.back());
    // Both ends are ruled out above, so a next key exists and the search stops with ks[i]->time <=
    // time < ks[i + 1]->time. Of several keys sharing a time the last becomes `a`, which makes a
    // jump.
    std::size_t i = 0;
    while (i + 1 < ks.size() && ks[i + 1]->time <= time) ++i;
    const TransformKey& a = *ks[i];
    const TransformKey& b = *ks[i + 1];
    const float span = b.time - a.time;
    // The ease comes from the key being approached. Keys at 1 and 3 with time 1.5 give 0.5 / 2 =
    // 0.25 before easing.
    const float u = evaluateEase(b.ease, span > 0 ? (time - a.time) / span : 1.0f);
    const Vec3 p1 = *get(a), p2 = *get(b);
    if (!smooth) return p1 + (p2 - p1) * u;
    // The first and last segments lack a neighbour, so their own end point stands in for it.
    const Vec3 p0 = i > 0 ? *get(*ks[i - 1]) : p1;
    const Vec3 p3 = i + 2 < ks.size() ? *get(*ks[i + 2]) : p2;
    const float u2 = u * u, u3 = u2 * u;
    // The curve passes through the keys: u = 0 gives p1 and u = 1 gives p2. With p0 = p1 = 0, p2 =
    // p3 = 10 and u = 0.5 it is 0.5 * (5 + 7.5 - 2.5) = 5.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

}  // namespace

std::optional<Vec3> TimelineTrack::position(float time) const {
    return sample(keys, time, smooth, [](const TransformKey& k) { return k.position; });
}
// Blends each angle as a plain number, not along the shortest turn: halfway from 350 to 10 with a
// linear ease is 180.
std::optional<Vec3> TimelineTrack::rotation(float time) const {
    return sample(keys, time, false, [](const TransformKey& k) { return k.rotation; });
}
std::optional<Vec3> TimelineTrack::scale(float time) const {
    return sample(keys, time, false, [](const TransformKey& k) { return k.scale; });
}
// The end is exclusive: a clip from 1 to 3 is active at 1 but not at 3, and one of no length is
// never active.
bool TimelineTrack::activeAt(float time) const {
    for (const auto& s : spans)
        if (time >= s.start && time < s.end) return true;
    return false;
}

std::shared_ptr<Timeline> Timeline::fromJson(const Json& j, std::string* error) {
    auto fail = [error](std::string m) -> std::shared_ptr<Timeline> {
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!j.is_object()) return fail("a timeline is an object");
    auto tl = std::make_shared<Timeline>();
    float last = 0;
    auto tracks = j.find("tracks");
    if (tracks != j.end() && !tracks->is_array()) return fail("tracks must be a list");
    if (tracks != j.end()) {
        for (std::size_t n = 0; n < tracks->size(); ++n) {
            const Json& tj = (*tracks)[n];
            const std::string where = "track " + std::to_string(n);
            if (!tj.is_object()) return fail(where + " is not an object");
            TimelineTrack t;
            const std::string type = tj.value("type", "");
            t.target =
                tj.contains("target") && tj["target"].is_string() ? tj["target"].get<std::string>() : "";
            // A missing entry and one that is not a list both give null, which leaves the track
            // empty instead of failing.
            auto list = [&](const char* key) -> const Json* {
                auto it = tj.find(key);
                return it != tj.end() && it->is_array() ? &*it : nullptr;
            };
            if (type == "transform") {
                t.kind = TimelineTrack::Kind::Transform;
                t.smooth = tj.value("smooth", false);
                t.world = tj.value("space", "local") == "world";
                if (const Json* keys = list("keys")) {
                    for (const auto& kj : *keys) {
                        if (!kj.is_object()) return fail(where + ": a key is not an object");
                        TransformKey k;
                        k.time = readTime(kj, "time");
                        Vec3 v;
                        if (kj.contains("position")) {
                            if (!readVec3(kj["position"], v)) return fail(where + ": bad position");
                            k.position = v;
                        }
                        if (kj.contains("rotation")) {
                            if (!readVec3(kj["rotation"], v)) return fail(where + ": bad rotation");
                            k.rotation = v;
                        }
                        if (kj.contains("scale")) {
                            if (!readVec3(kj["scale"], v)) return fail(where + ": bad scale");
                            k.scale = v;
                        }
                        if (kj.contains("ease")) {
                            auto e = kj["ease"].is_string() ? easeFromName(kj["ease"].get<std::string>())
                                                            : std::nullopt;
                            if (!e) return fail(where + ": unknown ease");
                            k.ease = *e;
                        }
                        last = std::max(last, k.time);
                        t.keys.push_back(k);
                    }
                }
                // sample needs time order. A stable sort keeps the listed order for equal times,
                // so of two keys at 2 the one listed later takes over after it.
                std::stable_sort(
                    t.keys.begin(), t.keys.end(),
                    [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
            } else if (type == "activation") {
                t.kind = TimelineTrack::Kind::Activation;
                if (const Json* clips = list("clips"))
                    for (const auto& cj : *clips) {
                        if (!cj.is_object()) return fail(where + ": a clip is not an object");
                        TimelineTrack::Span s{readTime(cj, "start"), readTime(cj, "end")};
                        // A missing end reads as 0, so a clip with start 1 and no end is refused
                        // here.
                        if (s.end < s.start) return fail(where + ": a clip ends before it starts");
                        last = std::max(last, s.end);
                        t.spans.push_back(s);
                    }
            } else if (type == "audio") {
                t.kind = TimelineTrack::Kind::Audio;
                if (const Json* clips = list("clips"))
                    for (const auto& cj : *clips) {
                        if (!cj.is_object() || !cj.contains("clip") || !cj["clip"].is_string())
                            return fail(where + ": a sound cue needs a clip");
                        TimelineTrack::Cue c{readTime(cj, "time"), cj["clip"].get<std::string>(),
                                             std::clamp(cj.value("volume", 1.0f), 0.0f, 1.0f)};
                        // Counts the moment the sound starts, not its length, so a derived
                        // duration can end while it still plays.
                        last = std::max(last, c.time);
                        t.cues.push_back(std::move(c));
                    }
                std::stable_sort(t.cues.begin(), t.cues.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
            } else if (type == "signal") {
                t.kind = TimelineTrack::Kind::Signal;
                if (const Json* markers = list("markers"))
                    for (const auto& mj : *markers) {
                        if (!mj.is_object() || !mj.contains("name") || !mj["name"].is_string())
                            return fail(where + ": a marker needs a name");
                        TimelineTrack::Marker m{readTime(mj, "time"), mj["name"].get<std::string>()};
                        last = std::max(last, m.time);
                        t.markers.push_back(std::move(m));
                    }
                std::stable_sort(t.markers.begin(), t.markers.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
            } else {
                return fail(where + ": unknown type '" + type + "'");
            }
            tl->tracks.push_back(std::move(t));
        }
    }
    // A missing or zero duration falls back to the last time found. A given one wins even when
    // shorter: with 3 and a key at 5, play ends at 3.
    const float given = readTime(j, "duration");
    tl->duration = given > 0 ? given : last;
    return tl;
}

// A timeline that fromJson refuses is logged with its path; when loadJson gives nothing, the
// loader returns null without a message of its own.
void registerTimelineAssets(Assets& assets) {
    assets.registerLoader<Timeline>([](Assets& a, std::string_view path) -> std::shared_ptr<Timeline> {
        auto j = a.loadJson(path);
        if (!j) return nullptr;
        std::string error;
        auto tl = Timeline::fromJson(*j, &error);
        if (!tl) Log::error("timeline '{}': {}", path, error);
        return tl;
    });
}

}  // namespace engine
