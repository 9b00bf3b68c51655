#pragma once

#include <atomic>
#include <string>

#include "audio/clip_recipe.h"
#include "audio/clip_renderer.h"

namespace audio {

// Makes the clip a recipe describes: renders its source (or every part of a mix, summed), then
// runs the finishing steps, and finally rounds every sample to 16-bit resolution, exactly as
// the clip cache stores it, so a clip read back from the cache equals the one first rendered.
// Nothing when a source cannot be rendered.
// A cancel flag set by another thread stops a render of notes early (nothing is produced).
engine::audio::AudioClipPtr ProduceClip(const ClipRecipe& recipe, ClipRenderer& renderer,
                                        const std::string& name,
                                        const std::atomic<bool>* cancel = nullptr);

// Rounds a sample to the nearest of the 65535 levels of a 16-bit file (after clamping to
// -1..1): what the cache stores, as a whole number of 1/32767 steps.
inline float Quantise(float sample) {
    const float clamped = sample < -1.0f ? -1.0f : (sample > 1.0f ? 1.0f : sample);
    const float scaled = clamped * 32767.0f;
    return static_cast<float>(static_cast<int>(scaled + (scaled < 0.0f ? -0.5f : 0.5f))) / 32767.0f;
}

}  // namespace audio
