#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/contact_listener.h"

namespace minigames {
class RollingSound;
}

namespace minigames::maze_chase {

// The rolling marble of the maze: an ordinary physics body; it remembers how far it moved in
// the last step along each of the maze's axes, so a wall hit sounds as hard as the marble met it
// and only from the sides the maze's sound table names, and its rolling noise follows its
// mean speed over the last three steps.
class MazePhysicsBall : public engine::Component, public engine::physics::ContactListener {
public:
    static constexpr float ROLLING_SOUND_DELAY = 0.25f;

    // The maze's object: positions are read in its frame.
    engine::Object* maze = nullptr;
    RollingSound* rollingSoundEffect = nullptr;

    engine::Vec2 LocalPosition() const;
    int direction() const { return direction_; }

    void OnCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vec2 prevPosition_;
    float xMagnitude_ = 0.0f, yMagnitude_ = 0.0f;
    int direction_ = 2;
    // The distance moved in each of the last three steps, summed: their mean is the speed the
    // rolling noise follows.
    float velocityMagnitudes_[3] = {0.0f, 0.0f, 0.0f};
    float rollingSoundEffectDelay_ = ROLLING_SOUND_DELAY;
};

}  // namespace minigames::maze_chase
