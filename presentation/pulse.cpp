/*
 * Keeps `playing` in step with WantsToPlay once a frame, and writes the animator's bool only when
 * that answer changes or just after the component is enabled.
 */
#include "presentation/pulse.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "presentation/level_status.h"

namespace presentation {

void Pulse::Awake() {
    animator = GetComponent<engine::anim::Animator>();
}

void Pulse::OnEnable() {
    if (!playing) return;
    SetPlay(true);
    reassert_ = true;
}

bool Pulse::WantsToPlay() const {
    const LevelStatus* level = LevelStatus::Of(runtime());
    // Without a level, pulsing is allowed and both running and finished are false, so a default
    // pulse plays and one with pulseOnRun does not.
    bool pulsingAllowed = level ? level->IsPulsingAllowed() : true;
    bool running = level && level->IsRunning();
    bool finished = level && (level->IsLevelComplete() || level->IsWatchingAgain());
    bool allowed = !stopPlaying && pulsingAllowed;
    return allowed && !finished && (pulseOnRun ? running : !running);
}

void Pulse::Update() {
    if (reassert_) {
        // Cleared at once, so each enabling repeats the write in one Update only.
        reassert_ = false;
        if (playing) SetPlay(true);
    }
    bool wanted = WantsToPlay();
    if (wanted != playing) {
        playing = wanted;
        SetPlay(wanted);
    }
}

void Pulse::SetPlay(bool value) {
    // An animator added after us (outside a scene build) is found at first use.
    if (!animator) animator = GetComponent<engine::anim::Animator>();
    if (animator && !animator->isDestroyed()) animator->SetBool(PLAY_PARAMETER, value);
}

}  // namespace presentation
