#include "audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace audio {
namespace {

constexpr double ATTACK_SECONDS = 0.005;
constexpr double RELEASE_SECONDS = 0.150;
constexpr int ROUNDS = 2;

// The gain of every frame: at most what keeps the frame under the ceiling, and moving by no
// more than a full swing over the attack time on the way down and the release time on the way
// up. A pass backwards lets the gain fall ahead of a peak, a pass forwards lets it rise after;
// a loop takes both passes twice round, so its last frame leads into its first.
std::vector<float> LimiterGain(const engine::audio::SampleBuffer& buffer, double ceiling, bool loop) {
    const std::size_t frames = buffer.Frames();
    const auto channels = static_cast<std::size_t>(buffer.channels);
    std::vector<float> gain(frames, 1.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(buffer.samples[f * channels + c]));
        if (peak > ceiling) gain[f] = static_cast<float>(ceiling / peak);
    }
    const auto down = static_cast<float>(1.0 / (ATTACK_SECONDS * buffer.sampleRate));
    const auto up = static_cast<float>(1.0 / (RELEASE_SECONDS * buffer.sampleRate));
    const std::size_t steps = loop ? 2 * frames : frames;
    for (std::size_t s = 1; s < steps; ++s) {  // backwards: fall ahead of a peak
        const std::size_t f = (2 * frames - 1 - s) % frames;
        gain[f] = std::min(gain[f], gain[(f + 1) % frames] + down);
    }
    for (std::size_t s = 1; s < steps; ++s) {  // forwards: rise slowly after it
        const std::size_t f = s % frames;
        gain[f] = std::min(gain[f], gain[(f + frames - 1) % frames] + up);
    }
    return gain;
}

}  // namespace

double LoudnessDb(const engine::audio::SampleBuffer& buffer) {
    if (buffer.samples.empty()) return -std::numeric_limits<double>::infinity();
    double sum = 0.0;
    for (float s : buffer.samples) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(buffer.samples.size()));
    return rms > 0.0 ? 20.0 * std::log10(rms) : -std::numeric_limits<double>::infinity();
}

void MatchLoudness(engine::audio::SampleBuffer& buffer, double loudnessDb, double ceiling, bool loop) {
    const auto channels = static_cast<std::size_t>(buffer.channels);
    for (int round = 0; round < ROUNDS; ++round) {
        const double level = LoudnessDb(buffer);
        if (!std::isfinite(level)) return;
        const auto scale = static_cast<float>(std::pow(10.0, (loudnessDb - level) / 20.0));
        for (float& s : buffer.samples) s *= scale;
        const std::vector<float> gain = LimiterGain(buffer, ceiling, loop);
        for (std::size_t f = 0; f < gain.size(); ++f) {
            for (std::size_t c = 0; c < channels; ++c) buffer.samples[f * channels + c] *= gain[f];
        }
    }
}

}  // namespace audio
