/*
 * Moves time on first, so voices ending now are released at once.
 */
#include "engine/audio/null/null_audio_device.h"

#include <cmath>

namespace engine::audio {

void NullAudioDevice::Advance(double seconds) {
    framesAdvanced_ += AdvanceByTime(seconds);
    mixer_.ReleaseFinished();
}

}  // namespace engine::audio
