#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

namespace engine::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int voiceCount) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(voiceCount));
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the card's own format, so the mixer always runs at
    // SAMPLE_RATE and clip lengths in frames mean the same on every machine.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->device_ == 0) {
        return nullptr;  // the destructor balances SDL_InitSubSystem
    }
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback to return, so the mixer is not in use after this.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Advance(double /*seconds*/) { mixer_.ReleaseFinished(); }

void SdlAudioDevice::Callback(void* user, std::uint8_t* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(user);
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::audio
