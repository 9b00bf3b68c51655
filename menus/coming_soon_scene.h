#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

namespace engine {
class World;
}

namespace menus {

// The screen shown for a scene name that has no builder yet: it names what is still on the
// workbench, silences the music (UnderConstruction), and leads on with its button or the back
// key — to the main menu, or, when a minigame token's visit drew a game not built yet, on to
// where the token's workflow continues.
class ComingSoonScreen : public engine::Component {
public:
    // Tips on what to play meanwhile, shown in turn, each for TIP_SECONDS.
    static constexpr float TIP_SECONDS = 4.0f;
    static constexpr std::array<const char*, 3> TIPS = {
        "Every puzzle you finish for the first time earns a minigame token: spin it in Minigames.",
        "A new daily puzzle is waiting on the calendar every day.",
        "Coins from the minigames unlock new themes for the whole workshop.",
    };

    // What the player asked for, in the words of the menus: "Two Cups: 4", "Minigame 4".
    static std::string DisplayName(const std::string& sceneName);

    void Leave();

protected:
    void Update() override;

private:
    bool leaving_ = false;
};

void BuildComingSoonScene(engine::World& world);
// The same screen for a level whose file the game refused: it names the level and the reason
// (the field and what is wrong), so a bad file never hangs or crashes the game.
void BuildRefusedLevelScene(engine::World& world, const std::string& sceneName, const std::string& reason);

}  // namespace menus
