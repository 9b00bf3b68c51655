#include "engine/audio/null/null_audio_device.h"

#include <cmath>

namespace engine::audio {

void NullAudioDevice::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        carry_ += seconds * SAMPLE_RATE;
        // The tolerance absorbs rounding in the sum, so that 144 frames of 1/144 s come to
        // exactly one second of device frames rather than one frame short.
        const double whole = std::floor(carry_ + 1.0e-6);
        carry_ -= whole;
        const auto frames = static_cast<std::size_t>(whole);
        mixer_.Advance(frames);
        framesAdvanced_ += frames;
    }
    mixer_.ReleaseFinished();
}

}  // namespace engine::audio
