#pragma once

#include <memory>

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::breakout {

class MiniGame003Controller;

// "MiniGame.003": the minigame frame with the breakout table: walls, paddle, six jewels (three
// pairs), the drop button, and the controller with its templates. Answers the frame.
MinigameFrame BuildBreakoutScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildBreakoutScene(engine::World& world);

}  // namespace minigames::breakout
