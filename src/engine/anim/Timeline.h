// A timeline asset: tracks of keyed motion, activation, sound cues and signal markers.
//
// content/Timelines/<name>.json:
//   { "duration": 6,                          // default: the last key, clip or marker
//     "tracks": [
//       { "type": "transform", "target": "Rig/Camera", "space": "local", "smooth": true,
//         "keys": [ { "time": 0, "position": [0, 2, -10], "rotation": [10, 0, 0], "scale": [1, 1, 1],
//                     "ease": "InOutSine" } ] },   // a key's ease shapes the way into it
//       { "type": "activation", "target": "Gun", "clips": [ { "start": 1, "end": 3 } ] },
//       { "type": "audio", "target": "", "clips": [ { "time": 0.5, "clip": "Audio/whoosh", "volume": 1 } ] },
//       { "type": "signal", "target": "", "markers": [ { "time": 4, "name": "OnTimelineEnd" } ] } ] }
// Targets are paths of child names below the player's object; "" is that object itself.
// A key may leave out any of position, rotation and scale.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Assets;

struct TransformKey {
    float time = 0;
    std::optional<Vec3> position, rotation, scale;  // rotation as Euler degrees
    Ease ease = Ease::Linear;
};

struct TimelineTrack {
    enum class Kind { Transform, Activation, Audio, Signal };
    struct Span {
        float start = 0, end = 0;
    };
    struct Cue {
        float time = 0;
        std::string clip;
        float volume = 1;
    };
    struct Marker {
        float time = 0;
        std::string name;
    };

    Kind kind = Kind::Transform;
    std::string target;
    bool smooth = false;  // positions through Catmull-Rom curves
    bool world = false;   // keys in world space
    std::vector<TransformKey> keys;
    std::vector<Span> spans;
    std::vector<Cue> cues;
    std::vector<Marker> markers;

    // The keyed values at `time`, for those channels that have keys.
    std::optional<Vec3> position(float time) const;
    std::optional<Vec3> rotation(float time) const;
    std::optional<Vec3> scale(float time) const;
    bool activeAt(float time) const;
};

class Timeline {
public:
    float duration = 0;
    std::vector<TimelineTrack> tracks;

    // Null and the reason in `error` for content that does not fit.
    static std::shared_ptr<Timeline> fromJson(const nlohmann::json& j, std::string* error = nullptr);
};

// Registers the loader of Timeline with `assets` (JSON files).
void registerTimelineAssets(Assets& assets);

}  // namespace engine
