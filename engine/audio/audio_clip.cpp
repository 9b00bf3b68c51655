#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate),
      name_(std::move(name)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    if (samples_.capacity() > samples_.size() + samples_.size() / 8) {
        samples_.shrink_to_fit();  // clips live long: do not keep a builder's spare room
    }
}

AudioClipPtr AudioClip::Create(std::vector<float> samples, int channels, int sampleRate,
                               std::string name) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(samples), channels, sampleRate,
                                             std::move(name));
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : samples_) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

double AudioClip::Rms() const {
    if (samples_.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float sample : samples_) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

}  // namespace engine::audio
