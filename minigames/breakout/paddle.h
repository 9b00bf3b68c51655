#pragma once

#include "level/parts/halted_object.h"

namespace minigames::breakout {

// The breakout paddle: a kinematic bar that follows the finger's x directly (a touch anywhere
// on the field, not on a button) or moves while an arrow or A/D is held, within its x-range.
// The target is read in the frame's update and reached by a physics move in the frame's first
// physics step, so the paddle is where the finger is before the marble next moves.
class Paddle : public level::HaltedObject {
public:
    static constexpr const char* TAG = "Paddle";

    // World x-range of the paddle's centre.
    float minX = -1.0f;
    float maxX = 1.0f;
    // Units per second while a key is held.
    float keySpeed = 3.6f;
    // Off: the paddle stands still (the game is over, or the player is not steering).
    bool controllable = true;

    float GetTargetX() const { return targetX_; }
    void SetTargetX(float x);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    float targetX_ = 0.0f;
};

}  // namespace minigames::breakout
