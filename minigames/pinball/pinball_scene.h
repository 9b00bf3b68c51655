#pragma once

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::pinball {

// "MiniGame.008": the minigame frame with the pinball table: walls and lane, two flippers, the
// plunger, three drums, two bumpers, two bricks, three cards, two jewels, the first-visit hints
// and the controller with its marble and coin templates. Answers the frame.
MinigameFrame BuildPinballScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildPinballScene(engine::World& world);

}  // namespace minigames::pinball
