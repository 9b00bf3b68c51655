#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/contact_listener.h"

namespace minigames::maze_chase {

// The rolling marble of the maze: an ordinary physics body; it remembers how far it moved in
// the last step along each of the maze's axes, so a wall hit sounds as hard as the marble met it
// and only from the sides the maze's sound table names.
class MazePhysicsBall : public engine::Component, public engine::physics::ContactListener {
public:
    // The maze's object: positions are read in its frame.
    engine::Object* maze = nullptr;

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
};

}  // namespace minigames::maze_chase
