#pragma once

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::marble_strike {

// "MiniGame.002": the minigame frame with the strike field (its walls, six jewels, the two
// missile carriers), the marble and its direction guide, the direction and strength sliders,
// the tutorial's pointers, and the controller with its templates. Answers the frame.
MinigameFrame BuildMarbleStrikeScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildMarbleStrikeScene(engine::World& world);

}  // namespace minigames::marble_strike
