#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/note_sequence.h"
#include "engine/audio/synth/synth_sound.h"

namespace audio {

// How one theme clip is made: notes for the General MIDI instruments, a synthesised sound, or
// a mix of other recipes, then finished by a few plain steps. What the theme's content files
// describe (RecipeParser) and what the clip cache keys its files by (Hash).
struct ClipRecipe {
    enum class Kind { Notes, Synth, Mix };

    Kind kind = Kind::Synth;
    engine::audio::NoteSequence notes;  // Kind::Notes
    engine::audio::SynthSound synth;    // Kind::Synth
    std::vector<ClipRecipe> mix;        // Kind::Mix: summed, each with its own finishing steps

    // Finishing, in this order. Seconds of silence put before the sound (within a mix: where
    // the part enters).
    double delay = 0.0;
    // More than 0: the sound is cut at this many seconds, fading out over `fadeOut` seconds
    // before the cut (a reverb tail that would ring for seconds is kept short). Not for loops.
    double maxSeconds = 0.0;
    double fadeOut = 0.02;
    // More than 0: scaled so its peak is exactly this (0..1).
    double peak = 0.0;
    // Then multiplied by this.
    double gain = 1.0;
    // Below 0: then brought to this RMS level in dB, its peaks held under `peak` (or 0.95).
    double loudness = 0.0;

    // The clip repeats seamlessly: a note loop or a synthesised loop.
    bool IsLoop() const;
    // Whether any part is rendered with the SoundFont (its path then belongs to the cache key).
    bool UsesSoundFont() const;
    // A digest of everything above that changes the samples.
    std::uint64_t Hash() const;
};

// A digest of every field of a synthesised sound.
std::uint64_t HashSynthSound(const engine::audio::SynthSound& sound);

}  // namespace audio
