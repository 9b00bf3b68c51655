#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}
namespace presentation {
class MedalDisplay;
}

namespace minigames {

// The minigames by number (1..8): the name the hub shows and the picture of its icon (a
// sprite of the theme's track components atlas).
struct MinigameInfo {
    const char* name;
    const char* icon;
};
inline constexpr std::array<MinigameInfo, 8> MINIGAMES = {{
    {"Coin Gutter", "ExtraRun.1"},
    {"Marble Strike", "Ball.Red"},
    {"Breakout", "Brick"},
    {"Maze Chase", "Missile"},
    {"Card Match", "Card.Back"},
    {"Peg Jump", "Peg"},
    {"Stacker", "Jewel.1"},
    {"Pinball", "Flipper"},
}};

// The minigame menu ("Menu.Minigame"): one button per minigame with its medal, the tokens
// held and the button that spends one on a spin.
class MinigameMenu : public engine::Component {
public:
    // Configured.
    engine::Object* useTokenButton = nullptr;
    engine::Object* tokenRequiredModal = nullptr;
    engine::ui::Label* numMinigameTokens = nullptr;
    // Entry i shows the medal of minigame i + 1.
    std::vector<presentation::MedalDisplay*> minigameMedals;

    void ShowMedals();
    bool CanPlayMinigame(int miniGameNum) const;
    // The click and the minigame's scene, or the refusal sound for a number that cannot be
    // played.
    void LoadMiniGame(int miniGameNum);
    // With a token: starts the token workflow back to this menu and opens the spin (which
    // takes the token). Without: the token-required window pops up again with the refusal
    // sound.
    void UseMinigameToken();
    // The menu's own back action does nothing; the bar's back button leads to the main menu.
    void GoBack() {}

    const std::array<bool, 9>& unlockedStates() const { return minigameUnlockedStates_; }

protected:
    void Start() override;

private:
    std::array<bool, 9> minigameUnlockedStates_{};
};

// A high-score label of one minigame: hidden while the minigame was never scored, otherwise
// "Hi Score: 1,250".
class MiniGameHiScore : public engine::Component {
public:
    engine::ui::Label* text = nullptr;
    int miniGameNum = 0;

    void ShowHiScoreConditionally();
    static std::string HiScoreText(std::uint32_t score);

protected:
    void Start() override { ShowHiScoreConditionally(); }
};

}  // namespace minigames
