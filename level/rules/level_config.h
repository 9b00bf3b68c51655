#pragma once

#include <string>

namespace level {

// The values a level is configured with, as its file stores them and its level state uses
// them: targets, inventory, goal, run length, camera limit, where it leads, and the screen
// flags. Shared by LevelFile and LevelState, so the builder hands them over in one copy.
struct LevelConfig {
    int yellowBallTarget = 0;
    int redBallTarget = 0;
    int initialTwoSidedSwitchCount = 0;
    int initialOneSidedSwitchCount = 0;
    int initialRedirectorCount = 0;
    int piecesToUseGoal = 0;
    float maxRunSeconds = 10.0f;
    float minCameraSize = 1.5f;
    std::string nextLevel;
    std::string associatedMenu;
    bool makeCameraFollowOnRun = false;
    bool showPointer = false;
    bool resetObjectsOnStopRun = true;
    bool createBottomNavBarSpace = false;
    bool allowAndroidBackButton = true;
    float uiHeaderScreenPct = 0.0f;
};

}  // namespace level
