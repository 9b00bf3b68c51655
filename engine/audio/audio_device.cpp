#include "engine/audio/audio_device.h"

#include <cmath>

#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/sdl/sdl_audio_device.h"

namespace engine::audio {

std::size_t AudioDevice::AdvanceByTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
    carry_ += seconds * SAMPLE_RATE;
    // The tolerance absorbs rounding in the sum, so that 144 frames of 1/144 s come to
    // exactly one second of device frames rather than one frame short.
    const double whole = std::floor(carry_ + 1.0e-6);
    carry_ -= whole;
    const auto frames = static_cast<std::size_t>(whole);
    mixer_.Advance(frames);
    return frames;
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, int voiceCount) {
    if (!headless) return SdlAudioDevice::OpenInBackground(voiceCount);
    return std::make_unique<NullAudioDevice>(voiceCount);
}

}  // namespace engine::audio
