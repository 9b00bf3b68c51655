#pragma once

#include <atomic>
#include <string>

#include "audio/clip_recipe.h"
#include "audio/clip_renderer.h"
#include "engine/audio/audio_clip.h"

namespace audio {

// Makes the clip a recipe describes: renders its source (or every part of a mix, summed), then
// runs the finishing steps on the float samples, and finally rounds every sample to the 16-bit
// steps a clip holds, which the clip cache stores as they are, so a clip read back from the
// cache equals the one first rendered. Nothing when a source cannot be rendered.
// A cancel flag set by another thread stops a render of notes early (nothing is produced).
engine::audio::AudioClipPtr ProduceClip(const ClipRecipe& recipe, ClipRenderer& renderer,
                                        const std::string& name,
                                        const std::atomic<bool>* cancel = nullptr);

// Rounds a sample to the nearest of the 65535 levels of a 16-bit clip (after clamping to
// -1..1): what a clip holds, as a whole number of 1/32767 steps.
inline float Quantise(float sample) {
    return engine::audio::AudioClip::ToFloat(engine::audio::AudioClip::ToPcm16(sample));
}

}  // namespace audio
