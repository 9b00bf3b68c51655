/*
 * Keeps one looping voice playing and shapes it by volume alone, rather than starting and stopping
 * it with the marble. Awake makes the voice silent, Start gives it the theme's clip, and Ease then
 * moves volume and pitch a share of the way at each call. LateUpdate compares theme counters and
 * reloads the clip after a switch.
 */
#include "minigames/hub/rolling_sound.h"

#include "app/global_state.h"
#include "audio/audio_source.h"
#include "audio/theme_sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"

namespace minigames {

// Defined here, where AudioSource is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RollingSound::RollingSound() = default;
RollingSound::~RollingSound() = default;

float RollingSound::EffectsVolume01() {
    return level::SoundEffectsVolume01();
}

void RollingSound::Awake() {
    if (auto* sound = engine::audio::AudioSystem::Of(runtime())) {
        source_ = std::make_unique<audio::AudioSource>(sound->mixer());
        source_->SetLoop(true);
        source_->SetVolume(0.0f);
    }
}

void RollingSound::Start() {
    LoadClip();
}

void RollingSound::LoadClip() {
    app::GlobalState* g = app::GlobalState::instance;
    // Noted before the early return, so a component without a voice does not reload on every
    // frame.
    themeCounter_ = g ? g->GetThemeCounter() : 0;
    if (!source_) return;
    if (source_->isPlaying()) source_->Stop();
    const audio::ThemeSounds* sounds = g ? g->GetThemeSounds() : nullptr;
    source_->SetClip(sounds ? sounds->ballRolling : nullptr);
    if (source_->clip()) source_->Play();
}

void RollingSound::Update() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || !g->IsGameCurrentlyPaused()) return;
    // Cuts the stored volume too, so after the pause the noise swells up from nothing instead of
    // jumping back. The pitch is kept.
    volume_ = 0.0f;
    if (source_) source_->SetVolume(0.0f);
}

void RollingSound::LateUpdate() {
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->GetThemeCounter() != themeCounter_) LoadClip();
}

void RollingSound::OnDestroy() {
    if (source_ && source_->isPlaying()) source_->Stop();
}

void RollingSound::Ease(float targetVolume, float targetPitch, float volumeShare, float pitchShare) {
    app::GlobalState* g = app::GlobalState::instance;
    // Only the target drops to zero, so during a fast-forward the noise fades over several calls.
    if (g && (g->IsGameCurrentlyPaused() || g->IsFastForwarding())) targetVolume = 0.0f;
    // With a target of 0.8 and a share of 0.25, a volume of 0 becomes 0.2 and then 0.35.
    volume_ += (targetVolume - volume_) * volumeShare;
    pitch_ += (targetPitch - pitch_) * pitchShare;
    if (!source_) return;
    source_->SetVolume(volume_);
    source_->SetPitch(pitch_);
    if (volume_ > 0.01f) {
        if (level::LevelState* state = level::LevelState::Of(runtime()))
            source_->SetPan(state->GetStereoPan(transform()));
    }
}

}  // namespace minigames
