#pragma once

#include <span>
#include <vector>

#include "audio/audio_context.h"
#include "audio/audio_source.h"
#include "engine/core/component.h"

namespace audio {

// Plays the game's short effects on a fixed pool of voices taken in turn (when all are busy,
// the oldest effect is cut off for the new one), plus one looping background-noise voice.
// Lives on the application object for the whole run. No effect sounds while the game
// fast-forwards: fast-forward is heard only through its noise.
class SoundEffectsManager : public engine::Component {
public:
    static constexpr int DEFAULT_AUDIO_SOURCE_SLOTS = 12;
    // The fast-forward noise plays at this share of the effects volume.
    static constexpr float FAST_FORWARD_NOISE_VOLUME = 0.5f;

    // Creates the pool: `numAudioSourceSlots` voices (at least 1), each holding no clip, not
    // playing, not looping, centred. `context` and `mixer` outlive the component.
    SoundEffectsManager(AudioContext& context, engine::audio::Mixer& mixer,
                        int numAudioSourceSlots = DEFAULT_AUDIO_SOURCE_SLOTS);

    // The looping noise voice (never cut by the mixer).
    AudioSource backgroundNoise;
    const int numAudioSourceSlots;
    std::vector<AudioSource> audioSourceSlots;
    // The pool voice the next effect takes.
    int nextSlot = 0;

    // The one way to play an effect. `volume` 0..1 on top of the effects setting (read at
    // every call), `pitch` a playback-rate factor (1 normal), `stereoPan` -1 left .. +1 right.
    // Does nothing at all while fast-forwarding or without a clip.
    void PlaySoundEffect(const engine::audio::AudioClipPtr& clip, float volume = 1.0f,
                         float pitch = 1.0f, float stereoPan = 0.0f);
    // The theme's uiButtonClick at full volume: every button makes this sound.
    void PlayUIClick();
    // The theme's matchReset at 0.8: the refusal sound (not enough coins, locked, no move).
    void PlayUnallowedSoundEffect();
    // One of `clips`, uniformly at random from the game's random source; none when empty.
    engine::audio::AudioClipPtr GetRandomAudioClip(std::span<const engine::audio::AudioClipPtr> clips);

    // Replaces the noise with `clip`, looping, at clamp(effects setting / 100) x `volume`,
    // centred, normal pitch. Without a clip the noise just stops. (By value: the noise voice's
    // own clip may be passed in, and stopping the noise must not empty it first.)
    void StartBackgroundNoise(engine::audio::AudioClipPtr clip, float volume);
    // Stops the noise if it plays and lets go of its clip.
    void StopBackgroundNoise();
    // StartBackgroundNoise with the current theme's fastForward clip at FAST_FORWARD_NOISE_VOLUME.
    void StartFastForwardNoise();

private:
    float EffectsSetting() const;
    const ThemeSounds* Sounds() const { return context_.GetThemeSounds(); }

    AudioContext& context_;
};

}  // namespace audio
