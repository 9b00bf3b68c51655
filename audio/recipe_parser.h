#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio/clip_recipe.h"
#include "audio/score_parser.h"
#include "audio/theme_sounds.h"

namespace audio {

// A theme's sounds as described by its content: content/themes/<themeName>/audio/sounds.json
// names a description for every one of the 44 slots:
//
//   { "slots": { "levelMusic": "level_music.json",                  a file in the same folder
//                "coinCollect": { "score": { ... }, "maxSeconds": 0.8, "peak": 0.8 },
//                "ballRolling": { "synth": { ... } },
//                "explosion":   { "mix": [ { "synth": ... }, { "score": ..., "delay": 0.02 } ] } } }
//
// A description is an object with exactly one of "score" (ParseScore), "synth" or "mix" (a
// list of descriptions summed), plus the finishing steps of ClipRecipe: "delay", "maxSeconds",
// "fadeOut", "peak", "gain", "loudness". A file holds one description.
//
// A synthesised sound, rendered by the engine's Synth:
//
//   { "preset": "rolling" | "whoosh" | "click" | "explosion",   optional starting point, with
//     "seconds": 2.0, "pitch": 1.0,                              its arguments
//     "length": 0.3, "seed": 7, "loop": false, "crossfade": 0.05, "peak": 0.8,
//     "layers": [ { "wave": "white" | "pink" | "brown" | "sine" | "triangle" | "square" | "saw",
//                   "frequency": 440 or [[seconds, Hz], ...], "level": 1, "start": 0, "gate": 0.01,
//                   "attack": 0.005, "decay": 0, "sustain": 1, "release": 0.05,
//                   "filter": "none" | "lowpass1" | "highpass1" | "lowpass" | "highpass" | "bandpass",
//                   "cutoff": 1000 or [[seconds, Hz], ...], "q": 0.707,
//                   "tremoloRate": 0, "tremoloDepth": 0 } ] }
//
// Fields given override the preset's; "layers" replaces its layers.
ClipRecipe ParseClipRecipe(const Json& description, const std::filesystem::path& folder);
engine::audio::SynthSound ParseSynth(const Json& synth);

struct ThemeAudioDescription {
    // By slot index; empty where the slot is not described or its description failed.
    std::array<std::optional<ClipRecipe>, ThemeSounds::SLOT_COUNT> recipes;
    // One line per fault found: a missing file, a bad description, an unknown or missing
    // slot, a looping slot described as a one-shot or the other way round.
    std::vector<std::string> problems;
};

// Reads <audioFolder>/sounds.json and every file it names. Never throws: faults become
// problems and leave their slots empty (those sounds stay silent).
ThemeAudioDescription LoadThemeAudioDescription(const std::filesystem::path& audioFolder);

}  // namespace audio
