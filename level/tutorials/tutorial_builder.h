#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace level {

// The window of a part kind, shown in the level where that kind first appears: the kind as a
// level file names it (a part type, or an inventory name for the pieces handed out), the bit
// of the tutorial flags it owns (free in the save map), its words and picture.
struct NewKindTutorial {
    const char* kind;
    std::uint8_t bit;
    const char* title;
    const char* text;
    const char* picture;  // a track-components sprite
};
// Every kind with a window of its own. Kinds missing here are taught elsewhere (the first
// switch, cups and marbles by level 1; coins by level 11) or need no words (planks, pegs).
const std::vector<NewKindTutorial>& NewKindTutorials();
// The entry of a kind, or null.
const NewKindTutorial* FindNewKindTutorial(const std::string& kind);

// What the level file layer tells the tutorials about a level.
struct LevelTutorialSetup {
    int levelNum = 0;
    // The side the stored solution leaves the level's first two-sided switch pointing to.
    bool solvingSideLeft = false;
    // The kinds of NewKindTutorials() that appear in no earlier level.
    std::vector<std::string> newKinds;
};

// Builds the level's tutorials over its screen (call after the screen is built): level 1's walk-through, the windows of levels
// 2, 11 and 21, and a blocking window for each new kind (on levels without one of those). Each
// decides for itself when the scene starts whether it was already done. Answers how many
// tutorials were built.
int BuildLevelTutorials(engine::World& world, const LevelTutorialSetup& setup);

}  // namespace level
