#pragma once

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::coin_gutter {

// "MiniGame.001": the minigame frame with the peg board (walls, pegs, the two gutter lanes at
// its foot, three jewels), the marble and its slide handle, the Go button, and the controller
// with its templates. Answers the frame.
MinigameFrame BuildCoinGutterScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildCoinGutterScene(engine::World& world);

}  // namespace minigames::coin_gutter
