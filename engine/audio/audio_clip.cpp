/*
 * Holds sound as 16-bit steps and measures its level. Both Create forms end in FromPcm16,
 * converting floats through ToPcm16 on the way; the constructor then trims to whole frames. It
 * checks nothing itself and needs a channel count above zero, which FromPcm16 ensures.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine::audio {

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate),
      name_(std::move(name)) {
    // Seven stereo samples become six: 7 - 7 % 2.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    if (samples_.capacity() > samples_.size() + samples_.size() / 8) {
        samples_.shrink_to_fit();  // clips live long: do not keep a builder's spare room
    }
}

std::int16_t AudioClip::ToPcm16(float sample) {
    // Must come first: clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(sample)) {
        return 0;
    }
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE;
    // The cast cuts towards zero, so half a step is added away from zero first: 0.5 scales to
    // 16383.5 and becomes 16384, and -0.5 becomes -16384.
    return static_cast<std::int16_t>(static_cast<int>(scaled + (scaled < 0.0f ? -0.5f : 0.5f)));
}

AudioClipPtr AudioClip::FromPcm16(std::vector<std::int16_t> samples, int channels, int sampleRate,
                                  std::string name) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(samples), channels, sampleRate, std::move(name));
}

AudioClipPtr AudioClip::Create(std::vector<float> samples, int channels, int sampleRate,
                               std::string name) {
    return Create(SampleBuffer{std::move(samples), channels, sampleRate}, std::move(name));
}

AudioClipPtr AudioClip::Create(const SampleBuffer& buffer, std::string name) {
    // Checked before converting, so a refused buffer costs no work.
    if ((buffer.channels != 1 && buffer.channels != 2) || buffer.sampleRate <= 0) {
        return nullptr;
    }
    std::vector<std::int16_t> pcm(buffer.samples.size());
    std::transform(buffer.samples.begin(), buffer.samples.end(), pcm.begin(), ToPcm16);
    return FromPcm16(std::move(pcm), buffer.channels, buffer.sampleRate, std::move(name));
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> levels(samples_.size());
    std::transform(samples_.begin(), samples_.end(), levels.begin(), ToFloat);
    return levels;
}

float AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t sample : samples_) {
        // Widened to int, where the 32768 from a sample of -32768 fits; the peak can thus sit just
        // above 1.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(peak) / FULL_SCALE;
}

double AudioClip::Rms() const {
    // An empty clip would otherwise divide zero by zero.
    if (samples_.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::int16_t sample : samples_) {
        const double level = ToFloat(sample);
        sum += level * level;
    }
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

}  // namespace engine::audio
