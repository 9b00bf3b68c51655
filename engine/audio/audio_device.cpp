#include "engine/audio/audio_device.h"

#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/sdl/sdl_audio_device.h"

namespace engine::audio {

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, int voiceCount) {
    if (!headless) {
        if (std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open(voiceCount)) {
            return device;
        }
    }
    return std::make_unique<NullAudioDevice>(voiceCount);
}

}  // namespace engine::audio
