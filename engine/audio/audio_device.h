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
    // Moves every play head on by the device frames `seconds` come to, as a sound card would
    // have consumed them; fractions of a frame are carried to the next call. Seconds that are
    // negative or not finite are ignored. The frames moved.
    std::size_t AdvanceByTime(double seconds);

    Mixer mixer_;

private:
    double carry_ = 0.0;
};

// The null device when `headless` is set; else the SDL device, which opens the sound card on a
// thread of its own (it can take a tenth of a second, which the first frame need not wait
// for) and moves the play heads as the null device does until it is open, or for good when
// SDL cannot open a card.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, int voiceCount = Mixer::DEFAULT_VOICES);

}  // namespace engine::audio
