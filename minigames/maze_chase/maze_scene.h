#pragma once

namespace engine {
class World;
}

namespace minigames {
struct MinigameFrame;
struct MinigameFrameOptions;
}  // namespace minigames

namespace minigames::maze_chase {

// "MiniGame.004": the minigame frame with the maze chase: the controller and the templates of
// its turning maze, wall blocks, coins, jewels, marble and missile. Answers the frame.
MinigameFrame BuildMazeScene(engine::World& world, const MinigameFrameOptions& options);
MinigameFrame BuildMazeScene(engine::World& world);

}  // namespace minigames::maze_chase
