#pragma once

namespace audio {
class MusicManager;
class SoundEffectsManager;
}  // namespace audio

namespace presentation {

// The application object's players, or null when there is no application object or it has
// no such player yet. Screens call through these so they work (silently) in any set-up.
audio::MusicManager* Music();
audio::SoundEffectsManager* SoundEffects();

// The theme's button click; every button of the game makes this sound.
void PlayUIClick();
// The menu song (the player keeps it running across menu scenes).
void PlayMenuMusic();
// No song at all.
void StopMusic();

}  // namespace presentation
