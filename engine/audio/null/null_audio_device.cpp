#include "engine/audio/null/null_audio_device.h"

#include <cmath>

namespace engine::audio {

void NullAudioDevice::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        carry_ += seconds * SAMPLE_RATE;
        const double whole = std::floor(carry_);
        carry_ -= whole;
        const auto frames = static_cast<std::size_t>(whole);
        mixer_.Advance(frames);
        framesAdvanced_ += frames;
    }
    mixer_.ReleaseFinished();
}

}  // namespace engine::audio
