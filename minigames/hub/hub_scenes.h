#pragma once

namespace engine {
class World;
}

namespace minigames {

// "Menu.Minigame": the eight minigames with their high scores and medals, the tokens held,
// the button that spends one, and the way back to the main menu.
void BuildMinigameMenuScene(engine::World& world);
// "Menu.MinigameTokenSpin": the spin that draws the minigame a token buys.
void BuildTokenSpinScene(engine::World& world);

}  // namespace minigames
