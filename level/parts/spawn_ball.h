#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace level {

class Ball;

// Releases a marble every second at its spawn point, yellow and red in turn (menus and
// showcases that show a machine at work). In its first frame it releases every placed piece.
//
// In a puzzle level (`onlyWhileRunning`) the spawner is a hopper that belongs to the run: it
// releases nothing while the machine is stopped, starts its clock when Go is pressed, gives
// at most `maxBalls` marbles per run and takes back the marbles of a run when the machine
// stops, so every run starts from the same machine. Its marbles join the level state's
// halted objects, so the camera, the completion and the checker see them like any other.
class SpawnBall : public engine::Component {
public:
    // Builds a marble at a world position; answers the new object tree's root.
    using BallTemplate = std::function<engine::Object*(engine::World&, engine::Vec2 position)>;
    static constexpr float SPAWN_INTERVAL = 1.0f;

    BallTemplate yellowBall;
    BallTemplate redBall;
    float startX = 0.0f;
    float startY = 0.0f;
    // The next colour: false yellow, true red.
    bool ballFlag = false;
    // Seconds between two marbles (the first comes this long after the start or Go).
    float secondsPerBall = SPAWN_INTERVAL;
    // Marbles per run (or per visit without `onlyWhileRunning`); 0: no limit.
    int maxBalls = 0;
    bool onlyWhileRunning = false;

    // Marbles made so far in this run (or visit).
    int SpawnedCount() const { return spawned_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn();
    // Destroys the marbles of the run that ended and rewinds the clock and the colour.
    void TakeBackRun();

    bool releasedSwitches_ = false;
    bool firstBallFlag_ = false;
    float timer_ = 0.0f;
    // Spawned in the previous frame: they froze themselves when they started and are
    // released now.
    std::vector<engine::WeakRef<Ball>> balls_;
    // Every marble of the current run (puzzle levels).
    std::vector<engine::WeakRef<Ball>> runBalls_;
    int spawned_ = 0;
};

}  // namespace level
