// Sounds and music made from readable recipes, rendered at load, the same every time.
//
// A recipe (content/Audio/<name>.json):
//   { "sampleRate": 44100, "stereo": false,
//     "duration": 0.6,   // seconds (beats with "bpm"); default: until the last note and its echoes have died away
//     "loop": false,     // the end joins the start: what rings past the end, echoes included, is laid over the start
//     "bpm": 120,        // with it, note times and lengths, steps and the echo's time are beats
//     "seed": 1,         // noise and unison phases
//     "peak": -1,        // dBFS the loudest sample is brought to
//     "limit": 0,        // dB the loudest peaks are pressed down (with look-ahead) before the mix is brought to "peak"
//     "reverb": { "size": 0.6, "damp": 0.4, "width": 1 },   // the room that the layers' "reverb" sends go to
//     "delay": { "time": 0.375, "feedback": 0.35, "damp": 0.3, "pingPong": false },  // the echo of the "delay" sends
//     "layers": [ {
//       "wave": "sine" | "square" | "saw" | "triangle" | "noise",
//       "color": "white" | "pink" | "brown",       // noise: flat, -3 dB or -6 dB an octave
//       "volume": 1, "pan": 0,                     // pan -1 left .. 1 right
//       "reverb": 0, "delay": 0,                   // how much of the layer is sent to the room and the echo
//       "drive": 0,                                // saturation: 0 clean, 1 warm, 4 and more crunchy
//       "start": 0, "length": 0.3,                 // one note, or
//       "notes": [ { "at": 0, "length": 0.5, "pitch": "C4", "velocity": 1 } ],  // a name or MIDI number, or
//                                                  // a chord: "pitch": ["C4", "E4", "G4"] or "C4+E4+G4"
//       "steps": "C4 - E4 . | G4+B4 - x o",        // or a step sequence from "start", one token a step:
//       "step": 0.25, "gate": 1,                   //   a pitch or chord (joined by +) starts a note; x a hit at
//                                                  //   "frequency", o a soft one; - holds on; . rests; | is ignored.
//                                                  //   A note sounds for `gate` of its steps.
//       "repeat": 1, "every": 4,                   // the notes again every `every`
//       "frequency": 440, "frequencyEnd": 110,     // a sweep over the note,
//       "sweep": "exp" | "linear",
//       "pitchEnvelope": { "semitones": 24, "time": 0.04 },  // each note starts this far off its pitch and
//                                                  // falls back to it with that time constant (seconds)
//       "fm": { "ratio": 1.4, "index": 3, "decay": 0.2 },    // sine only: a modulator at ratio x the pitch
//                                                  // bends its phase by `index` radians, dying away over `decay` s
//       "duty": 0.5,                               // square waves
//       "voices": 1, "spread": 12,                 // unison voices spread by cents
//       "vibrato": { "rate": 5, "depth": 10 },     // Hz, cents
//       "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.7, "release": 0.2, "curve": "linear" | "exp" },
//                                                  // seconds; the decay runs while the note is held, so a hit
//                                                  // with sustain 0 is held for attack + decay
//       "filter": { "type": "lowpass" | "highpass" | "bandpass", "cutoff": 2000, "cutoffEnd": 400, "q": 0.7,
//                   "time": 0 }                    // the cutoff reaches cutoffEnd after `time` s, else at the note's end
//     } ] }
// The mix loses what lies below 10 Hz, so that it sits around zero; a loop is filtered as a cycle.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stop_token>
#include <string>

namespace engine {

class AudioClip;

// Renders a recipe; null and the reason in `error` when it cannot be read, or when `stop` is
// asked for before it is done.
std::shared_ptr<AudioClip> renderRecipe(const nlohmann::json& recipe, std::string name,
                                        std::string* error = nullptr, std::stop_token stop = {});

// The frequency of a pitch: "A4" is 440, "C#3", "Eb5"; a number is a MIDI note. 0 when unreadable.
float pitchFrequency(const nlohmann::json& pitch);

}  // namespace engine
