#include "engine/audio/audio_system.h"

#include "engine/core/runtime.h"

namespace engine::audio {

AudioSystem* AudioSystem::Of(const Runtime& runtime) { return runtime.GetSystem<AudioSystem>(); }

void AudioSystem::BeginFrame(Runtime& runtime) { device_->Advance(runtime.time().unscaledDeltaTime()); }

}  // namespace engine::audio
