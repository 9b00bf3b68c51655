#pragma once

#include "audio/content_error.h"
#include "audio/phrase_parser.h"
#include "engine/audio/note_sequence.h"

namespace audio {

// The notation the themes write their songs, stingers and instrument effects in, turned into a
// NoteSequence for the SoundFont renderer. A score:
//
//   { "tempo": 100,             beats per minute
//     "beatsPerBar": 4,         (4)
//     "loop": true,             the form repeats seamlessly (false: a one-shot that rings out)
//     "swing": 0.1,             beats by which off-beat eighths come late (0)
//     "parts": { "melody": { "program": 12, "volume": 0.8, "pan": -0.2, "velocity": 90,
//                            "gate": 0.9, "transpose": 0, "humanize": 6, "swing": 0.1,
//                            "channel": 0, "drums": false, "notes": ... }, ... },
//     "phrases": { "a": "e5:1/2 g5 c6:1 | r:2", "beat": { "grid": 4, "rows": {...} } },
//     "sections": { "A": { "bars": 8, "melody": ["a", "a+5"], "drums": "beat",
//                          "dynamics": { "drums": 0.7 } } },
//     "form": ["A", "B", "A"] }
//
// Parts: a General MIDI program each (on "drums" parts, the kit: 0 standard, 24 electronic,
// 25 TR-808, 32 jazz, 40 brush) and a channel of their own in the order written (drums share
// the percussion channel). "velocity" is the part's normal loudness 1..127, "gate" the share
// of each note's length the key is held, "humanize" a repeatable ± spread of velocities.
//
// Melodic phrases are tokens: a pitch ("c4" is middle C, "f#3", "bb5"), a chord ("c4+e4+g4"),
// a drum name ("kick", "snare", "chh", "ohh", "ride", "crash", "rim", "clap", "wood", ...; see
// DrumKey), a MIDI key number, or "r" for a rest; then optionally ":length" in beats ("1/2",
// "3", "0.75"; a length carries over to the following tokens, 1 at the start), "!velocity",
// "^" (accent), "'" (staccato) or "~" (held full length). "|" marks bars and is skipped.
//
// Grid phrases are step patterns: { "grid": steps per beat, "rows": { "kick": "x...x...",
// "e4+g4": "x-.x" }, "beats": length (else the longest row) } where "x" strikes at the part's
// velocity, "X" accented, "o" soft, "g" ghost, "-" holds the previous strike a step longer
// and "." rests; spaces and "|" are skipped.
//
// Sections give each part a list of phrases (a name, a name with a transposition "a+5" /
// "a-12", or "rest:N" beats), played in turn and from the top again until the section's bars
// are full; a phrase running past the end is cut there. "dynamics" scales a part's velocities
// in that section. Without a "form", each part plays its own "notes" (a melodic text or grid)
// once from the start: the short form for instrument effects.
engine::audio::NoteSequence ParseScore(const Json& score);

}  // namespace audio
