#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace daily {

// The little animation of a piece leaving a board: its object swells a touch, then shrinks to
// nothing over `seconds` of game time (standing still while paused) and switches itself off,
// its scale put back for the next time. A jumped marble, a jumped coin and a cleared stacker
// item all leave this way.
class ShrinkAway : public engine::Component {
public:
    float seconds = 0.3f;

    // Starts (again) from full size; switches the object on.
    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 restScale_{1, 1, 1};
    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool captured_ = false;
};

}  // namespace daily
