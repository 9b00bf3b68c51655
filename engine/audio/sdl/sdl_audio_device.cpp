#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace engine::audio {

namespace {

// Sound libraries below SDL (ALSA above all) write their own complaints to stderr while SDL
// probes for a card, eight lines on a machine without one. They are kept off the terminal
// while the card is opened; the game says what matters in one line of its own afterwards.
// Only the opening is muted, a tenth of a second at start.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int devnull = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && devnull >= 0) dup2(devnull, STDERR_FILENO);
        if (devnull >= 0) close(devnull);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

void SaySoundIsOff(const char* why) {
    std::string reason = why && *why ? why : "no audio device";
    std::fprintf(stderr, "gizmodrome: sound is off (%s)\n", reason.c_str());
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int voiceCount) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(voiceCount));
    if (!device->OpenOutput()) {
        return nullptr;
    }
    return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenInBackground(int voiceCount) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(voiceCount));
    SdlAudioDevice* opening = device.get();
    try {
        device->opener_ = std::thread([opening] { opening->OpenOutput(); });
    } catch (const std::system_error&) {
        device->OpenOutput();  // no thread to be had: open it here
    }
    return device;
}

bool SdlAudioDevice::OpenOutput() {
    std::string failure;
    bool open = false;
    {
        QuietStderr quiet;
        open = OpenCard(failure);
    }
    if (!open) SaySoundIsOff(failure.c_str());
    return open;
}

bool SdlAudioDevice::OpenCard(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        state_ = State::Failed;
        return false;
    }
    initialised_ = true;
    SdlAudioDevice* device = this;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = device;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the card's own format, so the mixer always runs at
    // SAMPLE_RATE and clip lengths in frames mean the same on every machine.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        failure = SDL_GetError();
        state_ = State::Failed;
        return false;  // the destructor balances SDL_InitSubSystem
    }
    // The card takes over moving the play heads from here.
    state_ = State::Open;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_.joinable()) {
        opener_.join();
    }
    // Closing waits for a running callback to return, so the mixer is not in use after this.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Advance(double seconds) {
    if (state_ != State::Open) {
        AdvanceByTime(seconds);  // no card (yet): time moves the play heads
    }
    mixer_.ReleaseFinished();
}

void SdlAudioDevice::Callback(void* user, std::uint8_t* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(user);
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::audio
