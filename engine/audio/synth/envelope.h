#pragma once

namespace engine::audio {

// Attack-decay-sustain-release loudness shape, times in seconds, levels 0..1. The gate is how
// long the sound is held: attack rises linearly from 0 to 1, decay falls to `sustain`, the
// level holds until the gate closes, then release falls to 0. Decay and release are
// exponential (as struck and plucked things fade) and land exactly on their target, reaching
// -60 dB of the way at the end of the segment. A gate that closes during the attack or decay
// releases from the level reached.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;

    // Loudness at `time` seconds after the start, with the gate open for `gate` seconds.
    double LevelAt(double time, double gate) const;
    // When the sound has faded to nothing: gate + release.
    double End(double gate) const;
};

}  // namespace engine::audio
