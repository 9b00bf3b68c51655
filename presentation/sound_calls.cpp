/*
 * Forwards sound requests to the application object's players, looking them up on each call, so a
 * missing object or player makes a request do nothing.
 */
#include "presentation/sound_calls.h"

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"

namespace presentation {

// The pointer is not kept here, so a player set later is found by the next call.
audio::MusicManager* Music() {
    return app::GlobalState::instance ? app::GlobalState::instance->musicManager : nullptr;
}

audio::SoundEffectsManager* SoundEffects() {
    return app::GlobalState::instance ? app::GlobalState::instance->soundEffectsManager : nullptr;
}

void PlayUIClick() {
    if (auto* effects = SoundEffects()) effects->PlayUIClick();
}

void PlayMenuMusic() {
    if (auto* music = Music()) music->PlayMenuMusic();
}

void StopMusic() {
    if (auto* music = Music()) music->StopMusic();
}

}  // namespace presentation
