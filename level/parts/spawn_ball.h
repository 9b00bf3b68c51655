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

    int SpawnedCount() const { return spawned_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool releasedSwitches_ = false;
    float timer_ = 0.0f;
    // Spawned in the previous frame: they froze themselves when they started and are
    // released now.
    std::vector<engine::WeakRef<Ball>> balls_;
    int spawned_ = 0;
};

}  // namespace level
