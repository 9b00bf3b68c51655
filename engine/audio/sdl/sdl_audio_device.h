#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_device.h"

namespace engine::audio {

// A sound card opened through SDL: 48000 Hz, stereo, float, 1024-frame blocks (21 ms). SDL's
// audio thread calls the Mixer for every block; the main loop only changes voices.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int BLOCK_FRAMES = 1024;

    // Opens the default output and starts it; nothing when SDL has no usable audio device.
    static std::unique_ptr<SdlAudioDevice> Open(int voiceCount = Mixer::DEFAULT_VOICES);
    // A device at once, whose output opens on a thread of its own; until then (for good when
    // it cannot open) Advance moves the play heads as the null device does.
    static std::unique_ptr<SdlAudioDevice> OpenInBackground(int voiceCount = Mixer::DEFAULT_VOICES);
    // Waits for the opening, then stops the audio thread before the mixer goes away.
    ~SdlAudioDevice() override;

    // "sdl" once the output is open, "null" before and when it could not be opened.
    std::string_view Name() const override { return state_ == State::Open ? "sdl" : "null"; }
    void Advance(double seconds) override;

private:
    explicit SdlAudioDevice(int voiceCount) : AudioDevice(voiceCount) {}
    static void Callback(void* user, std::uint8_t* stream, int length);
    // Opens and starts the output; false when SDL cannot, after one line on stderr saying
    // that sound is off and why.
    bool OpenOutput();
    // The opening itself; on failure `failure` holds SDL's reason.
    bool OpenCard(std::string& failure);

    enum class State { Opening, Open, Failed };
    std::atomic<State> state_{State::Opening};
    bool initialised_ = false;  // SDL's audio subsystem, to be quit again
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
    std::thread opener_;
};

}  // namespace engine::audio
