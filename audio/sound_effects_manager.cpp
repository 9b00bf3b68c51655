/*
 * Plays short effects on a ring of voices and one looping noise on a voice of its own. Effects go
 * through PlaySoundEffect, which takes the voice at nextSlot and moves on, while the noise methods
 * reuse their single voice. Volume is worked out from the effects setting as a sound starts, and
 * is not updated here afterwards.
 */
#include "audio/sound_effects_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"

namespace audio {

// At least one voice must exist, because PlaySoundEffect indexes the pool and takes nextSlot
// modulo its size.
SoundEffectsManager::SoundEffectsManager(AudioContext& context, engine::audio::Mixer& mixer,
                                         int slots)
    : backgroundNoise(mixer), numAudioSourceSlots(std::max(slots, 1)), context_(context) {
    backgroundNoise.SetKeep(true);
    backgroundNoise.SetLoop(true);
    audioSourceSlots.reserve(static_cast<std::size_t>(numAudioSourceSlots));
    for (int i = 0; i < numAudioSourceSlots; ++i) {
        audioSourceSlots.emplace_back(mixer);
    }
}

// Maps the setting from 0..100 to 0..1, so 50 gives 0.5; values outside are clamped.
float SoundEffectsManager::EffectsSetting() const {
    return std::clamp(context_.GetSoundEffectsVolume() / 100.0f, 0.0f, 1.0f);
}

void SoundEffectsManager::PlaySoundEffect(const engine::audio::AudioClipPtr& clip, float volume,
                                          float pitch, float stereoPan) {
    // Returns before nextSlot moves, so an effect that is not played uses up no voice.
    if (context_.IsFastForwarding() || !clip) {
        return;
    }
    AudioSource& voice = audioSourceSlots[static_cast<std::size_t>(nextSlot)];
    if (voice.clip() && voice.isPlaying()) {
        voice.Stop();  // every voice busy: the oldest effect gives way
    }
    voice.SetClip(clip);
    voice.SetVolume(EffectsSetting() * volume);
    voice.SetPitch(pitch);
    voice.SetPan(stereoPan);
    voice.Play();
    // With 12 voices, slot 11 is followed by 0.
    nextSlot = (nextSlot + 1) % numAudioSourceSlots;
}

void SoundEffectsManager::PlayUIClick() {
    if (const ThemeSounds* sounds = Sounds()) {
        PlaySoundEffect(sounds->uiButtonClick, 1.0f, 1.0f, 0.0f);
    }
}

void SoundEffectsManager::PlayUnallowedSoundEffect() {
    if (const ThemeSounds* sounds = Sounds()) {
        PlaySoundEffect(sounds->matchReset, 0.8f, 1.0f, 0.0f);
    }
}

engine::audio::AudioClipPtr SoundEffectsManager::GetRandomAudioClip(
    std::span<const engine::audio::AudioClipPtr> clips) {
    if (clips.empty()) {
        return nullptr;
    }
    // Not reached for an empty list, which thus draws no random number.
    const int index = runtime().random().Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(index)];
}

void SoundEffectsManager::StartBackgroundNoise(engine::audio::AudioClipPtr clip, float volume) {
    StopBackgroundNoise();
    backgroundNoise.SetClip(std::move(clip));
    backgroundNoise.SetVolume(EffectsSetting() * volume);
    backgroundNoise.SetPitch(1.0f);
    backgroundNoise.SetPan(0.0f);
    backgroundNoise.SetLoop(true);
    backgroundNoise.Play();
}

void SoundEffectsManager::StopBackgroundNoise() {
    if (backgroundNoise.clip() && backgroundNoise.isPlaying()) {
        backgroundNoise.Stop();
    }
    backgroundNoise.SetClip(nullptr);
}

void SoundEffectsManager::StartFastForwardNoise() {
    const ThemeSounds* sounds = Sounds();
    // Without a theme the null clip still ends any noise that was playing.
    StartBackgroundNoise(sounds != nullptr ? sounds->fastForward : nullptr, FAST_FORWARD_NOISE_VOLUME);
}

}  // namespace audio
