#pragma once

#include "engine/audio/note_sequence.h"

namespace engine::audio {

// A cheerful four-part tune (piano melody, string pad, bass, drums) at 112 beats per minute,
// `bars` bars of four beats long: the material of the audio render tool, the benchmarks and the
// tests, standing in for a theme's song. With `loop`, the sequence is a seamless loop of
// exactly `bars` bars. 14 bars last 30 s.
NoteSequence DemoTune(int bars = 14, bool loop = false);

}  // namespace engine::audio
