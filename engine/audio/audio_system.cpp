/*
 * Finds or adds the runtime's audio system and hands the unscaled frame time to its device.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/runtime.h"

namespace engine::audio {

AudioSystem* AudioSystem::Of(const Runtime& runtime) { return runtime.GetSystem<AudioSystem>(); }

AudioSystem& AudioSystem::Ensure(Runtime& runtime) {
    // An existing system is kept, whichever device it has.
    if (AudioSystem* existing = Of(runtime)) return *existing;
    return runtime.AddSystem(std::make_unique<AudioSystem>(CreateAudioDevice(true)));
}

void AudioSystem::BeginFrame(Runtime& runtime) { device_->Advance(runtime.time().unscaledDeltaTime()); }

}  // namespace engine::audio
