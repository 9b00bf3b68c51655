/*
 * Measures the marble's movement in the maze's frame each physics step and drives its sounds from
 * it. FixedUpdate leaves behind a main direction and the distance along each axis.
 * OnCollisionEnter uses these to decide whether a hit is heard and how loudly. The rolling noise
 * uses a three-step mean instead, which smooths out single jerky steps.
 */
#include "minigames/maze_chase/maze_physics_ball.h"

#include <cmath>

#include "app/utilities.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/rolling_sound.h"
#include "minigames/maze_chase/maze_layout.h"

namespace minigames::maze_chase {

using engine::Vec2;

engine::Vec2 MazePhysicsBall::LocalPosition() const {
    Vec2 p = transform().position().xy();
    if (!maze) return p;
    // Turning by the negative angle undoes the maze's rotation, once its position has been
    // subtracted. Without a maze the world position is used as it is.
    float a = -maze->transform().rotation() * 3.14159265f / 180.0f;
    Vec2 d = p - maze->transform().position().xy();
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

void MazePhysicsBall::Start() {
    // Without this the first step would measure the distance from the origin as movement.
    prevPosition_ = LocalPosition();
}

void MazePhysicsBall::FixedUpdate() {
    Vec2 p = LocalPosition();
    float dx = p.x - prevPosition_.x, dy = p.y - prevPosition_.y;
    xMagnitude_ = std::abs(dx);
    yMagnitude_ = std::abs(dy);
    if (std::abs(dx) > std::abs(dy)) {
        direction_ = dx > 0.0f ? MazeLayout::EAST : MazeLayout::WEST;
    } else {
        // Local y points up, so a rising marble heads north although cell rows count downwards.
        // Equal distances land here too, and a marble at rest reads as south.
        direction_ = dy > 0.0f ? MazeLayout::NORTH : MazeLayout::SOUTH;
    }
    prevPosition_ = p;
    float e = std::hypot(dx, dy);
    // Each slot is a running sum begun one step after the next. With steps of 0.01, 0.02 and 0.03,
    // slot 2 holds 0.06 on the third step, a mean of 0.02; the slots then shift and slot 0 starts
    // afresh.
    for (float& m : velocityMagnitudes_) m += e;
    float velocityMagnitude = velocityMagnitudes_[2] / 3.0f;
    velocityMagnitudes_[2] = velocityMagnitudes_[1];
    velocityMagnitudes_[1] = velocityMagnitudes_[0];
    velocityMagnitudes_[0] = 0.0f;
    if (!rollingSoundEffect) return;
    // The sums above keep running during the delay, so the noise starts from a real mean.
    if (rollingSoundEffectDelay_ > 0.0f) {
        rollingSoundEffectDelay_ -= runtime().time().fixedDeltaTime();
        return;
    }
    using app::Utilities;
    rollingSoundEffect->Ease(Utilities::MapFloat(velocityMagnitude, 0.003f, 0.07f, 0.0f, RollingSound::EffectsVolume01()),
                             Utilities::MapFloat(velocityMagnitude, 0.0f, 0.05f, 0.9f, 1.0f), 0.3f, 0.7f);
}

void MazePhysicsBall::OnCollisionEnter(const engine::physics::Collision& collision) {
    const engine::Object& other = collision.otherObject();
    // Negative means no sound; a hit that fits none of the cases keeps it.
    float magnitude = -1.0f;
    bool horizontal = direction_ == MazeLayout::WEST || direction_ == MazeLayout::EAST;
    // The marble must be heading mainly towards the side it touches, so rolling along a wall makes
    // no knock.
    if ((other.CompareTag("Maze.Frame.Left") && direction_ == MazeLayout::WEST) ||
        (other.CompareTag("Maze.Frame.Right") && direction_ == MazeLayout::EAST)) {
        magnitude = xMagnitude_;
    } else if ((other.CompareTag("Maze.Frame.Top") && direction_ == MazeLayout::NORTH) ||
               (other.CompareTag("Maze.Frame.Bottom") && direction_ == MazeLayout::SOUTH)) {
        magnitude = yMagnitude_;
    } else if (!other.CompareTag("Missile") && other.CompareTag("Maze.Cell")) {
        // Cells are children of the maze, so their local position leads back to the table entry
        // however far the maze has turned.
        Vec2 cell = other.transform().localPosition().xy();
        if (MazeLayout::ShouldCellCollisionSound(MazeLayout::GetCellX(cell.x), MazeLayout::GetCellY(cell.y), direction_))
            magnitude = horizontal ? xMagnitude_ : yMagnitude_;
    }
    if (magnitude < 0.0f) return;
    static const char* CLIPS[3] = {"ballHit1", "ballHit2", "ballHit3"};
    PlayAt(CLIPS[runtime().random().Range(0, 3)], app::Utilities::MapFloat(magnitude, 0.0f, 0.1f, 0.0f, 0.8f),
           RandomPitch(runtime()), transform());
}

}  // namespace minigames::maze_chase
