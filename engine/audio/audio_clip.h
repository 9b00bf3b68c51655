#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sample_buffer.h"

namespace engine::audio {

class AudioClip;

// Clips are immutable once made and shared between every voice that plays them; the last
// owner frees the samples. The game compares clips by pointer ("the same clip object").
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A buffer of signed 16-bit PCM samples, mono or stereo interleaved (left, right, left, ...),
// at its own sample rate. The mixer resamples to the device rate. A sample s stands for the
// level s / FULL_SCALE (so 32767 is +1 and -32767 is -1; -32768 sits just below -1), the same
// steps the clip cache stores, so a clip goes to disk and back byte for byte. Half the memory
// of float samples and no audible difference: the rounding is 96 dB below full scale.
class AudioClip {
public:
    static constexpr float FULL_SCALE = 32767.0f;

    // Rounds each float sample to the nearest 16-bit step (after clamping to -1..1). Returns
    // nothing when channels is not 1 or 2 or sampleRate is not positive. A trailing partial
    // frame (samples.size() not a multiple of channels) is dropped.
    static AudioClipPtr Create(std::vector<float> samples, int channels, int sampleRate,
                               std::string name = {});
    static AudioClipPtr Create(const SampleBuffer& buffer, std::string name = {});
    // Takes 16-bit samples as they are (the clip cache's files hold exactly these).
    static AudioClipPtr FromPcm16(std::vector<std::int16_t> samples, int channels, int sampleRate,
                                  std::string name = {});

    // The 16-bit step nearest to `sample`, clamped to -1..1 (NaN is silence).
    static std::int16_t ToPcm16(float sample);
    // The level of a 16-bit step: exactly pcm / FULL_SCALE.
    static float ToFloat(std::int16_t pcm) { return static_cast<float>(pcm) / FULL_SCALE; }

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Frames (one sample per channel) in the clip.
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    // Interleaved samples, Frames() * Channels() of them.
    const std::vector<std::int16_t>& Pcm() const { return samples_; }
    const std::int16_t* Data() const { return samples_.data(); }
    // Bytes of sample memory the clip holds.
    std::size_t SampleBytes() const { return samples_.size() * sizeof(std::int16_t); }
    // Level of `channel` at `frame`; a mono clip answers its one channel for both sides.
    float At(std::size_t frame, int channel) const {
        return ToFloat(samples_[frame * static_cast<std::size_t>(channels_) + (channels_ == 2 ? channel : 0)]);
    }
    // Every sample as a level, interleaved (for tools and tests; the game never needs it).
    std::vector<float> Samples() const;
    // A label for logs and tools ("demo tune", "whoosh"); not used for identity.
    const std::string& Name() const { return name_; }

    // Largest absolute level.
    float Peak() const;
    // Root mean square over all samples.
    double Rms() const;

    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate, std::string name);

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
    std::string name_;
};

}  // namespace engine::audio
