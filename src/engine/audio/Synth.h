// Sounds and music made from readable recipes, rendered at load, the same every time.
//
// A recipe (content/Audio/<name>.json):
//   { "sampleRate": 44100, "stereo": false,
//     "duration": 0.6,   // seconds (beats with "bpm"); default: until the last note has died away
//     "loop": false,     // the end joins the start: what rings past the end is laid over the start
//     "bpm": 120,        // with it, note times and lengths are beats
//     "seed": 1,         // noise and unison phases
//     "peak": -1,        // dBFS the loudest sample is brought to
//     "layers": [ {
//       "wave": "sine" | "square" | "saw" | "triangle" | "noise",
//       "volume": 1, "pan": 0,                     // pan -1 left .. 1 right
//       "start": 0, "length": 0.3,                 // one note, or
//       "notes": [ { "at": 0, "length": 0.5, "pitch": "C4", "velocity": 1 } ],  // a name or MIDI number
//       "repeat": 1, "every": 4,                   // the notes again every `every`
//       "frequency": 440, "frequencyEnd": 110,     // a sweep over the note,
//       "sweep": "exp" | "linear",
//       "duty": 0.5,                               // square waves
//       "voices": 1, "spread": 12,                 // unison voices spread by cents
//       "vibrato": { "rate": 5, "depth": 10 },     // Hz, cents
//       "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.7, "release": 0.2 },
//       "filter": { "type": "lowpass" | "highpass" | "bandpass", "cutoff": 2000, "cutoffEnd": 400, "q": 0.7 }
//     } ] }
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Renders a recipe; null and the reason in `error` when it cannot be read.
std::shared_ptr<AudioClip> renderRecipe(const nlohmann::json& recipe, std::string name,
                                        std::string* error = nullptr);

// The frequency of a pitch: "A4" is 440, "C#3", "Eb5"; a number is a MIDI note. 0 when unreadable.
float pitchFrequency(const nlohmann::json& pitch);

}  // namespace engine
