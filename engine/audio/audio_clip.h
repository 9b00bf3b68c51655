#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip;

// Clips are immutable once made and shared between every voice that plays them; the last
// owner frees the samples. The game compares clips by pointer ("the same clip object").
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A buffer of PCM samples: 32-bit float, nominally in -1..1, mono or stereo interleaved
// (left, right, left, ...), at its own sample rate. The mixer resamples to the device rate.
class AudioClip {
public:
    // Returns nothing when channels is not 1 or 2 or sampleRate is not positive. A trailing
    // partial frame (samples.size() not a multiple of channels) is dropped.
    static AudioClipPtr Create(std::vector<float> samples, int channels, int sampleRate,
                               std::string name = {});

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Frames (one sample per channel) in the clip.
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    // Interleaved samples, Frames() * Channels() of them.
    const std::vector<float>& Samples() const { return samples_; }
    const float* Data() const { return samples_.data(); }
    // Sample of `channel` at `frame`; a mono clip answers its one channel for both sides.
    float At(std::size_t frame, int channel) const {
        return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }
    // A label for logs and tools ("demo tune", "whoosh"); not used for identity.
    const std::string& Name() const { return name_; }

    // Largest absolute sample value.
    float Peak() const;
    // Root mean square over all samples.
    double Rms() const;

    AudioClip(std::vector<float> samples, int channels, int sampleRate, std::string name);

private:
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
    std::string name_;
};

}  // namespace engine::audio
