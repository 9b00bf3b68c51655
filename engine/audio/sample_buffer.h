#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::audio {

// Float samples on their way to becoming a clip: what the synthesisers render and the sound
// recipes edit (mix, delay, trim, gain, normalise) before the result is rounded to the 16-bit
// samples an AudioClip holds. Interleaved (left, right, left, ...) when stereo; values may go
// past -1..1 until the last gain step brings them back.
struct SampleBuffer {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 48000;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    const std::vector<float>& Samples() const { return samples; }
    // Sample of `channel` at `frame`; a mono buffer answers its one channel for both sides.
    float At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + (channels == 2 ? channel : 0)];
    }
    // Largest absolute sample value.
    float Peak() const {
        float peak = 0.0f;
        for (float sample : samples) peak = std::fmax(peak, std::fabs(sample));
        return peak;
    }
    // Root mean square over all samples.
    double Rms() const {
        double sum = 0.0;
        for (float sample : samples) sum += static_cast<double>(sample) * sample;
        return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    }
};

}  // namespace engine::audio
