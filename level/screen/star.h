#pragma once

#include "engine/anim/animator_state.h"
#include "engine/core/component.h"

namespace level {

class LevelUI;

// One of the three stars of the completion window (1 completed, 2 at most one piece over the
// goal, 3 the goal met). Its appear state carries a StarAppearBehavior; when that state is
// left the star tells the level screen, which moves the sequence on to the next star or to
// the reward buttons.
class Star : public engine::Component {
public:
    int starNumber = 1;
    // Observed, not owned; the screen outlives its stars (both belong to the level scene).
    LevelUI* levelUI = nullptr;

    // Called once per appearance, when the appear state ends.
    void AppearAnimationComplete();
};

// On a star's appear state: plays "starAppear" at volume 0.4 when the state is entered and
// reports the Star of the same object when it is left.
class StarAppearBehavior : public engine::anim::StateBehaviour {
public:
    void OnStateEnter(engine::anim::Animator& animator) override;
    void OnStateExit(engine::anim::Animator& animator) override;
};

// On the completion window's slide-in state: when the window has slid in, the screen may
// drop back to the resting frame rate.
class LevelCompleteSlideInBehavior : public engine::anim::StateBehaviour {
public:
    explicit LevelCompleteSlideInBehavior(LevelUI* levelUI) : levelUI_(levelUI) {}
    void OnStateExit(engine::anim::Animator& animator) override;

private:
    LevelUI* levelUI_;
};

}  // namespace level
