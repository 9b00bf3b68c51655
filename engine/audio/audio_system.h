#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/system.h"

namespace engine {
class Runtime;
}

namespace engine::audio {

// The runtime's sound: owns the audio device (a sound card, or the null device headless) and
// moves its play heads on once per frame by the frame's real duration.
class AudioSystem : public System {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    // The runtime's audio system, or null when it has none.
    static AudioSystem* Of(const Runtime& runtime);
    // The runtime's audio system; adds one on the null device when it has none (tests, tools).
    static AudioSystem& Ensure(Runtime& runtime);

    AudioDevice& device() { return *device_; }
    Mixer& mixer() { return device_->GetMixer(); }

    void BeginFrame(Runtime& runtime) override;

private:
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine::audio
