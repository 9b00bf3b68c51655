#pragma once

#include "engine/core/component.h"

namespace engine::anim {
class Animator;
}

namespace presentation {

// Makes an inventory slot or a button pulse (its animator's bool "play") at the moments the
// player should look at it: while the level is not running (or, with pulseOnRun, while it
// is), never once the level is complete or its run is watched again, never while the level
// forbids pulsing, and never again after StopPulsing.
//
// The object's animator drives the actual bounce (engine::anim::BuildBounce makes a fitting
// one); without an animator the component only keeps its state.
class Pulse : public engine::Component {
public:
    static constexpr const char* PLAY_PARAMETER = "play";

    bool pulseOnRun = false;

    // Stops the pulse for good (the player has found the button).
    void StopPulsing() { stopPlaying = true; }

    bool playing = false;
    bool stopPlaying = false;
    engine::anim::Animator* animator = nullptr;

    // Whether the pulse should run now, from the current level's status.
    bool WantsToPlay() const;

protected:
    void Awake() override;
    // An animator starts over when its object is shown again: a pulse that was playing is
    // set going again (here and, in case the animator was enabled after us, next frame).
    void OnEnable() override;
    void Update() override;

private:
    void SetPlay(bool value);
    bool reassert_ = false;
};

}  // namespace presentation
