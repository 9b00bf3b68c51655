#pragma once

#include "engine/core/component.h"

namespace engine::physics {
class Rigidbody;
}

namespace minigames::maze_chase {

class MiniGame004Controller;

// The turning maze: a horizontal drag turns it (-45 degrees per world unit, from where the
// drag began), the arrows or A/D turn it while held; it eases after the target by physics
// moves of its kinematic body (quickly while steered, slowly after).
class Maze : public engine::Component {
public:
    static constexpr float ROTATION_PER_UNIT_DRAG = -45.0f;
    static constexpr float KEY_DEGREES_PER_SECOND = 120.0f;

    engine::physics::Rigidbody* body = nullptr;
    MiniGame004Controller* levelController = nullptr;

    bool DidFirstTouch() const { return firstTouch_; }
    // Back to upright at the next physics step; waits for a new first touch.
    void ResetMaze();
    float GetMazeRotation() const { return mazeRotation_; }
    float GetTargetRotation() const { return targetRotation_; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    bool AllowRotation() const;

    bool dragging_ = false;
    bool keyTurning_ = false;
    bool reset_ = false;
    bool firstTouch_ = false;
    int fingerId_ = -1;
    float startPointerX_ = 0.0f;
    float mazeRotation_ = 0.0f, targetRotation_ = 0.0f, startRotation_ = 0.0f;
};

}  // namespace minigames::maze_chase
