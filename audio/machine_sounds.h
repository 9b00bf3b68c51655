#pragma once

#include <cstdint>

#include "engine/audio/synth/synth_sound.h"

namespace audio {

// Ready-made effects for the game's machines, as synthesiser descriptions a theme's sound
// recipes start from and tweak.
// All render with Synth::Render; loops are steady and seamless.

// A marble rolling on a track: a low, pulsing rumble with a little grit, `seconds` long, looping.
// Play it looped and follow the marble's speed with volume and pitch.
engine::audio::SynthSound RollingSound(double seconds = 2.0, std::uint64_t seed = 1);
// Air rushing past: band-passed noise sweeping up and back down, `seconds` long.
engine::audio::SynthSound WhooshSound(double seconds = 0.5, std::uint64_t seed = 2);
// A short mechanical click (a switch tipping, a button): a falling ping and a tick of noise.
engine::audio::SynthSound ClickSound(double pitch = 1.0, std::uint64_t seed = 3);
// A burst: a thump and a roar of noise that darkens as it fades, `seconds` long.
engine::audio::SynthSound ExplosionSound(double seconds = 1.5, std::uint64_t seed = 4);

}  // namespace audio
