// A 2D skeleton for interface effects: bones, slots that hang a child object on a bone, named
// animations and the events they raise.
//
// content/Skeletons/<name>.json:
//   { "bones": [ { "name": "root" },
//                { "name": "ring", "parent": "root", "x": 0, "y": 40, "rotation": 0, "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "ringImage", "bone": "ring", "object": "RingImage", "color": "#ffffffff" } ],
//     "events": [ "burst" ],
//     "animations": { "start": {
//         "duration": 1.2,                   // default: the last key or event
//         "bones": { "ring": {
//             "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 360, "ease": "OutQuad" } ],
//             "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//             "scale": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.3, "x": 1, "y": 1 } ] } },
//         "slots": { "ringImage": {
//             "color": [ { "time": 0, "color": "#ffffff00" } ],
//             "alpha": [ { "time": 0.8, "value": 1 }, { "time": 1.2, "value": 0 } ] } },
//         "events": [ { "time": 0.4, "name": "burst" } ] } } }
// Animated rotation adds to the bone's own, translation adds to its offset, scale multiplies.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Assets;

struct SkeletonCurve {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;  // the way into this key
    };
    std::vector<Key> keys;
    bool empty() const { return keys.empty(); }
    Vec4 sample(float time) const;
};

struct SkeletonBone {
    std::string name;
    int parent = -1;
    Vec2 offset{0};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1};
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string object;  // the child object it drives
    Color color{1};
};

struct SkeletonAnimation {
    struct BoneTimeline {
        SkeletonCurve rotate, translate, scale;
    };
    struct SlotTimeline {
        SkeletonCurve color, alpha;
    };
    struct EventKey {
        float time = 0;
        std::string name;
    };
    std::string name;
    float duration = 0;
    std::map<int, BoneTimeline> bones;  // by bone index
    std::map<int, SlotTimeline> slots;  // by slot index
    std::vector<EventKey> events;       // by time
};

class Skeleton {
public:
    std::vector<SkeletonBone> bones;  // parents before children
    std::vector<SkeletonSlot> slots;
    std::vector<std::string> events;
    std::map<std::string, SkeletonAnimation> animations;

    const SkeletonAnimation* animation(const std::string& name) const;
    bool hasEvent(const std::string& name) const;
    int boneIndex(const std::string& name) const;

    static std::shared_ptr<Skeleton> fromJson(const nlohmann::json& j, std::string* error = nullptr);
};

// Registers the loader of Skeleton with `assets` (JSON files).
void registerSkeletonAssets(Assets& assets);

}  // namespace engine
