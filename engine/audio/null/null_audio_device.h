#pragma once

#include "engine/audio/audio_device.h"

namespace engine::audio {

// No sound card: the main loop's Advance moves every play head on by the same number of device
// frames a sound card would have consumed in that time, so voices start, loop and end on the
// same frames as with the SDL device. Nothing is mixed, which keeps headless runs cheap.
class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int voiceCount = Mixer::DEFAULT_VOICES) : AudioDevice(voiceCount) {}

    std::string_view Name() const override { return "null"; }
    // Seconds that are negative or not finite are ignored. Fractions of a frame are carried
    // over to the next call, so many short frames add up to exactly the right frame count.
    void Advance(double seconds) override;

    // Device frames advanced so far.
    std::uint64_t FramesAdvanced() const { return framesAdvanced_; }

private:
    std::uint64_t framesAdvanced_ = 0;
};

}  // namespace engine::audio
