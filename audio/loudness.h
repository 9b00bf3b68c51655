#pragma once

#include "engine/audio/sample_buffer.h"

namespace audio {

// Brings a clip to a loudness (its RMS level in dB below full scale) while no sample goes past
// `ceiling`: the clip is scaled to the level, and the peaks that would then pass the ceiling are
// held under it by a gain that dips just before them and recovers after (5 ms down, 150 ms up,
// never a step, so no click). A loop's gain runs on across its seam. Two rounds, as the dips take
// a little of the level back; a clip of silence is left as it is. Used where an arrangement of
// plucked and struck instruments, scaled to its peak alone, would sound quieter than its
// neighbours.
void MatchLoudness(engine::audio::SampleBuffer& buffer, double loudnessDb, double ceiling, bool loop);

// The clip's RMS level in dB below full scale (-inf for silence).
double LoudnessDb(const engine::audio::SampleBuffer& buffer);

}  // namespace audio
