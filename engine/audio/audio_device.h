#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/mixer.h"

namespace engine::audio {

// Where the mix goes: a sound card through SDL, or nowhere (headless). Either way the device
// owns the Mixer the game plays its voices on, and play heads move at the same pace, so "is
// playing", loops and endings behave the same with and without a sound card.
class AudioDevice {
public:
    // Every device mixes at this rate, in Hz, stereo float; SDL converts if the card differs.
    static constexpr int SAMPLE_RATE = 48000;

    explicit AudioDevice(int voiceCount) : mixer_(SAMPLE_RATE, voiceCount) {}
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Mixer& GetMixer() { return mixer_; }
    const Mixer& GetMixer() const { return mixer_; }

    // "sdl" or "null".
    virtual std::string_view Name() const = 0;
    // Main loop, once per frame, with the frame's real duration in seconds (not scaled by the
    // game's time scale: sound keeps its pace when the game pauses or fast-forwards). The null
    // device moves the play heads on by that much; the SDL device's play heads move on the
    // audio thread, and both let go of the clips of voices that have ended.
    virtual void Advance(double seconds) = 0;

protected:
    Mixer mixer_;
};

// The SDL device, or the null device when `headless` is set or SDL cannot open a sound card.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, int voiceCount = Mixer::DEFAULT_VOICES);

}  // namespace engine::audio
