#pragma once

#include "engine/core/component.h"

namespace engine::anim {
class Animator;
}

namespace level {

// A decorative coin sliding across a minigame scene. Its animator has a float "animationSpeed"
// (how fast the slide plays) and the bools "slideLeft" and "slideRight" that start the slide
// one way or the other. When created it sets the speed; from then on, while no tutorial is
// showing, it counts the frame time and once more than `delay` seconds have passed starts the
// slide, once.
class SlidingCoin : public engine::Component {
public:
    // Configured per coin.
    float delay = 0.0f;  // seconds before the slide
    float speed = 1.0f;  // multiplies the slide's speed
    bool slideLeft = true;
    engine::anim::Animator* slidingCoinAnimator = nullptr;  // the object's own when not set

    bool HasStarted() const { return started_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float timer_ = 0.0f;
    bool started_ = false;
};

// Gives an animator (with no states yet) the slide SlidingCoin drives: "Idle" at home, then
// "SlideLeft" or "SlideRight" over `distance` canvas units (or world units, for a coin in the
// world) in `seconds` at speed 1, and "Gone" at the end.
void BuildSlidingCoinAnimation(engine::anim::Animator& animator, float distance, float seconds);

}  // namespace level
