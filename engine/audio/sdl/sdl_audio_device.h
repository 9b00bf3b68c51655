#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine::audio {

// A sound card opened through SDL: 48000 Hz, stereo, float, 1024-frame blocks (21 ms). SDL's
// audio thread calls the Mixer for every block; the main loop only changes voices.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int BLOCK_FRAMES = 1024;

    // Opens the default output and starts it; nothing when SDL has no usable audio device.
    static std::unique_ptr<SdlAudioDevice> Open(int voiceCount = Mixer::DEFAULT_VOICES);
    // Stops the audio thread before the mixer goes away.
    ~SdlAudioDevice() override;

    std::string_view Name() const override { return "sdl"; }
    void Advance(double seconds) override;

private:
    explicit SdlAudioDevice(int voiceCount) : AudioDevice(voiceCount) {}
    static void Callback(void* user, std::uint8_t* stream, int length);

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
};

}  // namespace engine::audio
