#pragma once

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::card_match {

// "MiniGame.005": the minigame frame with the card board in the level screen (the grid, the
// card templates, the keyboard highlight), the moves count in the marbles pill and the notice
// of added moves. Answers the frame.
MinigameFrame BuildCardMatchScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildCardMatchScene(engine::World& world);

}  // namespace minigames::card_match
